#pragma once

#include "engine/base/Callback.h"
#include "engine/machine/services/Store.h"
#include "platform/local/LocalRecords.h"
#include "platform/local/ServiceFaults.h"
#include "platform/local/StandIn.h"

/// Sells whatever has a "price.<product id>" setting, once the player confirms. No money moves.
class LocalStore : public StoreService, private RecordingStandIn {
public:
    explicit LocalStore(const Locality& locality) : RecordingStandIn(locality, Service::store) {}

    std::optional<std::string> PriceText(const std::string& productId) const override;
    void Purchase(const std::string& productId, Callback<PurchaseResult> onResult) override;
};

/// Asks for stars and keeps them on this machine.
class LocalReview : public ReviewService, private RecordingStandIn {
public:
    explicit LocalReview(const Locality& locality) : RecordingStandIn(locality, Service::review) {}

    void RequestReview(Callback<std::optional<std::string>> onTicket) override;
    void LaunchReview(const std::string& ticket, Callback<bool> onEnded) override;
};
