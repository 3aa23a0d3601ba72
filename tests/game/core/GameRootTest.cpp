/*
 * Runs the whole game on a stepped clock and checks the systems that hang off `GameRoot`: login
 * stamps, ticks, countdowns, the loading curtain, scene and music changes, costs, reward looks and
 * feature opening. A test first brings the game to a state with a `Play` script or `Launch`, then
 * calls a system directly and steps the session so that time-driven work can run. Expected values
 * depend on how much time has been stepped so far, so waits and calls can't be reordered freely.
 * User data and tables are shared by the systems within a test, which is why some tests put back
 * what they changed.
 */
#include "game/core/GameRoot.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/GameStart.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SceneSystem.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/skills/BoostSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/effects/ExitEffects.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/EffectSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/StageData.h"
#include "support/GameTest.h"

namespace {

using Config::ContentsOpenType;
using Config::CurrencyID;
using Config::RewardType;

class GameRootTest : public GameTest {
protected:
    // Goes through the quit dialog instead of ending the session outright, so the game's own
    // leaving code runs before the kill. The user data is still read after this returns.
    void QuitByTheBackKey() { Play("back\n tap PopupMessage/YesBtn\n until exited\n kill"); }
};

TEST_F(GameRootTest, LeavingStampsTheLastLoginOnAStageAndLeavesItAloneOnTheIsland) {
    Play("stage 2\n wait 5");
    const DateTime played = TimeSystem::GetCurTime();
    // The stamp is taken on the way into the pause: it equals the time read just before, without
    // the second spent away.
    session.Pause(1);
    EXPECT_EQ(CurMode().LastLoginTime, played);
    QuitByTheBackKey();
    // Kept for the second half, where the island must leave this exact value in place.
    const DateTime left = CurMode().LastLoginTime;
    EXPECT_GT(left, played);

    Play("wait 5");
    ASSERT_EQ(GameRoot::Instance().CurGameType(), GameType::OutGame);
    // Neither a ten-minute pause nor a quit on the island may move the stamp left by the stage, or
    // the time away from that stage would be cut short.
    session.Pause(600);
    QuitByTheBackKey();
    EXPECT_EQ(CurMode().LastLoginTime, left);
}

TEST_F(GameRootTest, APauseWhileTheStageLoadsKeepsTheAbsenceForItsOffer) {
    // The relaunch comes after 900 s away, which is the 15 minutes the offer has to name at the
    // end.
    Play("stage 2\n relaunch 900\n wait 1");
    // Starts the stage loading, and the script pauses for one second before it can be played. If
    // that short pause stamped the login time, the offer would count from it and the 15 minutes
    // would be lost.
    GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Main);
    Play(R"(pause 1
            until PopupOfflineReward
            expect text OfflineTimeText contains "15m")");
}

TEST_F(GameRootTest, TheTickComesOnceASecondOfGameTimeAndAtMostOnceAFrame) {
    Launch();
    // The boost's remaining time shows each tick: it is marked here, and only a tick takes the mark away.
    Reactive<int>& remaining = GameRoot::Instance().BoostSystem->RemainBoostTime;
    // Marks the value before each frame and looks at it after that single frame, so a frame adds
    // one to the count at most, however many ticks it might have held.
    const auto ticksIn = [&](int frames, float seconds) {
        constexpr int Mark = 12345;
        int ticks = 0;
        for (int i = 0; i < frames; ++i) {
            remaining.Set(Mark);
            session.Step(seconds);
            ticks += remaining.Get() != Mark;
        }
        return ticks;
    };
    // 35 frames of 0.3 s make 10.5 s of game time, hence ten whole ticks and a remainder that is
    // carried on.
    EXPECT_EQ(ticksIn(35, 0.3f), 10);
    // A single long frame brings no tick of its own. Its three seconds are owed, and the next line
    // sees them paid out one a frame: three ticks in ten frames that together last only 0.1 s.
    EXPECT_EQ(ticksIn(1, 3), 0);
    EXPECT_EQ(ticksIn(10, 0.01f), 3);
    // At scale 0 the ten frames pass five seconds of real time but no game time, so nothing comes
    // due.
    Time::SetScale(0);
    EXPECT_EQ(ticksIn(10, 0.5f), 0);
}

TEST_F(GameRootTest, ACountdownGivesEveryPositiveValueAndThenCompletes) {
    Launch();
    // Declared outside the loop so that it outlives the countdowns bound to it.
    const Lifetime watching;
    // Three seconds give 3, 2 and 1, and zero itself is not reported. Half a second gives its one
    // value, and a length of zero gives none yet still completes.
    const std::pair<float, std::vector<float>> cases[] = {{3, {3, 2, 1}}, {0.5f, {0.5f}}, {0, {}}};
    for (const auto& [seconds, expected] : cases) {
        std::vector<float> seen;
        int completions = 0;
        TimeSystem::CreateCountDownObservable(
            watching, seconds, [&](float left) { seen.push_back(left); }, [&] { ++completions; });
        // One second for each expected value and a little over, so a start of 3 waits 3.1 s. The
        // callbacks hold references to `seen` and `completions`, so the countdown has to finish
        // before this pass of the loop ends.
        session.Wait(Count(expected) + 0.1);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(GameRootTest, TheCurtainHoldsASecondAndFadesUnlessItIsShownAgain) {
    Play("stage 2");
    Loading& curtain = *GameRoot::Instance().Loading;
    const Node& group = *curtain.GetNode().Find("group");
    // The argument chooses the look: with true the curtain covers the full screen, with false it
    // shows the spinner and leaves `FullScreen` hidden.
    curtain.Show(true);
    curtain.Hide(false);
    session.Wait(0.5);
    EXPECT_EQ(group.Opacity(), 1);
    // 1.5 s after `Hide` the curtain is half a second into its fade, and its opacity is down to
    // one half.
    session.Wait(1);
    EXPECT_NEAR(group.Opacity(), 0.5f, 0.02f);

    // Shown again in the middle of the fade. The earlier `Hide` has to be dropped, or the curtain
    // would vanish during the three seconds that follow.
    curtain.Show(false);
    Play("wait 3\n expect shown Loading/Spinner\n expect hidden Loading/FullScreen");
    curtain.Hide(false);
    session.Wait(3.1);
    EXPECT_FALSE(curtain.IsActive());
}

TEST_F(GameRootTest, TheCurtainTakesAnOpenedEventsArtworkOnce) {
    Launch();
    const GameRoot& root = GameRoot::Instance();
    // An empty node is enough for the artwork, since the test counts children and nothing else.
    // The table row below ties it to stage 10001.
    Assets::AddTemplate("Bunting", "<Node/>");
    Kestovan::Tables::Instance()->set.Replace("EventStage", "idx,loading_icon\n10001,Bunting");
    root.EventSystem->CurOpendStage = 10001;
    // The number serves both as the opened event and as the expected child count: no event gives
    // no child, event 1 gives one, and asking a second time must not add another.
    for (const int opened : {0, 1, 1}) {
        root.EventSystem->CurOpenedEventIdx.Set(opened);
        root.Loading->InitEventSprite();
        session.Wait(0.1);
        EXPECT_EQ(root.Loading->GetNode().Find("eventSpriteRoot")->ChildCount(), opened);
    }
    root.EventSystem->CurOpenedEventIdx.Set(0);
}

TEST_F(GameRootTest, AGameTypeBringsItsSceneAndMusicAndTheEffectsGoASecondLater) {
    // Past the clearing that follows the start's own scene.
    Play("wait 2");
    const GameRoot& root = GameRoot::Instance();
    // The argument is there for its type alone; generic lambdas can deduce it, and the
    // default-built value is not used.
    const auto hasScene = [](auto component) {
        return static_cast<bool>(Engine::Current().Scene().GetComponentInChildren<decltype(component)>());
    };
    const auto isFirstScene = [&] { return hasScene(GameStart()); };
    const auto isIsland = [&] { return hasScene(OutGameIsland()); };
    const std::tuple<GameType, std::function<bool()>, const char*> cases[] = {
        {GameType::None, isFirstScene, "bgm"},
        {GameType::OutGame, isIsland, "bgm_island"},
    };
    for (const auto& [type, isShown, music] : cases) {
        SCOPED_TRACE(music);
        // Started anew for each scene change, because the previous pass ended with the effect
        // cleared.
        root.EffectSystem->Play<GetGoldEffect>({});
        session.Wait(0.1);
        ASSERT_TRUE(root.EffectSystem->Get<GetGoldEffect>());

        bool loaded = false;
        root.SceneSystem->ChangeScene(type, [&] { loaded = true; });
        // The music changes within the call, while the scene may still be loading.
        EXPECT_EQ(SoundPlayer::Instance()->CurrentBGM(), music);
        ASSERT_TRUE(session.WaitUntil([&] { return loaded; }, 5));
        EXPECT_TRUE(isShown());
        // The clearing is timed from the end of loading: the effect is still there 0.9 s later and
        // gone at 1.1 s.
        session.Wait(0.9);
        EXPECT_TRUE(root.EffectSystem->Get<GetGoldEffect>());
        session.Wait(0.2);
        EXPECT_FALSE(root.EffectSystem->Get<GetGoldEffect>());
    }

    // The tower is not a scene.
    bool called = false;
    // For this type the callback doesn't run, and the island keeps its scene and its music.
    root.SceneSystem->ChangeScene(GameType::MiniGame, [&] { called = true; });
    session.Wait(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(SoundPlayer::Instance()->CurrentBGM(), "bgm_island");
    EXPECT_TRUE(isIsland());

    SceneSystem nothingLoaded;
    // With no scene to unload, the callback must come within the call itself, as no frame is
    // stepped before the check. Otherwise whoever waits for it would never go on.
    nothingLoaded.UnLoadScene([&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(GameRootTest, InterruptedMusicReturnsToThatOfTheSceneThePlayerIsInNow) {
    Launch();
    SoundPlayer::Instance()->PlayBGM("bgm_fever");
    Play("stage 2");
    // The interruption began before the stage was entered. Recovery has to choose by the current
    // scene, not by what was playing when `bgm_fever` cut in.
    SoundPlayer::Instance()->RecoveryBGM();
    Play(R"(expect music == "bgm")");
}

TEST_F(GameRootTest, ACostIsTestedAgainstTheBalanceThatPaysIt) {
    Launch();
    const std::pair<int, int> goods[] = {
        {RewardType::Currency, CurrencyID::Money},
        {RewardType::Currency, CurrencyID::Material},
        {RewardType::Currency, CurrencyID::Cash},
        {RewardType::Currency, CurrencyID::KorvatCoin},
        {RewardType::Currency, CurrencyID::KorvatRice},
        {RewardType::Currency, CurrencyID::TowerCoin},
        {RewardType::Currency, CurrencyID::EventMoney},
        {RewardType::Currency, CurrencyID::EventMaterial},
        {RewardType::Currency, CurrencyID::EventKorvatRice},
        {RewardType::Currency, CurrencyID::GachaCoin},
        {RewardType::Currency, CurrencyID::StoreMoney},
        {RewardType::Item, Config::ItemType::SilverTicket},
    };
    constexpr int Fortune = 1'000'000;
    // The roulette's coins live in the event's set, and the main set has a roulette record of its own to mislead.
    const auto roulette = [](int coins) {
        return std::make_shared<RouletteData>(std::make_shared<FacilityData>(Config::RouletteIdx, true), 0, coins, 0);
    };
    // The event's roulette starts empty while the main set's holds a fortune, so a check that
    // reads the main record passes too early and fails the first expectation.
    UserData().CurEventData->EventData->RouletteData = roulette(0);
    MainData().EventData->RouletteData = roulette(Fortune);
    // Both data modes are tried because the balance that is charged may depend on the active set.
    for (const DataState state : {DataState::Main, DataState::Event}) {
        UserData().ChangeDataMode(state);
        for (const auto& [type, idx] : goods) {
            SCOPED_TRACE(fmt::format("type {} index {} in set {}", type, idx, static_cast<int>(state)));
            // Refused before the grant, accepted after it and refused again once it is taken back:
            // that holds only if the check reads the same balance that `SetReward` changes. The
            // negative reward also restores the balance for the passes that follow.
            EXPECT_FALSE(ProjectUtility::CheckCost(type, idx, Fortune));
            UserData().SetReward(type, idx, Fortune);
            EXPECT_TRUE(ProjectUtility::CheckCost(type, idx, Fortune));
            UserData().SetReward(type, idx, -Fortune);
            EXPECT_FALSE(ProjectUtility::CheckCost(type, idx, Fortune));
        }
    }
    UserData().ChangeDataMode(DataState::Main);
}

TEST_F(GameRootTest, ARewardIsShownByTheIconAndTheNameOfItsKind) {
    Launch();
    // Dolls pad their index to three digits and capsules to two, so 7 becomes `Toy_007` and 2
    // becomes `02`. Managers and cards share one icon whatever the index. A kind or index without
    // an icon has an empty key.
    const std::tuple<int, int, std::string_view> icons[] = {
        {RewardType::StageClearDoll, 7, "Toy/Toy_007"},
        {RewardType::MiniGameGacha, 2, "Dynamic/Dynamic_Icon_Capsule_02"},
        {RewardType::Manager, 0, "Dynamic/Dynamic_Icon_Card"},
        {RewardType::Card, 5, "Dynamic/Dynamic_Icon_Card"},
        {RewardType::MiniGameTicket, 1, "Dynamic/Dynamic_Icon_TowerTicket"},
        {RewardType::MiniGameTicket, 2, ""},
        {RewardType::Lumpet, 1, ""},
    };
    for (const auto& [type, idx, key] : icons) {
        const Sprite icon = ProjectUtility::GetRewardIconImg(type, idx);
        // A missing icon is a sprite that tests false, and it is compared as an empty key.
        EXPECT_EQ(icon ? icon.Key() : "", key) << type << " " << idx;
    }

    // Icons and names don't cover the same kinds: a lumpet has a name but no icon, a card an icon
    // but no name.
    const std::tuple<int, int, std::string> names[] = {
        {RewardType::Lumpet, 1, Tr("str_lumpet_name_pip")},
        {RewardType::MiniGameTicket, 1, Tr("str_lumpet_tower_ticket")},
        {RewardType::MiniGameGacha, 2, Tr("str_name_item_capsule2")},
        {RewardType::MiniGameGacha, 3, ""},
        {RewardType::Card, 1, ""},
    };
    for (const auto& [type, idx, name] : names)
        EXPECT_EQ(ProjectUtility::GetRewardString(type, idx), name) << type << " " << idx;
}

TEST_F(GameRootTest, AFeatureOpensWithItsStageOrWithItsQuestOnThatStage) {
    const auto isOpen = &ProjectUtility::ContentsOpenCheck;
    Play("stage 1");
    EXPECT_FALSE(isOpen(ContentsOpenType::booster));

    Play("stage 2");
    EXPECT_TRUE(isOpen(ContentsOpenType::booster));
    const auto first = std::make_shared<QuestData>(1);
    // Quest 2 stands ahead of quest 1 in the list, so the quest has to be looked up and not taken
    // from the front.
    CurMode().QuestData = {std::make_shared<QuestData>(2, "0", true), first};
    EXPECT_FALSE(isOpen(ContentsOpenType::manager));
    // The list shares this object, so the change reaches the user data at once.
    first->ReceviedReward = true;
    EXPECT_TRUE(isOpen(ContentsOpenType::manager));

    first->ReceviedReward = false;
    // Past the stage of the quest, the stage alone is enough: the reward is unclaimed again and
    // the feature stays open.
    CurMode().StageData->StageIdx = 3;
    EXPECT_TRUE(isOpen(ContentsOpenType::manager));
    EXPECT_FALSE(isOpen(ContentsOpenType::event_open));
}

} // namespace
