/*
 * Runs the popup that offers a multiplied reward in exchange for an advert. `Offer` opens it and
 * stores both answers; the double button runs the accepting one, and closing it any other way runs
 * the declining one. The factor depends on the saved `WatchCount`, set against two table
 * thresholds, and the texts are worded to match it.
 */
#include "game/ui/screens/PopupAddReward.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupAddReward)

namespace {

constexpr int OfferOrder = 25000;
constexpr int PlainMultiplier = 2;

bool IsFirstTier() {
    return UserData().WatchCount < DefineValue("force_quest_reward_ads_watch_count_1");
}

/// Every digit for as long as there are few enough to read.
std::string AmountText(const BigInt& amount) {
    // 2147483647 is still written out in full; one more and the amount goes through
    // `CalculateMoneyToString`.
    return amount <= std::numeric_limits<int>::max() ? Format("{0}", amount)
                                                     : Kestovan::Utility::CalculateMoneyToString(amount);
}

} // namespace

void PopupAddReward::Offer(const Owner& owner, const Config::RewardItemData& reward, const Callback<>& onAccept,
                           const Callback<>& onDecline) {
    const auto fill = [=](const Ref<PopupAddReward>& popup) {
        popup->GetNode().SetAsLastSibling();
        popup->GetNode().order = OfferOrder;
        popup->SetPopupDesc(reward);
        popup->getAC = {owner, onAccept};
        popup->declined = {owner, onDecline};
    };
    // The closing callback runs whatever `declined` still holds, which is nothing once the double
    // button has emptied it.
    Screens().OpenUI<PopupAddReward>(owner, fill, [] { Screens().GetUI<PopupAddReward>()->declined.RunOnce(); });
}

int PopupAddReward::Multiplier() {
    if (IsFirstTier())
        return PlainMultiplier;
    // With thresholds of 3 and 6, say, a count of 2 gives the plain 2, counts 3 to 5 the first
    // table multiple, and 6 or more the second.
    const bool isSecondTier = UserData().WatchCount < DefineValue("force_quest_reward_ads_watch_count_2");
    return DefineValue(isSecondTier ? "force_quest_reward_ads_watch_multiple_1"
                                    : "force_quest_reward_ads_watch_multiple_2");
}

void PopupAddReward::OnCreate() {
    UIBase::OnCreate();
    closeButton->OnClick.Subscribe(this, [this] { Hide(); });
    doubleButton->OnClick.Subscribe(this, [this] { OnClickDoubleButton(); });
}

void PopupAddReward::SetPopupDesc(const Config::RewardItemData& reward) const {
    const int factor = Multiplier();
    rewardIcon->SetSprite(ProjectUtility::GetRewardIconImg(reward.rewardType, reward.rewardIdx));
    multiple->SetText(Format("x{0}", factor));
    // Only the text is multiplied, 150 at factor 2 reading 300; the caller has to multiply the
    // reward itself.
    multipleReward->SetText(AmountText(reward.rewardValue * factor));
    multipleDesc->SetText(Tr("str_force_quest_reward_ads_desc_2", factor));
    multipleGetReard->SetText(IsFirstTier() ? Tr("str_reward_x2") : Tr("str_multiple_reward_bonus", factor));
}

void PopupAddReward::OnClickDoubleButton() {
    // Has to come before `Hide`, or closing would run the declining answer as well as the
    // accepting one.
    declined = nullptr;
    Hide();
    getAC.RunOnce();
}
