/*
 * Drives the systems once loadComplete is set; until then frames and pauses are ignored. Update
 * runs the per-frame work and collects game time into one-second ticks, which also carry the save
 * notice. The current game type is the state the rest turns on: it decides whether adverts run,
 * whether an offline reward is offered and what is unloaded. ChangeGameType sets it and hands the
 * loading, with the caller's callback, to the system that owns the new type.
 */
#include "game/core/GameRoot.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/SceneSystem.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventOfflineReward.h"
#include "game/island/OutGameSystem.h"
#include "game/managers/ExchangeSystem.h"
#include "game/managers/HireSystem.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/QuestGuideSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/services/FlyADSystem.h"
#include "game/services/KestovanNative.h"
#include "game/services/LocalNotification.h"
#include "game/services/PluginSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/skills/BoostSystem.h"
#include "game/skills/BuffSystem.h"
#include "game/skills/FeverSystem.h"
#include "game/stage/Absence.h"
#include "game/stage/AutomationRules.h"
#include "game/stage/InGameMode.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/NavigatorSystem.h"
#include "game/stage/StageValues.h"
#include "game/stage/screens/PopupOfflineReward.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/tower/economy/TimerSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(GameRoot)

namespace {

/// Makes whichever system the member that it initialises holds.
struct NewSystem {
    // T is deduced from the member being initialised, so one New serves every system. Each T must
    // be a complete type here, hence the system headers above.
    template <class T>
    operator std::unique_ptr<T>() const {
        return std::make_unique<T>();
    }
};

constexpr NewSystem New;

} // namespace

// Members are built in the order the class declares them, whatever the order of this list.
GameRoot::GameRoot()
    : UISystem(New),
      UserData(New),
      InGameSystem(New),
      OutGameSystem(New),
      MiniGameSystem(New),
      EffectSystem(New),
      TimeSystem(New),
      TimerSystem(New),
      BuffSystem(New),
      QuestSystem(New),
      FlyADSystem(New),
      ShopSystem(New),
      HireSystem(New),
      ReviseHireSystem(New),
      BoostSystem(New),
      NavigatorSystem(New),
      ExchangeSystem(New),
      GameNotification(New),
      PluginSystem(New),
      TutorialSystem(New),
      FeverSystem(New),
      EventSystem(New),
      GuideSystem(New),
      AchievementSystem(New),
      SceneSystem(New) {}

// Defaulted here and not in the header, where the systems are only declared: unique_ptr needs the
// complete type to delete it.
GameRoot::~GameRoot() = default;

void GameRoot::Update() {
    if (!loadComplete)
        return;

    UserData->Update();
    OutGameSystem->Update();
    ShopSystem->Update();
    ReviseHireSystem->Update();
    PluginSystem->Update();

    // At most one tick runs per frame and the remainder is kept. If 2.5 seconds have gathered,
    // this frame ticks and leaves 1.5, the next frame ticks again, and no time is lost.
    if (deltaTime >= 1.0f) {
        // Taken off first: a tick that throws must not be tried again every frame.
        deltaTime -= 1.0f;
        UpdateOneSeconds();
    }
    deltaTime += Time::Delta();

    if (curGameType == GameType::Main || curGameType == GameType::Event)
        FlyADSystem->Update();

    // The plugins get the key first and can use it up by returning true; an active tutorial then
    // swallows it.
    if (Input::BackReleased() && !PluginSystem->OfferBackKey() && !TutorialSystem->IsActive())
        OnBackKey();
}

void GameRoot::UpdateOneSeconds() {
    // The boost goes first, so that its buff is already in or out when the buffs expire.
    BoostSystem->UpdateOneSeconds();
    BuffSystem->UpdateOneSeconds();
    TimerSystem->UpdateOneSeconds();
    ExchangeSystem->UpdateOneSeconds();
    AchievementSystem->UpdateOneSecouds();
    GameNotification->UpdateNotification(NotificationCategory::LumpetShopRefresh);
    EventSystem->UpdateOneSeconds();
    ShowSaveNotice();
}

void GameRoot::ShowSaveNotice() {
    // There is one message popup, and a scene change or a tutorial would cover it or take it away.
    const auto message = UISystem->GetUI<PopupMessage>();
    // Leaves before TakeNotice is called, so the notice stays with UserData and the next second
    // tries again.
    if ((message && message->IsActive()) || Loading->IsActive() || TutorialSystem->IsActive())
        return;
    if (const auto notice = UserData->TakeNotice())
        PopupMessage::Tell(Tr(UserDataSystem::NoticeTitle), Tr(*notice));
}

void GameRoot::OnBackKey() {
    // An open popup uses up the key, so the question about quitting comes only when none is open.
    if (UISystem->GetOpenPopupLastUI()) {
        UISystem->ClosePopupBackBtn();
        return;
    }
    PopupMessage::Ask(
        this, Tr("str_exit_game_title"), Tr("str_exit_game_desc"), [this] { Quit(); }, {},
        ProjectUtility::GetRunStage());
}

// The exit waits for one second of game time, so frames go on running after the save.
void GameRoot::Quit() {
    Absence::Begin();
    UserData->Save(true);
    WaitTimeAndCallback(1, &KestovanNative::Exit);
}

void GameRoot::OnApplicationPause(bool paused) {
    if (!loadComplete)
        return;
    if (paused) {
        // The popup may not exist, in which case there is nothing to bank.
        if (const auto offline = UISystem->GetUI<PopupOfflineReward>())
            offline->Bank();
        PluginSystem->OnApplicationPause(true);
        return;
    }
    LocalNotification::ClearAll();
    OfferOfflineReward();
}

void GameRoot::OfferOfflineReward() {
    if (curGameType != GameType::Main && curGameType != GameType::Event)
        return;
    // A stage that is still loading makes the offer itself.
    if (!InGameSystem->firstInit)
        return;
    // Measured only after the checks above, and one result serves both offers. No result means no
    // offer.
    const auto absence = Absence::Measure();
    if (!absence)
        return;
    PopupOfflineReward::Offer(*absence);
    if (curGameType == GameType::Event && ProjectUtility::IsAutoRoulette(-1, false))
        PopupEventOfflineReward::Offer(absence->paidSeconds);
}

// The type is set before the new system starts loading, so code that runs during the load already
// sees the new one. The callback is passed on and not called here; a change to None drops it.
void GameRoot::ChangeGameType(GameType type, bool changeData, const Callback<>& callBackAction) {
    if (type == curGameType)
        return;
    TutorialSystem->ClearRegisiter();
    curGameType = type;
    // Only an event's progress opens offers, and only while its stage is the mode: a stage sets the shop's watch
    // once its records are in place, and every other mode drops it.
    if (type != GameType::Main && type != GameType::Event)
        ShopSystem->ChangeMode();

    switch (type) {
    case GameType::Main:
    case GameType::Event:
        InGameSystem->ChangeMode(type, callBackAction);
        UserData->AddInGameCnt();
        break;
    case GameType::OutGame: OutGameSystem->ChangeOutGame(callBackAction); break;
    case GameType::MiniGame:
        MiniGameSystem->LoadMiniGame(MiniGameType::Tower, callBackAction);
        // Like no mode at all, the tower leaves the records' mode as it is.
        return;
    case GameType::None: return;
    }

    // With changeData, Event selects the event records, while Main and OutGame both select the
    // main ones. Without it the records stay as they are, even on the way from an event to the
    // island.
    if (changeData)
        UserData->ChangeDataMode(type == GameType::Event ? DataState::Event : DataState::Main);
}

void GameRoot::InitGameType() {
    // None gets past the early return in ChangeGameType, so even the type just played can be
    // entered again.
    curGameType = GameType::None;
    UserData->InitDataState();
}

void GameRoot::UnloadGameType() {
    // A current stage is unloaded whatever the type is, which is why Main and Event need nothing
    // more below. curGameType is left alone; InitGameType resets it.
    if (const Ref<InGameMode> stage = InGameSystem->CurInGame)
        stage->UnLoad();
    switch (curGameType) {
    case GameType::OutGame: OutGameSystem->Unload(); break;
    case GameType::MiniGame: MiniGameSystem->Unload(); break;
    case GameType::Main:
    case GameType::Event:
    case GameType::None: break;
    }
}

Shared<FacilityData> GameRoot::FacilityData(int Facility_idx) const {
    // Looks in the records of the current mode, so the same index can give another facility after
    // a change of data mode.
    return UserData->CurMode->StageData->GetFacility(Facility_idx);
}

void GameRoot::SetCheatWindow(bool value) {
    // Start-up destroys this window unless the launch options keep it.
    if (CheatWindow)
        CheatWindow->SetActive(value);
}
