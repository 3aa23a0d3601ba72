// Lines about the outside services, and the screens that belong to them.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/machine/services/Adverts.h"
#include "engine/machine/services/OutsideServices.h"
#include "engine/machine/services/Store.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/services/KsMaxProp.h"
#include "game/services/screens/PopupDataSave.h"
#include "game/services/screens/PopupOnelink.h"
#include "game/services/screens/PopupReview.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "platform/local/ServiceFaults.h"

namespace Drive {

namespace {

// The names are those of the enum's members. A wrong one fails with the full list, which is built
// from the enum itself, so a member added there appears without a change here.
Service ServiceNamed(const std::string& name) {
    if (const auto service = ParseEnum<Service>(name))
        return *service;
    std::vector<std::string> names;
    for (const auto& known : NamesOf(Service{}))
        names.emplace_back(known.name);
    // This ends the function by throwing the line out, which is why no return follows; Fail must
    // not come back to its caller.
    Fail("\"{}\" is none of the services: {}", name, Join(names, ", "));
}

} // namespace

DRIVE_MACHINE_COMMAND("fail SERVICE", "makes it fail: adverts, store, signin, documents, remote, …",
                      [](Session& session, const std::string& name) {
                          // Failures and delays are kept apart, so a service can be marked as
                          // failing and as slow at the same time.
                          session.Machine().services.faults.failing.insert(ServiceNamed(name));
                      });

DRIVE_MACHINE_COMMAND("slow SERVICE SECONDS", "holds each of its answers back",
                      [](Session& session, const std::string& name, double seconds) {
                          // Assigning replaces an earlier delay and does not add to it: `slow
                          // store 2` followed by `slow store 5` leaves 5 seconds.
                          session.Machine().services.faults.delays[ServiceNamed(name)] = static_cast<float>(seconds);
                      });

// Clears both marks, whichever was set. To lift only one of them, mend the service and then set
// the other again.
DRIVE_MACHINE_COMMAND("mend SERVICE", "undoes fail and slow", [](Session& session, const std::string& name) {
    ServiceFaults& faults = session.Machine().services.faults;
    faults.failing.erase(ServiceNamed(name));
    faults.delays.erase(ServiceNamed(name));
});

DRIVE_COMMAND("advert rewarded|interstitial|banner|no-banner", "asks for one; a rewarded advert pays a gem",
              [](const std::string& kind) {
                  // The gem is paid from the advert's callback and only if it reports the advert
                  // as watched, so one that is broken off pays nothing. The other kinds are shown
                  // without this callback.
                  const auto pay = [](bool watched) {
                      if (watched)
                          UserData().SetReward(Config::RewardType::Currency, Config::CurrencyID::Cash, 1);
                  };
                  // The kinds are compared as exact words, and one that matches none fails the
                  // line, so a typing error cannot pass as an advert that did not show.
                  if (kind == "rewarded")
                      Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Boost, &GameRoot::Instance(), pay);
                  else if (kind == "interstitial")
                      Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::StageClear);
                  else if (kind == "banner")
                      Adverts().ShowBannerAD(BannerPosition::BottomCenter);
                  else if (kind == "no-banner")
                      Adverts().HideBannerAD();
                  else
                      Fail("there is no advert \"{}\"", kind);
              });

// Goes straight to the store service and past ShopSystem, with an empty second argument, so
// nothing in this command hands out the product.
DRIVE_COMMAND("store-offer PRODUCT_ID", "has the store offer it, for nothing in return",
              [](const std::string& id) { Services().store.Purchase(id, {}); });

// This and the two popups below are opened without a setup callback, as they need no data from the
// script.
DRIVE_COMMAND("cloud-save", "opens the cloud save", [] { Screens().OpenUI<PopupDataSave>(); });
DRIVE_COMMAND("ask-review", "opens the request for a review", [] { Screens().OpenUI<PopupReview>(); });
DRIVE_COMMAND("other-games", "opens the list of our other games", [] { Screens().OpenUI<PopupOnelink>(); });

} // namespace Drive
