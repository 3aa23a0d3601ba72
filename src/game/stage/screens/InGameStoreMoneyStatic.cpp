/*
 * Wires the optional warning button, where one is bound, to a toast that shows a localized notice
 * about efficiency.
 */
#include "game/stage/screens/InGameStoreMoneyStatic.h"

#include "engine/scene/Component.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/screens/PopupToastmessage.h"

REGISTER_COMPONENT(InGameStoreMoneyStatic)

void InGameStoreMoneyStatic::OnCreate() {
    if (SynergyWarringBtn)
        SynergyWarringBtn->OnClick.Subscribe(this, [this] { OnclickSynergy(); });
}

void InGameStoreMoneyStatic::OnclickSynergy() const {
    PopupToastmessage::Tell(Tr("str_efficiency_notice"));
}
