#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// A notice or a question, with one or two buttons and perhaps a reward line.
class PopupMessage : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupMessage"};

    enum class Type { ONE_BTN, TWO_BTN };

    /// Open the popup for its two everyday uses.
    static void Tell(const std::string& title, const std::string& message);
    static void Ask(const Owner& owner, const std::string& title, const std::string& message, const Callback<>& onYes,
                    const Callback<>& onNo = {}, int targetEventStage = -1);

    using UIBase::Show;
    /// Without `clickHide` the opener closes it. `otherBtn` confirms with a button of another colour.
    void Show(const std::string& title, const std::string& message, Type MessageType = Type::ONE_BTN,
              Callback<> onYes = {}, Callback<> onNo = {}, std::string_view yes_str_key = "str_button_confirm",
              std::string_view no_str_key = "str_button_cancel", bool clickHide = true, bool otherBtn = false);
    void Show(const std::string& title, const std::string& message, int rewardType, int rewardIdx,
              const BigInt& rewardValue, Type MessageType = Type::ONE_BTN, Callback<> onYes = {}, Callback<> onNo = {},
              std::string_view yes_str_key = "str_button_confirm", std::string_view no_str_key = "str_button_cancel",
              bool clickHide = true);
    /// For a message that must stay; until the next `Show`.
    void HideCloseButton() { closeBtn->SetActive(false); }

    void OnClickYes() { Answer(OnYes); }
    void OnClickNo() { Answer(OnNo); }

private:
    void OnCreate() override;
    void Answer(const Callback<>& answer);

    Callback<> OnYes;
    Callback<> OnNo;
    bool ClickHide = true;

    Ref<Text> textTitle;
    Ref<Text> textMessage;
    std::vector<Ref<Text>> textYesBtn;
    Ref<Text> textNoBtn;
    Ref<Button> YesBtn;
    Ref<Button> NoBtn;
    Ref<Button> YesOtherBtn;
    Ref<Image> RewardImg;
    Ref<Text> RewardText;
    TEMPLATE_FIELDS(textTitle, textMessage, textYesBtn, textNoBtn, YesBtn, NoBtn, YesOtherBtn, RewardImg, RewardText)
};
