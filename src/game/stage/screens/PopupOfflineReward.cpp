/*
 * Pays for the time away, as a base amount that an advert or VIP status doubles. Offer opens the
 * popup or refills an open one; Set banks what is still owed, resets the state and has ShowStatus
 * work out and draw the new amount. Bank pays only what RewardValue exceeds `banked` by, so
 * repeated calls do not pay twice. Hide settles the offer, and `collectable` limits that to once
 * per Set.
 */
#include "game/stage/screens/PopupOfflineReward.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/ShopSystem.h"
#include "game/stage/Absence.h"
#include "game/stage/StageValues.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupOfflineReward)

namespace {

using namespace Kestovan::Utility;
using enum PopupOfflineReward::OfflineStatus;

/// Long enough to see the doubled amount.
constexpr float CollectDelay = 0.5f;

int Currency() {
    return GameRoot::Instance().CurGameType() == GameType::Event ? Config::CurrencyID::EventMoney
                                                                 : Config::CurrencyID::Money;
}

void RestartAbsence() {
    CurMode().LastLoginTime = TimeSystem::GetCurTime();
}

} // namespace

void PopupOfflineReward::Offer(const Absence& absence, const Callback<>& onClose) {
    const auto fill = [absence](const Ref<PopupOfflineReward>& popup) {
        if (absence.IsCapped())
            popup->Set(absence.paidSeconds, OFFLINE_REWARDMAX, absence.seconds);
        else
            popup->Set(absence.seconds, OFFLINE_REWARDNOTMAX, 0);
    };
    if (const auto open = Screens().GetUI<PopupOfflineReward>(); open && open->IsShown()) {
        // The new callback joins those that already wait for the hiding, and the refill banks the
        // old offer before replacing it.
        open->OnUIHide += onClose;
        fill(open);
        return;
    }
    Screens().OpenUI<PopupOfflineReward>(&Screens(), fill, onClose, true, ProjectUtility::GetRunStage());
}

void PopupOfflineReward::OnCreate() {
    UIBase::OnCreate();
    AdReward_btn->OnClick.Subscribe(this, [this] { OnClickAd(); });
    VipReward_btn->OnClick.Subscribe(this, [this] { OnClickVip(); });
    Exit_btn->OnClick.Subscribe(this, [this] { OnClickExitBuyPopup(); });
    VipBanner_obj->OnRefreshVipCheck = {this, [this] { OnClickGetVip(); }};
}

void PopupOfflineReward::Set(int seconds, OfflineStatus status, int exceedTime) {
    // Must precede the resets below, which would wipe an amount still owed.
    Bank();
    // Drops a collection still scheduled for the earlier offer, which would otherwise strike the
    // new one.
    showing.Renew();
    RewardValue = banked = 0;
    collectable = true;
    IsAdWatch = false;

    diffTime = seconds;
    if (exceedTime != 0)
        ExcedTime = exceedTime;
    RewardMaxTime = Absence::MaxPaidSeconds();
    OfflineMaxTimeText->SetText(GetTimeHour(RewardMaxTime));
    ShowStatus(status);
}

// Reckons RewardValue anew from the seconds whenever the status shows an amount, which undoes a
// doubling; a caller that wants to keep it must double again.
void PopupOfflineReward::ShowStatus(OfflineStatus status) {
    const bool showsAmount = status == OFFLINE_REWARDMAX || status == OFFLINE_REWARDNOTMAX;
    const bool isCapped = status == OFFLINE_REWARDMAX;
    CurrentStatus = status;
    ShowOffers();
    Main_obj->SetActive(showsAmount);
    increaseView->SetActive(status == OFFLINE_BUYPOPUP);
    OfflineTimeText->color =
        Config::GetTextColor(isCapped || status == OFFLINE_BUYPOPUP ? "Default_Red" : "Default_Black");
    // The buy view leaves RewardValue alone, so hiding the popup from there still pays it.
    if (!showsAmount)
        return;

    const int paidSeconds = isCapped ? RewardMaxTime : diffTime;
    // The share is taken as a percentage and back, in that order.
    const float percent = static_cast<float>(paidSeconds) / static_cast<float>(RewardMaxTime) * 100.0f;
    // With a maximum of 7200 seconds, 1800 give 25 percent and a fill of 0.25; a capped absence
    // fills the gauge.
    OfflineRewardGuage->SetFillAmount(percent / 100.0f);
    OfflineTimeText->SetText(GetTimeStringFormattingShort(isCapped ? ExcedTime : diffTime));
    OfflineTimeGuageText->SetText(isCapped ? Tr("str_popup_offline_max") : GetTimeStringFormattingShort(diffTime));
    RewardValue = ProjectUtility::GetOfflineValue(paidSeconds);
    ShowAmount("Default_White");
}

void PopupOfflineReward::ShowOffers() const {
    const bool isVip = GameRoot::Instance().ShopSystem->VIP;
    VipBanner_obj->SetActive(!isVip);
    VipReward_btn->SetActive(isVip);
    AdReward_btn->SetActive(!isVip);
}

void PopupOfflineReward::ShowAmount(std::string_view colorKey) const {
    OfflineRewardText->SetText(CalculateMoneyToString(RewardValue));
    OfflineRewardText->color = Config::GetTextColor(colorKey);
}

void PopupOfflineReward::Double() {
    RewardValue *= 2;
    ShowAmount("Default_Yellow");
}

void PopupOfflineReward::Bank() {
    if (!collectable || RewardValue <= banked)
        return;
    // With 100 banked and RewardValue since doubled to 200, another 100 is paid.
    UserData().SetReward(Config::RewardType::Currency, Currency(), RewardValue - banked);
    banked = RewardValue;
}

void PopupOfflineReward::Hide() {
    if (collectable) {
        // Comes before the flag is cleared, since Bank pays nothing without it.
        Bank();
        collectable = false;
        IsAdWatch = false;
        RestartAbsence();
        // Saved after the payment and the new login time, so that both go into the same save.
        UserData().Save();
        ProjectUtility::PlayGoodsEffect(Config::RewardType::Currency, Currency(), RewardValue, {.reward = false});
    }
    UIBase::Hide();
}

void PopupOfflineReward::CollectShortly() {
    StartRoutine(showing, Scheduler::Delayed(CollectDelay, [this] { OnClickBaseReward(); }));
}

void PopupOfflineReward::OnClickAd() {
    AdReward_btn->SetActive(false);
    RestartAbsence();
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Offline, WhileActive(), [this](bool watched) {
        // The advert may end after the offer was collected, and then nothing is doubled.
        if (!watched || !collectable)
            return;
        IsAdWatch = true;
        Double();
        CollectShortly();
    });
}

void PopupOfflineReward::OnClickVip() {
    Double();
    CollectShortly();
    // Hidden while the collection is pending, so that a second tap cannot double again.
    VipReward_btn->SetActive(false);
    RestartAbsence();
}

void PopupOfflineReward::OnClickGetVip() {
    // For a status that shows the amount this goes back to the base reward, so after an advert a
    // base of 100 is doubled to 200 again, not to 400.
    ShowStatus(CurrentStatus);
    if (IsAdWatch) {
        Double();
        AdReward_btn->SetActive(false);
    }
    RestartAbsence();
}

void PopupOfflineReward::OnClickIncease() {
    ShowStatus(OFFLINE_BUYPOPUP);
}

void PopupOfflineReward::OnClickExitBuyPopup() {
    // The buy view overwrote CurrentStatus, so the status is derived again: 7200 of 7200 seconds
    // counts as capped, 1800 does not.
    ShowStatus(diffTime == RewardMaxTime ? OFFLINE_REWARDMAX : OFFLINE_REWARDNOTMAX);
    RestartAbsence();
}
