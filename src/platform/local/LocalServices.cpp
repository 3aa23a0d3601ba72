/*
 * Builds the group of local services as one object and hands out a bundle that refers to them.
 * Open swaps in a new group, so a bundle from an earlier Open must not be used again. The faults
 * live outside the group and reach it by reference, so they carry over.
 */
#include "platform/local/LocalServices.h"

#include "engine/machine/Device.h"
#include "engine/machine/services/OutsideServices.h"
#include "platform/local/LocalAccounts.h"
#include "platform/local/LocalAdverts.h"
#include "platform/local/LocalCloud.h"
#include "platform/local/LocalRecords.h"
#include "platform/local/LocalStore.h"
#include "platform/local/StandIn.h"

struct LocalServices::Set {
    explicit Set(const Locality& locality) : here(locality) {}

    // Comes first because members are initialised in declaration order and the initialisers below
    // read it.
    Locality here;
    LocalAdverts adverts{here};
    LocalStore store{here};
    LocalReview review{here};
    LocalAnalytics analytics{here};
    LocalAttribution attribution{here};
    LocalTuner tuner;
    LocalNotifications notifications{here};
    LocalCloudApp cloud{here};
    LocalRemoteConfig remoteConfig{here};
    LocalAuth auth{here};
    LocalDocuments documents{here};
    LocalWebAccounts webAccounts{here};
    LocalSocialNetwork social{here};
    LocalPhoneAccounts phoneAccounts{here};

    OutsideServices services{adverts, store,        review, analytics, attribution, tuner, notifications,
                             cloud,   remoteConfig, auth,   documents, webAccounts, social};
};

LocalServices::LocalServices() = default;
LocalServices::~LocalServices() = default;

OutsideServices& LocalServices::Open(FileSystem& files, const Device& device, const Clock& clock) {
    // The new Set is complete before the assignment destroys the old one.
    set = std::make_unique<Set>(Locality{files, device, clock, faults});
    if (device.Setting("phone_accounts") == "true")
        set->services.phoneAccounts = &set->phoneAccounts;
    return set->services;
}
