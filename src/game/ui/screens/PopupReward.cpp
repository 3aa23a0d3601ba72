/*
 * Shows a reward, lets the player multiply it and then hands it over. `Set` starts each reward
 * afresh, resetting its flags and buttons. The VIP button, the doubling advert and the offer's
 * advert only multiply `reward` and bring the receive button back; `Receive`, reached by that
 * button or by a declined offer, does the granting, runs the caller's callback, reports and
 * closes. Adverts, offers and delays are tied to `showing`, and renewing it cuts them off.
 */
#include "game/ui/screens/PopupReward.h"

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/machine/services/Adverts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupVIP.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/screens/PopupAddReward.h"
#include "game/ui/screens/RewardGauge.h"
#include "game/ui/widgets/ItemReward.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PopupReward)

using Config::CurrencyID;
using Config::RewardType;

namespace {

/// After a bonus receipt the popup stays this long, for the gauge to be seen.
constexpr float BonusLingerSeconds = 1.5f;

int StageIdx() {
    return CurMode().StageData->StageIdx;
}

bool IsVip() {
    return GameRoot::Instance().ShopSystem->VIP;
}

bool HasBanner() {
    // Goes by the main mode's stage whichever mode is being played, unlike `StageIdx`, which
    // follows the current one.
    return MainData().StageData->StageIdx >= GameRoot::Instance().QuestSystem->interstitial_appear_stage;
}

// While held, the counter does not follow the saved amount; letting go syncs it at once, so that
// it catches up. Without a HUD there is nothing to hold.
void HoldMaterialCounter(bool hold) {
    const Ref<HUD> hud = Screens().GetUI<HUD>();
    if (!hud)
        return;
    hud->MaterialTextHold = hold;
    if (!hold)
        hud->SyncMaterial();
}

} // namespace

void PopupReward::OnCreate() {
    UIBase::OnCreate();
    receiveBtn->OnClick.Subscribe(this, [this] { OnClickReceive(); });
    ADBtn->OnClick.Subscribe(this, [this] { OnClickReceiveAD(); });
    VIPBtn->OnClick.Subscribe(this, [this] { OnClickVip(); });
    GotoVIPBtn->OnClick.Subscribe(this, [this] { OnClickGotoVip(); });
}

void PopupReward::OnShowBefore() {
    UIBase::OnShowBefore();
    if (HasBanner())
        Adverts().ShowBannerAD(BannerPosition::TopCenter);
}

void PopupReward::OnHideAfter() {
    UIBase::OnHideAfter();
    if (HasBanner())
        Adverts().HideBannerAD();
}

void PopupReward::Set(int rewardType, int rewardIdx, const BigInt& rewardCnt, bool showProduction, bool showBonus,
                      Callback<> receiveAction) {
    // Comes first, so that an advert or a delayed `Hide` left from the previous reward cannot
    // multiply or close this one.
    showing.Renew();
    // Taking the previous reward, or multiplying it, left some of these buttons disabled.
    for (const Ref<Button>& button : {receiveBtn, ADBtn, VIPBtn, GotoVIPBtn})
        button->SetInteractable(true);
    reward = {rewardType, rewardIdx, rewardCnt};
    onReceived = std::move(receiveAction);
    grants = showProduction;
    isDouble = false;
    isExtra = false;
    isOffered = false;

    ShowBonusButtons(showBonus && StageIdx() != 1);
    card->SetActive(rewardType == RewardType::Manager);
    icon->SetActive(rewardType != RewardType::Manager);
    if (rewardType == RewardType::Manager)
        card->SetData(rewardIdx);
    icon->SetSprite(ProjectUtility::GetRewardIconImg(rewardType, rewardIdx));
    UpdateCntText("Default_White");
    // Each reward starts out as not a quest's, so a `SetQuestType` made before `Set` would be lost
    // here.
    SetQuestType(false);
    CheckRewardCountImage();
}

// With a bonus on offer, a VIP sees the VIP button alone, and others see the advert, the way to
// VIP and the plain receipt. With none on offer, the receive button stands alone.
void PopupReward::ShowBonusButtons(bool offered) const {
    VIPBtn->SetActive(offered && IsVip());
    ADBtn->SetActive(offered && !IsVip());
    GotoVIPBtn->SetActive(offered && !IsVip());
    receiveBtn->SetActive(!offered || !IsVip());
}

void PopupReward::SetQuestType(bool value) {
    questType = value;
    interstitialText->SetActive(value && !IsVip() && GameRoot::Instance().QuestSystem->IsInterstitialAd());
}

void PopupReward::CheckRewardCountImage() const {
    gauge->SetActive(StageIdx() != 1);
    gauge->Draw();
}

void PopupReward::UpdateCntText(std::string_view colorKey) const {
    count->SetText(ItemReward::AmountText(reward.rewardType, reward.rewardIdx, reward.rewardValue));
    colorController->SetTextColor(Config::GetTextColor(colorKey));
}

void PopupReward::OnClickGotoVip() {
    // A player who has become VIP meanwhile gets the VIP button in place of the other three.
    PopupVIP::Open(showing, [this] {
        if (IsVip())
            ShowBonusButtons(true);
    });
}

void PopupReward::OnClickVip() {
    // Keeps a second tap from doubling the reward again.
    VIPBtn->SetInteractable(false);
    Multiply(2);
}

void PopupReward::OnClickReceiveAD() {
    // Set at the tap, so the report counts the advert as chosen even if it is not watched to the
    // end.
    adsView_2 = 2;
    WatchAdvert([this] {
        isDouble = true;
        Multiply(2);
    });
}

void PopupReward::OnClickReceiveADExtra() {
    WatchAdvert([this] {
        isExtra = true;
        // Has to be read before the reward is granted: `Grant` sets `WatchCount` to 0, which would
        // put the multiplier back in its first tier.
        multiple = PopupAddReward::Multiplier();
        Multiply(multiple);
    });
}

void PopupReward::WatchAdvert(const Callback<>& onWatched) {
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Quest, showing, [this, onWatched](bool watched) {
        // An advert that was not watched changes nothing, and the reward can still be taken as it
        // stands.
        if (!watched)
            return;
        ADBtn->SetInteractable(false);
        onWatched();
    });
}

// Changes the stored amount itself, so 100 doubled is shown and later granted as 200. The bonus
// buttons go, which leaves the receive button to take it.
void PopupReward::Multiply(int factor) {
    reward.rewardValue = reward.rewardValue * factor;
    UpdateCntText("Default_Yellow");
    interstitialText->SetActive(false);
    ShowBonusButtons(false);
}

void PopupReward::OnClickReceive() {
    // These receipts are not counted as plain ones. `isOffered` covers the player who accepted the
    // offer but did not finish its advert: the next tap takes the reward without counting it
    // twice.
    if (isDouble || isExtra || isOffered || IsVip() || StageIdx() == 1) {
        Receive();
        return;
    }

    UserDataSystem& user = UserData();
    // The counts come from the save, which may hold anything.
    user.WatchCount = Saturate(int64_t{user.WatchCount} + 1);
    // Widened before adding, so that a saved 2147483647 does not overflow.
    user.WatchInterval = Saturate(int64_t{user.WatchInterval} + 1);
    // With an interval of 3, two plain receipts go straight through and the third brings the offer
    // and restarts the interval. `WatchCount` is not reset here, so the multiplier can grow from
    // one offer to the next.
    const bool isOfferDue = user.WatchInterval >= DefineValue("force_quest_reward_ads_watch_interval");
    if (isOfferDue)
        user.WatchInterval = 0;
    user.Save(false);

    isOffered = isOfferDue;
    if (isOfferDue)
        PopupAddReward::Offer(showing, reward, [this] { OnClickReceiveADExtra(); }, [this] { Receive(); });
    else
        Receive();
}

void PopupReward::Receive() {
    // Nothing that is still under way, an offer or an advert, may come back to a reward that has been taken.
    showing.Renew();
    // A bonus receipt leaves the popup up for a while, and a second tap in that time must not
    // grant again.
    receiveBtn->SetInteractable(false);
    // Worked out before the callback, which may call `Set` and clear the flags. `isOffered` is
    // left out because a declined offer is a plain receipt.
    const bool isBonus = isDouble || isExtra || IsVip();
    if (grants)
        Grant(isBonus);
    // A quest counts as received from here on, which is what paces the interstitial adverts.
    const Owner sameReward = showing;
    // The callback may put the next reward on this popup. `Set` then renews `showing`, the owner
    // copied above is no longer alive, and neither branch below closes the new reward.
    onReceived.RunOnce();
    if (!isDouble && !isExtra && questType)
        GameRoot::Instance().QuestSystem->InterstitialAdCheck();
    Report();

    if (isBonus)
        ::After(sameReward, BonusLingerSeconds, [this] { Hide(); });
    else if (sameReward.IsAlive())
        Hide();
}

void PopupReward::Grant(bool isBonus) {
    const auto& [type, idx, amount] = reward;
    GoodsFlight showOnly{.ispopup = true, .reward = false};
    // A quest's material is credited directly and its flight is only for show. The counter is held
    // until the flight ends, so that the number does not run ahead of it.
    if (questType && type == RewardType::Currency &&
        (idx == CurrencyID::Material || idx == CurrencyID::EventMaterial)) {
        HoldMaterialCounter(true);
        showOnly.OnEnd = [] { HoldMaterialCounter(false); };
        UserData().SetReward(type, idx, amount);
        if (!isBonus) {
            ProjectUtility::PlayGoodsEffect(type, idx, amount, showOnly);
            adsView = 0;
            adsView_2 = 1;
        }
    } else {
        // Here the flight does the granting itself, as `reward` is not switched off.
        ProjectUtility::PlayGoodsEffect(type, idx, amount, {.ispopup = true});
    }
    if (!isBonus)
        return;

    gauge->AddMark(receiveBtn->Position());
    // Does not grant again. For a quest's material this is the only flight of a bonus receipt, and
    // its end is what releases the held counter; for other rewards it is a second one.
    ProjectUtility::PlayGoodsEffect(type, idx, amount, showOnly);
    adsView = 1;
    // A bonus ends the run of plain receipts, so both the multiplier and the wait for the next
    // offer start over.
    UserData().WatchCount = 0;
    UserData().WatchInterval = 0;
    UserData().Save(false);
}

void PopupReward::Report() const {
    Track("m_quest_reward_ads_1", {{"stage", StageIdx()}, {"view", adsView}, {"multiple", multiple}});
    Track("m_quest_reward_ads_3", {{"stage", StageIdx()}, {"view", adsView_2}, {"gauge", RewardGauge::Size()}});
}
