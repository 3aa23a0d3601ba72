#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

#include <deque>

class Image;
class Text;
namespace Kestovan {
struct ConversationData;
}

/// A city's greeting or farewell, line by line, and then a button that leads on. No step of the stage's road opens it:
/// an opener passes a `CityList` row's conversation and character.
class PopupIntroEnd : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupIntroEnd"};

    /// `action` runs on entering or skipping; it is for the opener to close the popup.
    void Init(int conversationIdx, std::string_view nationFlagName, std::string_view npcName, bool intro,
              const Callback<>& action);
    void OnClickNext();
    void OnClickEnter() const { enterAction(); }
    void OnClickSkip() const { enterAction(); }

private:
    void OnCreate() override;

    Callback<> enterAction;
    bool isIntro = false;
    std::deque<const Kestovan::ConversationData*> dataQueue;

    Ref<Image> flagImg;
    Ref<Image> npcImg;
    Ref<Node> introObj;
    Ref<Node> endObj;
    Ref<Button> skipBtn;
    Ref<Button> nextBtn;
    Ref<Button> enterBtn;
    Ref<Text> enterText;
    Ref<Node> introLeftObj;
    Ref<Text> introLeftText;
    Ref<Node> endLeftObj;
    Ref<Text> endLeftText;
    Ref<Node> endRightObj;
    Ref<Text> endRightText;
    TEMPLATE_FIELDS(flagImg, npcImg, introObj, endObj, skipBtn, nextBtn, enterBtn, enterText, introLeftObj,
                    introLeftText, endLeftObj, endLeftText, endRightObj, endRightText)
};
