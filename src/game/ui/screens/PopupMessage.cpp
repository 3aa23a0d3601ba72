/*
 * Fills a message popup and passes on the player's answer. `Tell` and `Ask` open it and call
 * `Show` while it opens, which sets the texts, the buttons and the stored callbacks. A click on
 * either yes button or on the no button then goes through `Answer`, which runs the matching
 * callback and closes the popup if `ClickHide` is set.
 */
#include "game/ui/screens/PopupMessage.h"

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(PopupMessage)

void PopupMessage::Tell(const std::string& title, const std::string& message) {
    // The owner is the screen system itself, so the notice does not hang on the life of whoever
    // called.
    Screens().OpenUI<PopupMessage>(&Screens(), [=](const Ref<PopupMessage>& popup) { popup->Show(title, message); });
}

void PopupMessage::Ask(const Owner& owner, const std::string& title, const std::string& message,
                       const Callback<>& onYes, const Callback<>& onNo, int targetEventStage) {
    const auto fill = [=](const Ref<PopupMessage>& popup) {
        popup->Show(title, message, Type::TWO_BTN, {owner, onYes}, {owner, onNo});
    };
    Screens().OpenUI<PopupMessage>(owner, fill, {}, true, targetEventStage);
}

void PopupMessage::OnCreate() {
    UIBase::OnCreate();
    YesBtn->OnClick.Subscribe(this, [this] { OnClickYes(); });
    // Both yes buttons give the same answer; `Show` activates just one of them.
    YesOtherBtn->OnClick.Subscribe(this, [this] { OnClickYes(); });
    NoBtn->OnClick.Subscribe(this, [this] { OnClickNo(); });
}

void PopupMessage::Show(const std::string& title, const std::string& message, Type MessageType, Callback<> onYes,
                        Callback<> onNo, std::string_view yes_str_key, std::string_view no_str_key, bool clickHide,
                        bool otherBtn) {
    textTitle->SetText(title);
    textMessage->SetText(message);
    for (const Ref<Text>& label : textYesBtn)
        label->SetText(Tr(yes_str_key));
    textNoBtn->SetText(Tr(no_str_key));
    NoBtn->SetActive(MessageType == Type::TWO_BTN);

    OnYes = std::move(onYes);
    OnNo = std::move(onNo);
    ClickHide = clickHide;

    YesBtn->SetActive(!otherBtn);
    YesOtherBtn->SetActive(otherBtn);
    // Takes away the reward line that an earlier message may have left on.
    RewardImg->GetNode().Parent()->SetActive(false);
    // Undoes a `HideCloseButton` made for the previous message, so that call has to follow `Show`.
    closeBtn->SetActive(true);
}

void PopupMessage::Show(const std::string& title, const std::string& message, int rewardType, int rewardIdx,
                        const BigInt& rewardValue, Type MessageType, Callback<> onYes, Callback<> onNo,
                        std::string_view yes_str_key, std::string_view no_str_key, bool clickHide) {
    // Has to run first, because the plain `Show` switches the reward line off and the next line
    // switches it on again.
    Show(title, message, MessageType, std::move(onYes), std::move(onNo), yes_str_key, no_str_key, clickHide);
    RewardImg->GetNode().Parent()->SetActive(true);
    RewardImg->SetSprite(ProjectUtility::GetRewardIconImg(rewardType, rewardIdx));
    RewardText->SetText(Kestovan::Utility::CalculateMoneyToString(rewardValue));
}

void PopupMessage::Answer(const Callback<>& answer) {
    // The answer runs while the popup is still open; closing comes after it.
    answer();
    if (ClickHide)
        Hide();
}
