/*
 * Holds two advert units, of which only the rewarded one pays, and the state of one banner. The
 * units refer back to the service for its delays, its faults and the shared `onScreen`, while the
 * banner's position and visibility are kept apart, so they can be set in either order.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/machine/services/Adverts.h"
#include "platform/local/ServiceFaults.h"
#include "platform/local/StandIn.h"

#include <optional>

/// Shows labelled placeholders in place of adverts.
class LocalAdverts : public AdvertService, private StandIn {
public:
    explicit LocalAdverts(const Locality& locality) : StandIn(locality, Service::adverts) {}

    void Initialize(const std::string& /*key*/, Callback<> onInitialized) override { Later(std::move(onInitialized)); }
    AdvertUnit& Interstitial() override { return interstitial; }
    AdvertUnit& Rewarded() override { return rewarded; }

    void CreateBanner(const std::string& /*unitId*/, BannerPosition position) override { MoveBanner(position); }
    void MoveBanner(BannerPosition position) override;
    void SetBannerShown(bool shown) override;

private:
    class Unit : public AdvertUnit {
    public:
        Unit(LocalAdverts& service, bool paysReward) : adverts(service), pays(paysReward) {}

        void Load(const std::string& unitId) override;
        // Either unit on screen makes both unready, and a fault that begins after loading does so
        // too.
        bool IsReady() const override { return loaded && !adverts.onScreen && !adverts.IsFailing(); }
        void Show() override;

    private:
        void Close(bool watched);

        LocalAdverts& adverts;
        const bool pays;
        bool loading = false;
        bool loaded = false;
    };

    void PlaceBanner() const;

    Unit interstitial{*this, false};
    Unit rewarded{*this, true};
    // The unit being shown, or null. It is set in `Show` and reset in `Close`, and blocks loading
    // for that unit alone.
    const Unit* onScreen = nullptr;
    /// Nothing until the banner is created.
    std::optional<BannerPosition> bannerPosition;
    bool bannerShown = false;
};
