// The way from an empty engine to the first playable frame.

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LoadQueue.h"
#include "engine/base/Callback.h"
#include "engine/base/ContentError.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/machine/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Game.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/Materials.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/core/Version.h"
#include "game/events/EventSystem.h"
#include "game/island/OutGameSystem.h"
#include "game/managers/ExchangeSystem.h"
#include "game/managers/HireSystem.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/services/FlyADSystem.h"
#include "game/services/KestovanNative.h"
#include "game/services/KsPlatformLoginProp.h"
#include "game/services/KsRemoteProp.h"
#include "game/services/PluginSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/skills/BoostSystem.h"
#include "game/skills/BuffSystem.h"
#include "game/skills/FeverSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"
#include "game/tower/economy/TimerSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/LocalizeString.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

namespace {

/// A save that cannot be read is tried this often, with a pause of this many seconds between two tries.
constexpr int UnreadableSaveAttempts = 3;
constexpr float UnreadableSavePause = 1;

/// What a launch knows before there is a root. It hangs on the engine's root, so it ends with the engine.
class Launch : public Component {
public:
    static Launch& Current() {
        Node& root = Engine::Current().Root();
        const Ref<Launch> launch = root.GetComponent<Launch>();
        return launch ? *launch : *root.AddComponent<Launch>();
    }

    /// Runs `load` with the next frame's loads. Without its template there is no game, so a bad one ends the launch.
    void LoadOrFail(const Callback<>& load) {
        Engine::Current().Loads().Add("the launch", this, [this, load] {
            try {
                load();
            } catch (const ContentError& fault) {
                failure = fault.what();
            }
        });
    }

    GameOptions options;
    bool started = false;
    /// A load of the root's template has been started.
    bool InitTry = false;
    /// The first game type's scene change has finished.
    bool firstSceneEntered = false;
    /// Later loads do not take the first screen down again.
    bool firstScreenUp = false;
    /// The start-up ended on a message that the player cannot get past.
    bool stopped = false;
    std::optional<std::string> failure;
};

} // namespace

void StartGame(GameOptions options) {
    Launch::Current().options = options;
    Launch::Current().started = true;
    Launch::Current().LoadOrFail([] { Assets::InstantiateNow("Main", &Engine::Current().ReplaceScene()); });
}

bool IsGameReady() {
    return GameRoot::LoadComplete();
}

bool IsFirstScreenUp() {
    Launch& launch = Launch::Current();
    if (launch.firstScreenUp || !IsGameReady() || !launch.firstSceneEntered || !Engine::Current().Loads().IsEmpty())
        return launch.firstScreenUp;
    const Ref<::Loading>& curtain = GameRoot::Instance().Loading;
    return launch.firstScreenUp = !curtain || curtain->IsLifted();
}

bool IsGameStarting() {
    const Launch& launch = Launch::Current();
    return launch.started && !launch.failure && !launch.stopped && !IsFirstScreenUp();
}

std::optional<std::string> GameStartFailure() {
    return Launch::Current().failure;
}

void GameRoot::Load() {
    if (instance)
        return;
    Launch::Current().InitTry = true;
    Launch::Current().LoadOrFail([] {
        if (!instance)
            instance = Assets::InstantiateNow("GameRoot", &Engine::Current().Root())->GetComponent<GameRoot>();
    });
}

bool GameRoot::IsInit() {
    if (!instance && !Launch::Current().InitTry)
        Load();
    return static_cast<bool>(instance);
}

void GameRoot::OnStart() {
    if (instance != this) {
        Load();
        GetNode().Destroy();
        return;
    }
    Loading = GetNode().GetComponentInChildren<::Loading>();
    Engine::Current().OnPause.Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
    StartRoutine(StartUp());
}

Routine GameRoot::StartUp() {
    Engine::Current().GetDevice().KeepAwake();
    PluginSystem->Init();

    co_await ::TimeSystem::GetGoogleTime();

    UISystem->SetMainUI(MainUITrans);
    UISystem->SetHudUI(HUDUITrans);
    UISystem->SetWorldCanvas(WorldCanvas);
    UISystem->LockScreen = UILock;

    try {
        co_await LoadAssets();
    } catch (const ContentError& fault) {
        Launch::Current().failure = fault.what();
        co_return;
    }
    co_await LoadGameData();
}

Routine GameRoot::LoadAssets() {
    co_await Materials::Create();
    co_await SoundPlayer::Create();
    co_await ConfigAsset::Create();
    tables = std::make_unique<Kestovan::Tables>(Kestovan::TableSet(Engine::Current().GetMachine().content));
}

Routine GameRoot::LoadGameData() {
    co_await KsRemoteProp::FetchRemote();

    if (ForceUpdateByAppVersion()) {
        Launch::Current().stopped = true;
        ShowUpdateMessage();
        co_return;
    }

    PluginSystem->LoginProp->InitPlatformLogin();

    co_await LoadUserData();
    if (!UserData->IsLoaded())
        co_return;
    if (!Launch::Current().options.keepCheatWindow)
        CheatWindow->Destroy();

    InitSystems();
    EnterFirstGameType();
    ApplyOptions();
    loadComplete = true;
}

Routine GameRoot::LoadUserData() {
    for (int attempt = 1; !UserData->Load(); ++attempt) {
        if (attempt == UnreadableSaveAttempts) {
            Launch::Current().stopped = true;
            ShowUnreadableSaveMessage();
            co_return;
        }
        // Another program may hold the file for a moment.
        co_await Wait::RealSeconds(UnreadableSavePause);
    }
}

void GameRoot::ShowUnreadableSaveMessage() {
    // At the start the save's language is not known yet; after a cloud download the game's own is in effect.
    if (!loadComplete)
        SetNativeLanguage();
    UISystem->OpenUI<PopupMessage>(this, [](const Ref<PopupMessage>& popup) {
        popup->GetNode().order = ::Loading::AboveCurtainOrder;
        popup->Show(Tr(UserDataSystem::NoticeTitle), Tr("str_save_unreadable"), PopupMessage::Type::ONE_BTN,
                    &KestovanNative::Exit, {}, "str_button_quit", "str_button_cancel", false);
        popup->HideCloseButton();
    });
}

bool GameRoot::ForceUpdateByAppVersion() const {
    const std::optional<int> build = ParseInt(Split(GameVersion(), '.').back());
    return build && *build < DefineValue("force_update_version");
}

void GameRoot::ShowUpdateMessage() {
    // The save file is not read by a version that is too old, so the player's own language is unknown.
    SetNativeLanguage();
    UISystem->OpenUI<PopupMessage>(this, [](const Ref<PopupMessage>& popup) {
        const auto openStore = [] {
            Device& device = Engine::Current().GetDevice();
            device.OpenLink(device.Setting("store_url"));
        };
        popup->GetNode().order = ::Loading::AboveCurtainOrder;
        popup->Show(Tr("str_title_update"), Tr("str_context_update"), PopupMessage::Type::ONE_BTN, openStore, {},
                    "str_button_update", "str_button_cancel", false);
        popup->HideCloseButton();
    });
}

void GameRoot::InitSystems() {
    const auto stage = UserData->CurMode->StageData;
    const bool isNewPlayer = stage->FacilityState.empty() && stage->StageIdx == 1;
    if (isNewPlayer) {
        InGameSystem->NextGameStage(true);
        SetNativeLanguage();
    } else {
        BuffSystem->Create();
        QuestSystem->Create();
    }

    PluginSystem->InitMax();
    EventSystem->Init();
    FlyADSystem->Init();
    BoostSystem->Init();
    if (isNewPlayer)
        ShopSystem->CreateData();
    ShopSystem->Init();
    HireSystem->Init();
    QuestSystem->Init();
    ExchangeSystem->Init();
    ReviseHireSystem->Init();
    FeverSystem->Create();
    if (!isNewPlayer)
        GameNotification->Create();

    OutGameSystem->Init();
    TimerSystem->Init();
}

void GameRoot::EnterFirstGameType() {
    const bool isInFirstStage = UserData->CurMode->StageData->StageIdx == 1 &&
                                TutorialSystem->IsClearTuto(TutorialSystem::Tutorial_FirstStage) &&
                                !UserData->mainData->StageClearFlag.Get();
    // The island builds the list itself, and a launch straight into a stage passes it by.
    if (isInFirstStage)
        OutGameSystem->lumpetInventoryManager.InitWithBonus();
    ChangeGameType(isInFirstStage ? GameType::Main : GameType::OutGame, false, [this, isInFirstStage] {
        AchievementSystem->Init();
        if (isInFirstStage)
            AchievementSystem->ResetForIngame();
        Launch::Current().firstSceneEntered = true;
    });
}

void GameRoot::SetNativeLanguage() {
    const std::string code = KestovanNative::getLocaleCode();
    UserData->Language = ParseEnum<Config::Language>(code).value_or(Config::Language::en);
    LocalizeString::RefreshAll();
}

void GameRoot::ApplyOptions() {
    SoundPlayer::Instance()->BgmSwitch(UserData->Bgm);
    SoundPlayer::Instance()->EffectSwitch(UserData->Effect);
    ProjectUtility::SlowGraphic(UserData->SlowGraphic);
    LocalizeString::RefreshAll();
}
