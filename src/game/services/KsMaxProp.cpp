/*
 * Loads and shows the three kinds of advert, and turns the events of the rewarded one into a
 * single answer to whoever asked. `ShowRewardAD` stores the request in `OnRewardResult` and
 * `adType`; later events end it through `onRewardResult`, which clears both. The full-screen units
 * load their next advert after one is hidden or fails, so that it can be ready before it is
 * wanted.
 */
#include "game/services/KsMaxProp.h"

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/machine/services/Adverts.h"
#include "engine/machine/services/OutsideServices.h"
#include "game/core/GameRoot.h"
#include "game/core/Loading.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/PluginSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ShopData.h"

namespace {

/// The pause after a load that failed.
constexpr float RetrySeconds = 64;

bool IsVip() {
    return GameRoot::Instance().ShopSystem->VIP;
}

PluginSystem& Plugins() {
    return *GameRoot::Instance().PluginSystem;
}

} // namespace

KsMaxProp& Adverts() {
    return *Plugins().ADProp;
}

void KsMaxProp::InitializeInterstitialAds() {
    // Subscribed before the load, so that no event of the first load is missed.
    Services().adverts.Interstitial().OnEvent.Subscribe(this,
                                                        [this](AdvertEvent event) { OnInterstitialEvent(event); });
    LoadInterstitial();
}

void KsMaxProp::InitializeRewardedAds() {
    Services().adverts.Rewarded().OnEvent.Subscribe(this, [this](AdvertEvent event) { OnRewardedEvent(event); });
    LoadRewardedAd();
}

void KsMaxProp::InitializeBannerAds() {
    Services().adverts.CreateBanner(DeploymentSetting("advert_banner_unit"), BannerPosition::TopCenter);
}

void KsMaxProp::LoadInterstitial() {
    Services().adverts.Interstitial().Load(DeploymentSetting("advert_interstitial_unit"));
}

void KsMaxProp::LoadRewardedAd() {
    Services().adverts.Rewarded().Load(DeploymentSetting("advert_rewarded_unit"));
}

void KsMaxProp::ShowRewardAD(AdRewardType type, Owner owner, Callback<bool> callback) {
    const GameRoot& root = GameRoot::Instance();
    root.Loading->Show(false);
    // Stored before the VIP branch, because `onRewardResult` does nothing without a pending
    // request. An older request still waiting is replaced here and never hears back.
    OnRewardResult = {std::move(owner), std::move(callback)};
    adType = type;
    CurMode().ShopData->Adcountproperty.Add(1);

    if (IsVip())
        return onRewardResult(true);
    Plugins().InitMax([this] {
        // When no advert is ready the request stays pending: the `Loaded` event shows the advert,
        // and `LoadFailed` ends the request.
        if (AdvertUnit& unit = Services().adverts.Rewarded(); unit.IsReady())
            unit.Show();
        else
            LoadRewardedAd();
    });
}

void KsMaxProp::ShowInterstitialAD(EInterstitialType type) {
    if (IsVip())
        return;
    Plugins().InitMax([type] {
        AdvertUnit& unit = Services().adverts.Interstitial();
        // Nothing is counted or reported for an advert that was not ready, and no load starts
        // here; the unit's own events see to that.
        if (!unit.IsReady())
            return;
        unit.Show();
        GameRoot::Instance().ShopSystem->AddADCount();
        Plugins().AnalyticsProp->AllEvent(IngameEventType::None, "m_ads_interstitials",
                                          {{"idx", static_cast<int>(type)}});
    });
}

void KsMaxProp::ShowBannerAD(BannerPosition position) {
    if (IsVip())
        return;
    Plugins().InitMax([position] {
        Services().adverts.MoveBanner(position);
        Services().adverts.SetBannerShown(true);
    });
}

// Has no VIP check, unlike `ShowBannerAD`, so a banner put up before the player became a VIP can
// still be taken down.
void KsMaxProp::HideBannerAD() {
    Plugins().InitMax([] { Services().adverts.SetBannerShown(false); });
}

void KsMaxProp::onRewardResult(bool value) {
    // An earned reward is followed by `Hidden`, which reports false. The request is over by then,
    // so that second answer stops here without a toast.
    if (!OnRewardResult)
        return;
    if (value) {
        GameRoot::Instance().ShopSystem->AddADCount();
    } else {
        PopupToastmessage::Tell(Tr("str_toast_no_ads"));
    }

    // Whatever the callback does, the spinner must not be left over the game.
    Log::Guarded("an advert's reward", [&] { OnRewardResult.RunOnce(value); });
    // The callback may have called `ShowRewardAD` again. The spinner and `adType` then belong to
    // the new request and must be left alone.
    const bool askedAgain = static_cast<bool>(OnRewardResult);
    if (askedAgain)
        return;
    GameRoot::Instance().Loading->Hide(true);
    adType = AdRewardType::None;
}

void KsMaxProp::OnInterstitialEvent(AdvertEvent event) {
    // The pause keeps a lasting failure from turning into an endless run of immediate loads.
    if (event == AdvertEvent::LoadFailed)
        GameRoot::Instance().WaitTimeAndCallback(RetrySeconds, {this, [this] { LoadInterstitial(); }});
    else if (event == AdvertEvent::DisplayFailed || event == AdvertEvent::Hidden)
        LoadInterstitial();
}

void KsMaxProp::OnRewardedEvent(AdvertEvent event) {
    switch (event) {
    case AdvertEvent::Loaded:
        // Shows the advert only if someone is waiting for it; one loaded ahead of time stays ready
        // for the next request.
        if (OnRewardResult)
            Services().adverts.Rewarded().Show();
        return;
    case AdvertEvent::LoadFailed:
        onRewardResult(false);
        GameRoot::Instance().WaitTimeAndCallback(RetrySeconds, {this, [this] { LoadRewardedAd(); }});
        return;
    case AdvertEvent::DisplayFailed:
    case AdvertEvent::Hidden:
        onRewardResult(false);
        LoadRewardedAd();
        return;
    case AdvertEvent::RewardReceived:
        // Must come before `onRewardResult`, which sets `adType` back to `None`; the report would
        // then be skipped.
        ReportReward();
        onRewardResult(true);
        return;
    case AdvertEvent::Displayed: return;
    }
}

void KsMaxProp::ReportReward() const {
    // `None` means that no request is pending. For a VIP, `AdflyVip` is the one type reported.
    if (adType == AdRewardType::None || (IsVip() && adType != AdRewardType::AdflyVip))
        return;
    Plugins().AnalyticsProp->AllEvent(
        IngameEventType::None, "m_reward_ads",
        {{"stage", TrackedStage()}, {"adtype", TrackedName(NameOf(adType))}, {"level", TrackedLevel()}});
}
