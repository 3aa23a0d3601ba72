#pragma once

#include "engine/base/Callback.h"
#include "engine/reactive/Signal.h"

#include <string>

enum class BannerPosition { TopCenter, BottomCenter };

/// A reward is reported before the advert is hidden.
enum class AdvertEvent { Loaded, LoadFailed, Displayed, DisplayFailed, RewardReceived, Hidden };

/// A full-screen placement, which holds one loaded advert at a time.
class AdvertUnit {
public:
    virtual ~AdvertUnit() = default;

    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady() const = 0;
    /// Uses the loaded advert up.
    virtual void Show() = 0;

    Signal<AdvertEvent> OnEvent;
};

/// One interstitial, one rewarded advert and one banner.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialize(const std::string& key, Callback<> onInitialized) = 0;
    virtual AdvertUnit& Interstitial() = 0;
    virtual AdvertUnit& Rewarded() = 0;

    /// The banner starts hidden.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void MoveBanner(BannerPosition position) = 0;
    virtual void SetBannerShown(bool shown) = 0;
};
