/*
 * Sells the flying advert's reward in one of three ways: watching an advert, paying gems for
 * double, or free for a VIP. Set copies the offer from FlyADSystem and halts the flyer. Each way
 * of taking it ends in TakeReward, which hides the popup, and OnHideAfter then releases the flyer
 * or removes it if the reward was taken.
 */
#include "game/services/screens/PopupAdsCurrency.h"

#include "engine/base/Ref.h"
#include "engine/machine/services/Adverts.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/services/FlyADSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsMaxProp.h"
#include "game/services/screens/FlyAds.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/stage/StageValues.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PopupAdsCurrency)

using Config::CurrencyID;
using Config::RewardType;

void PopupAdsCurrency::OnCreate() {
    UIBase::OnCreate();
    AdsBtn->OnClick.Subscribe(this, [this] { OnClickAds(); });
    CashBtn->OnClick.Subscribe(this, [this] { OnClickCash(); });
    GetVipBtn->OnClick.Subscribe(this, [this] { OnClickGetVip(); });
    DimBtn->OnClick.Subscribe(this, [this] { Hide(); });
    VipBanner->OnRefreshVipCheck = {this, [this] { RefreshVipBanner(); }};
    consumeCash = DefineValue("adfly_gem_price");
}

// Must run for each offer, since it also resets what the previous one left behind: taking a reward
// disables the button used and sets receiveReward.
void PopupAdsCurrency::Set(const Ref<FlyAds>& flyer) {
    const GameRoot& root = GameRoot::Instance();
    for (const Ref<Button>& button : {CashBtn, AdsBtn, GetVipBtn})
        button->SetInteractable(true);
    flyObj = flyer;
    receiveReward = false;
    flyObj->IsStop = true;

    const FlyADSystem& flight = *root.FlyADSystem;
    rewardType = flight.rewardType;
    rewardIdx = flight.rewardIdx;
    const bool isMoney = rewardIdx == CurrencyID::Money || rewardIdx == CurrencyID::EventMoney;
    // Both kinds of money are worth an amount worked out by GetOfflineValue from the coin value;
    // other rewards use the fixed count.
    rewardCnt = isMoney ? ProjectUtility::GetOfflineValue(flight.adfly_reward_coin_value) : flight.rewardCnt;

    RewardText->SetText(Kestovan::Utility::CalculateMoneyToString(rewardCnt));
    RewardIcon->SetSprite(ProjectUtility::GetRewardIconImg(rewardType, rewardIdx));
    CashText->SetText(std::to_string(consumeCash));

    // A VIP sees the free button in place of the advert button, and no VIP banner. The gem button
    // stays for both.
    const bool isVip = root.ShopSystem->VIP;
    GetVipBtn->SetActive(isVip);
    AdsBtn->SetActive(!isVip);
    VipBannerRoot->SetActive(!isVip);
}

void PopupAdsCurrency::RefreshVipBanner() {
    // The VIP check may report before any offer was set or while the popup is hidden; there is
    // nothing to fill then.
    if (flyObj && IsShown())
        Set(flyObj);
}

void PopupAdsCurrency::OnShowBefore() {
    UIBase::OnShowBefore();
    const GameRoot& root = GameRoot::Instance();
    // The stage limit is inclusive: with a limit of 5, stage index 5 shows the banner and 4 does
    // not. The result is kept so that OnDisable hides only a banner this showing asked for.
    showsBanner = MainData().StageData->StageIdx >= root.QuestSystem->interstitial_appear_stage;
    if (showsBanner)
        Adverts().ShowBannerAD(BannerPosition::BottomCenter);
}

void PopupAdsCurrency::OnDisable() {
    UIBase::OnDisable();
    // Here rather than after the hide, because a scene change takes the popup away without one.
    if (std::exchange(showsBanner, false) && GameRoot::LoadComplete())
        Adverts().HideBannerAD();
}

void PopupAdsCurrency::OnHideAfter() {
    UIBase::OnHideAfter();
    // The cool time restarts however the popup was closed, with or without a reward.
    GameRoot::Instance().FlyADSystem->ResetCoolTime(false);
    if (!flyObj)
        return;
    // Without a reward the flyer resumes its leg from where it was held.
    flyObj->IsStop = false;
    if (receiveReward)
        flyObj->SetActive(false);
}

void PopupAdsCurrency::OnClickAds() {
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Adfly, this, [this](bool watched) {
        // An advert that was not watched to its reward changes nothing, so the offer stays open
        // for another try.
        if (!watched)
            return;
        AdsBtn->SetInteractable(false);
        TakeReward(rewardCnt);
    });
}

void PopupAdsCurrency::OnClickGetVip() {
    GetVipBtn->SetInteractable(false);
    TakeReward(rewardCnt);
}

void PopupAdsCurrency::OnClickCash() {
    UserDataSystem& user = UserData();
    // A player who is short of gems is sent to the insufficient popup if the shop is open to them,
    // and otherwise only gets a message. The offer stays open in both cases.
    if (user.Cash.Get() < consumeCash) {
        if (ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::shop))
            PopupInsufficient::Open(CurrencyID::Cash);
        else
            PopupToastmessage::Tell(Tr("str_notification_shop"));
        return;
    }
    CashBtn->SetInteractable(false);
    // The price is booked as a negative reward. With a price of 30 and a reward of 500, the player
    // loses 30 gems and gains 1000.
    user.SetReward(RewardType::Currency, CurrencyID::Cash, -consumeCash);
    TakeReward(rewardCnt * 2);
    TrackGemSpend("adflyx2", consumeCash);
}

void PopupAdsCurrency::TakeReward(const BigInt& amount) {
    // The reward flies from where the advert is offered, whichever button took it. A VIP's button stands in its place.
    const Ref<Button>& offer = AdsBtn->IsActiveSelf() ? AdsBtn : GetVipBtn;
    ProjectUtility::PlayGoodsEffect(rewardType, rewardIdx, amount, {.startPos = offer->Position(), .ispopup = true});
    // Set before Hide, because OnHideAfter reads it to decide whether the flyer goes away.
    receiveReward = true;
    Hide();
    GameRoot::Instance().AchievementSystem->AddProgress(EAchievementType::GetAdFlyReward, 1);
}
