#include "game/ui/screens/PopupToastmessage.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(PopupToastmessage)
REGISTER_COMPONENT(PopupToastMessageRich)

void PopupToastmessage::Tell(const std::string& text) {
    Screens().OpenUI<PopupToastmessage>(&Screens(), [text](const Ref<PopupToastmessage>& toast) {
        toast->Show(text);
        // A toast that is up already would leave before the new text has been read.
        toast->ShowImediately();
    });
}
