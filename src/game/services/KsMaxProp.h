#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Lifetime.h"
#include "engine/machine/services/Adverts.h"

/// The game's only door to adverts. A VIP sees none, and is rewarded at once.
class KsMaxProp : public Mortal {
public:
    /// Where a rewarded advert is offered. The names are reported.
    enum class AdRewardType {
        None = -1,
        Adfly,
        AdflyVip,
        Quest,
        Boost,
        CardPack,
        Offline,
        Exchange,
        roulette,
        MonumentAdUpgrade,
        IslandAdRice,
        TowerTicket,
        TowerRewardRetry,
    };
    friend ENUM_NAMES(AdRewardType, None, Adfly, AdflyVip, Quest, Boost, CardPack, Offline, Exchange, roulette,
                      MonumentAdUpgrade, IslandAdRice, TowerTicket, TowerRewardRetry)

    /// Where an interstitial is shown. The numbers are reported.
    enum class EInterstitialType {
        None,
        Achievement,
        Quest,
        Tutorial,
        FirstStart,
        CeoHouseUpgrade,
        StageClear,
        IngameCnt,
        EventPass,
        EventQuest,
        TowerTicketCnt = 11,
        TowerFloorReward,
    };

    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void LoadInterstitial();
    void LoadRewardedAd();

    /// Shows the spinner, and the advert over it. `callback` hears once whether the reward was earned, unless `owner`
    /// has died or a later request has replaced this one. A failure has had its toast by then.
    void ShowRewardAD(AdRewardType type, Owner owner, Callback<bool> callback);
    /// Skipped silently when none is ready.
    void ShowInterstitialAD(EInterstitialType type);
    void ShowBannerAD(BannerPosition position);
    void HideBannerAD();

    /// Ends the pending rewarded request, if there is one.
    void onRewardResult(bool value);

private:
    void OnInterstitialEvent(AdvertEvent event);
    void OnRewardedEvent(AdvertEvent event);
    void ReportReward() const;

    /// Both are set while a rewarded request is pending.
    Callback<bool> OnRewardResult;
    AdRewardType adType = AdRewardType::None;
};

/// The root's `PluginSystem->ADProp`.
KsMaxProp& Adverts();
