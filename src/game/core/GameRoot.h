#pragma once

// The root object lives for the whole run and owns every system: `GameRoot::Instance().QuestSystem->…`; the player's
// progress is reached through `UserData()`, `CurMode()` and `MainData()` (UserDataSystem.h). It runs the start-up
// (GameStartUp.cpp), and then drives the systems each frame and each second, answers the back key and the pause, and
// switches between the game types (GameRoot.cpp). The systems are only declared here, so include the header of each
// one you call.
//
// A system's constructor must not reach for the root or another system; that is what its `Init` is for.

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/core/GameType.h"
#include "game/core/Singleton.h"

#include <memory>

class AchievementSystem;
class BoostSystem;
class BuffSystem;
class EffectSystem;
class ExchangeSystem;
class FacilityData;
class FeverSystem;
class FlyADSystem;
class GameNotificationSystem;
class HireSystem;
class InGameSystem;
class Loading;
class MiniGameSystem;
class NavigatorSystem;
class OutGameSystem;
class PluginSystem;
class QuestGuideSystem;
class QuestSystem;
class ReviseHireSystem;
class SceneSystem;
class ShopSystem;
class TimeSystem;
class TimerSystem;
class TutorialSystem;
class UserDataSystem;

namespace Kestovan {
class EventSystem;
class Tables;
class UISystem;
} // namespace Kestovan

class GameRoot : public Kestovan::Singleton<GameRoot> {
    // Declared first so that it outlives the systems, which point at its rows.
    std::unique_ptr<Kestovan::Tables> tables;

public:
    GameRoot();
    ~GameRoot() override;

    /// Has the root made from its template, unless there is one.
    static void Load();
    /// Whether the root exists. It starts the load when nobody has.
    static bool IsInit();
    /// Start-up has finished. A forced update leaves it false for good.
    static bool LoadComplete() { return instance && instance->loadComplete; }

    const std::unique_ptr<Kestovan::UISystem> UISystem;
    const std::unique_ptr<UserDataSystem> UserData;
    const std::unique_ptr<::InGameSystem> InGameSystem;
    const std::unique_ptr<::OutGameSystem> OutGameSystem;
    const std::unique_ptr<::MiniGameSystem> MiniGameSystem;
    const std::unique_ptr<::EffectSystem> EffectSystem;
    const std::unique_ptr<::TimeSystem> TimeSystem;
    const std::unique_ptr<::TimerSystem> TimerSystem;
    const std::unique_ptr<::BuffSystem> BuffSystem;
    const std::unique_ptr<::QuestSystem> QuestSystem;
    const std::unique_ptr<::FlyADSystem> FlyADSystem;
    const std::unique_ptr<::ShopSystem> ShopSystem;
    const std::unique_ptr<::HireSystem> HireSystem;
    const std::unique_ptr<::ReviseHireSystem> ReviseHireSystem;
    const std::unique_ptr<::BoostSystem> BoostSystem;
    const std::unique_ptr<::NavigatorSystem> NavigatorSystem;
    const std::unique_ptr<::ExchangeSystem> ExchangeSystem;
    const std::unique_ptr<GameNotificationSystem> GameNotification;
    const std::unique_ptr<::PluginSystem> PluginSystem;
    const std::unique_ptr<::TutorialSystem> TutorialSystem;
    const std::unique_ptr<::FeverSystem> FeverSystem;
    const std::unique_ptr<Kestovan::EventSystem> EventSystem;
    const std::unique_ptr<QuestGuideSystem> GuideSystem;
    const std::unique_ptr<::AchievementSystem> AchievementSystem;
    const std::unique_ptr<::SceneSystem> SceneSystem;

    /// The curtain over scene changes.
    Ref<::Loading> Loading;

    GameType CurGameType() const { return curGameType; }
    /// Does nothing, not even call back, when that is the type already.
    void ChangeGameType(GameType type, bool changeData = false, const Callback<>& callBackAction = {});
    /// Forgets the type and the data state, so that the next change loads afresh.
    void InitGameType();
    /// Leaves the type being played as its own way out does: unloads every screen, and the stage's mode or the
    /// island's objects with them. The next type is left to the caller.
    void UnloadGameType();

    /// Runs `callback` after `time` seconds of game time, across scene changes. It must capture only values and
    /// `Ref`s; to hand it `this`, pass `{this, [this] { … }}`.
    void WaitTimeAndCallback(float time, Callback<> callback) const { After(time, std::move(callback)); }

    /// The record of a facility of the current stage, or nothing.
    Shared<::FacilityData> FacilityData(int Facility_idx) const;
    /// Where on the screen a flying reward lands; zero when no bar has a place for it.
    Vec2 GetRewardEndPos(int rewardType, int rewardIdx, bool ispopup) const;

    Ref<Node> GetHudUiTransObj() const { return HUDUITrans; }
    Ref<Node> GetMainCanvasTR() const { return &MainCanvas->GetNode(); }
    Ref<Node> GetHudCanvasTR() const { return GetMainCanvasTR(); }

    /// Takes the device's language, or English when the game does not speak it.
    void SetNativeLanguage();
    /// Puts the saved language, sound and frame-rate options into effect.
    void ApplyOptions();
    /// Loads the player's progress, and tries again after a pause while a file of it is there but cannot be read.
    /// When it still cannot be, the player is told so and can only quit: `UserData->IsLoaded()` stays false and
    /// nothing is written.
    Routine LoadUserData();
    void SetCheatWindow(bool value);

private:
    void OnStart() override;
    void Update() override;

    Routine StartUp();
    Routine LoadAssets();
    Routine LoadGameData();
    bool ForceUpdateByAppVersion() const;
    void ShowUpdateMessage();
    void ShowUnreadableSaveMessage();
    void InitSystems();
    void EnterFirstGameType();

    void UpdateOneSeconds();
    void ShowSaveNotice();
    void OnBackKey();
    void Quit();
    void OnApplicationPause(bool paused);
    void OfferOfflineReward();

    GameType curGameType = GameType::None;
    bool loadComplete = false;
    /// Game time towards the next one-second tick.
    float deltaTime = 0;

    Ref<Node> MainUITrans;
    Ref<Node> HUDUITrans;
    Ref<Canvas> MainCanvas;
    Ref<Canvas> WorldCanvas;
    Ref<Node> CheatWindow;
    /// Swallows input while a screen is brought in.
    Ref<Node> UILock;
    TEMPLATE_FIELDS(MainUITrans, HUDUITrans, MainCanvas, WorldCanvas, CheatWindow, UILock)
};
