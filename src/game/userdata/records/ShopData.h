#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/Record.h"

#include <vector>

/// The shop's packages and its advert counter.
class ShopData : public IClientData {
public:
    /// Binds the advert counter: from now on a change is stored, saved and shown on the VIP badge.
    void Create();

    std::vector<Shared<PackageData>> packageDatas;
    /// Rewarded adverts watched.
    int AdCount = 0;
    Reactive<int> Adcountproperty;
    /// Start of the free pack's cool time.
    DateTime AdCreateTime;
    /// Seconds left of that cool time. Kept by the shop and not stored.
    Reactive<int> ADRemainTimeProperty;

private:
    Lifetime binding;
};

struct EventShopData : IClientData {
    std::vector<Shared<EventPackageData>> packageDatas;
};
