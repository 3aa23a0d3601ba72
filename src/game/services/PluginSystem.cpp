/*
 * Starts the outside services once and passes the game's pause, update and review events on to
 * them. Init gives the services their presenter before it starts them, and most answers come back
 * through callbacks bound to this object. The advert service's answer also triggers attribution,
 * and the review service's answer leaves a ticket that StartReview spends.
 */
#include "game/services/PluginSystem.h"

#include "engine/Engine.h"
#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/machine/Device.h"
#include "engine/machine/services/Cloud.h"
#include "engine/machine/services/Notifications.h"
#include "engine/machine/services/OutsideServices.h"
#include "engine/machine/services/Store.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsFirebaseDataProp.h"
#include "game/services/KsMaxProp.h"
#include "game/services/KsPlatformLoginProp.h"
#include "game/services/LocalNotification.h"
#include "game/services/standins/StandInScreens.h"
#include "game/stage/Absence.h"
#include "game/userdata/UserDataSystem.h"

namespace {

void OpenStorePage() {
    Engine::Current().GetDevice().OpenLink(PluginSystem::googleStoreURL());
}

// With any other status the cloud is left unstarted and the game goes on with a warning.
void StartCloud(DependencyStatus status) {
    if (status == DependencyStatus::Available)
        Services().cloud.Start();
    else
        Log::Warning("Could not resolve all Firebase dependencies: {0}", NameOf(status));
}

} // namespace

std::string DeploymentSetting(const std::string& name) {
    return Engine::Current().GetDevice().Setting(name);
}

PluginSystem::PluginSystem()
    : ADProp(std::make_unique<KsMaxProp>()),
      AnalyticsProp(std::make_unique<KsAnalyticsProp>()),
      LoginProp(std::make_unique<KsPlatformLoginProp>()),
      DataProp(std::make_unique<KsFirebaseDataProp>()),
      standInScreens(std::make_unique<StandInScreens>()) {}

// Defined here because the header only declares the wrapper types, and unique_ptr needs them
// complete to delete them.
PluginSystem::~PluginSystem() = default;

std::string PluginSystem::googleStoreURL() {
    return DeploymentSetting("store_url");
}

void PluginSystem::Init() {
    OutsideServices& services = Services();
    services.presenter = Ref<StandInScreens>(standInScreens.get());

    InitMax();
    StartRoutine(this, RequestReviewInfo());
    services.tuner.Start();
    LocalNotification::Init();
    services.notifications.OnPushToken.Subscribe(this, [this](const std::string& token) { OnTokenReceived(token); });
    services.notifications.OnPushMessage.Subscribe(this, [this](const std::string& text) { OnMessageReceived(text); });
    services.cloud.CheckDependencies({this, &StartCloud});

    // A social network that is already up gives no new answer to wait for, so its callback runs
    // directly.
    if (services.social.IsInitialized())
        return InitCallback();
    // The second callback freezes game time while the network's own screen covers the game and
    // sets the scale back to 1 afterwards.
    services.social.Initialize({this, [this] { InitCallback(); }},
                               {this, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }});
}

void PluginSystem::InitCallback() {
    SocialNetwork& social = Services().social;
    // Initialization can end without success; IsInitFacebook then stays false.
    if (!social.IsInitialized())
        return;
    social.ActivateApp();
    IsInitFacebook = true;
}

void PluginSystem::InitMax(const Callback<>& action) {
    // The flag is set when the start is requested, not when it completes, so a second call never
    // initializes the service twice.
    if (std::exchange(initMax, true))
        return action();
    // The action is copied, since the reference may be to a temporary that is gone when the answer
    // comes. The advert formats are prepared before it runs.
    const auto onInitialized = [this, action] {
        OnAdvertsInitialized();
        action();
    };
    Services().adverts.Initialize(DeploymentSetting("advert_key"), {this, onInitialized});
}

void PluginSystem::OnAdvertsInitialized() {
    ADProp->InitializeInterstitialAds();
    ADProp->InitializeRewardedAds();
    ADProp->InitializeBannerAds();
    Services().attribution.Start(DeploymentSetting("attribution_key"), DeploymentSetting("store_app_id"));
}

void PluginSystem::Update() {
    LoginProp->Update();
}

void PluginSystem::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    // A pause can arrive while the game is still loading, when there is no root or no current mode
    // to save.
    if (!GameRoot::IsInit())
        return Log::Info("GameRoot is Null");
    UserDataSystem& user = UserData();
    if (!user.CurMode)
        return Log::Info("CurMode is Null");

    Absence::Begin();
    user.Save(true);
    LocalNotification::ScheduleAll();
}

bool PluginSystem::OfferBackKey() {
    return standInScreens->CloseTopmost();
}

void PluginSystem::StartReview() {
    if (!_playReviewInfo)
        return OpenStorePage();
    // The exchange empties the stored ticket, so the next call in this run opens the store page.
    // LaunchReview takes its string by value, which keeps the text alive in the routine across its
    // wait.
    StartRoutine(this, LaunchReview(*std::exchange(_playReviewInfo, std::nullopt)));
}

Routine PluginSystem::RequestReviewInfo() {
    co_await Wait::NextFrame();
    // An empty answer leaves _playReviewInfo empty, and StartReview falls back to the store page.
    Services().review.RequestReview(
        {this, [this](std::optional<std::string> ticket) { _playReviewInfo = std::move(ticket); }});
}

Routine PluginSystem::LaunchReview(std::string ticket) {
    co_await Wait::NextFrame();
    const auto onEnded = [](bool succeeded) {
        if (!succeeded)
            OpenStorePage();
    };
    Services().review.LaunchReview(ticket, {this, onEnded});
}
