#pragma once

// Game code meets the outside services through the wrappers that `PluginSystem` owns; the services themselves are the
// machine's (engine/machine/services). Their answers come on later frames, and any of them may be down without
// stopping the game. The everyday calls have short forms: `Adverts()` in KsMaxProp.h, `Track()` in KsAnalyticsProp.h.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <optional>
#include <string>

class KsAnalyticsProp;
class KsFirebaseDataProp;
class KsMaxProp;
class KsPlatformLoginProp;
class StandInScreens;

/// Starts the outside services and owns their wrappers.
class PluginSystem : public Mortal {
public:
    PluginSystem();
    ~PluginSystem();

    /// The game's page in the store.
    static std::string googleStoreURL();

    /// Waits for nothing.
    void Init();
    /// The first call starts the advert service and holds `action` until it is up; later ones run theirs at once.
    void InitMax(const Callback<>& action = {});
    void Update();
    /// Leaving the screen stamps the time, saves and schedules the reminders.
    void OnApplicationPause(bool paused);
    /// Once a run the player can rate the game in place; otherwise this opens the store's page.
    void StartReview();
    /// True when a service's screen lies over the game and has taken the key.
    bool OfferBackKey();

    const std::unique_ptr<KsMaxProp> ADProp;
    const std::unique_ptr<KsAnalyticsProp> AnalyticsProp;
    const std::unique_ptr<KsPlatformLoginProp> LoginProp;
    const std::unique_ptr<KsFirebaseDataProp> DataProp;
    /// The social network is up and knows of this run.
    bool IsInitFacebook = false;

private:
    void InitCallback();
    /// The offer wall is not part of this game.
    void InitTapjoyCallbackMgr() {}
    void OnTokenReceived(const std::string& /*token*/) {}
    void OnMessageReceived(const std::string& /*message*/) {}
    void OnAdvertsInitialized();
    Routine RequestReviewInfo();
    Routine LaunchReview(std::string ticket);

    const std::unique_ptr<StandInScreens> standInScreens;
    /// Good for one review.
    std::optional<std::string> _playReviewInfo;
    bool initMax = false;
};

/// A key, id or link of this installation, from content/settings.json.
std::string DeploymentSetting(const std::string& name);
