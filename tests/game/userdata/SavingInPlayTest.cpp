// The user data in a running game, where a stage and the adverts answer it.

#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/Tables.h"
#include "game/userdata/SaveJson.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/save/SaveReader.h"
#include "support/GameTest.h"

namespace {

// Runs against a whole game, where a stage owns the walkers while it plays. What the user data
// would save must therefore be right before, during and after the stage takes them over.
class SavingInPlay : public GameTest {
protected:
    // Reads the bytes the user data would save at this moment, not a file. The result is JSON
    // text, so a saved string keeps its quotes: a value of 7 reads as "7" with them.
    static std::string Saved(const std::string& pointer) { return SaveJson::Field(UserData().GetSaveBytes(), pointer); }

    /// Starts to load the stage with one walker of that kind saved on its first floor.
    void EnterWithWalker(int lumpetIdx) {
        Play("island 1");
        MainData().InGameLumpetDatas = {{.lumpetIdx = lumpetIdx, .targetMainIdx = 120, .deltaTime = 0.1f, .value = 7}};
        // The mode changes only after the row is in place, so that the loading stage finds the
        // walker there.
        GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Main);
    }
};

TEST_F(SavingInPlay, WalkersAreLeftOutOnlyByAStageThatHasRestoredThemAndHasNone) {
    EnterWithWalker(1);
    // Each frame is checked before its step, so frame 0 covers the moment right after the mode
    // change. A save made from the stage's own walkers while it still loads would lose the row.
    for (int frame = 0; frame < 30; ++frame) {
        const auto save = DecodeSave(UserData().GetSaveBytes());
        ASSERT_EQ(save->progress.mainData->InGameLumpetDatas.size(), 1U) << frame;
        session.Step();
    }
    Play("until stage-playable");
    EXPECT_EQ(Saved("/ingamelumpets/0/value"), R"("7")");

    Play("automate 1000\n until walkers == 0 within 120");
    EXPECT_EQ(Saved("/ingamelumpets"), "");
}

TEST_F(SavingInPlay, AnEventStageNeverTakesTheMainStagesWalkersOutOfTheFile) {
    Play("stage 2");
    // A main stage's rows stand in for the event's.
    Kestovan::Tables::Instance()->set.Replace("EventDate", "idx,stage_idx\n7,3");
    // With no automation rows every facility works by itself, so walkers come out without taps.
    Kestovan::Tables::Instance()->set.Replace("EventAuto", "type,level,auto_manager_buff_value");
    // Event 7 is the row put in above, which leads to stage 3. The tables have to be replaced
    // before the mode changes.
    GameRoot::Instance().EventSystem->CurOpenedEventIdx.Set(7);
    GameRoot::Instance().EventSystem->CurStartedEventIdx.Set(7);
    GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Event);
    // Written to the main data while the event is the current mode, so a save that took walkers
    // from the current mode alone would drop this row.
    MainData().InGameLumpetDatas = {{.lumpetIdx = 1, .value = 7}};
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_EQ(Saved("/ingamelumpets/0/value"), R"("7")") << frame;
        session.Step();
    }
    // The event's own walkers go under /eventdata, beside the main stage's row and not in its
    // place.
    Play("until stage-playable\n until walkers > 0");
    EXPECT_EQ(Saved("/ingamelumpets/0/value"), R"("7")");
    EXPECT_THAT(Saved("/eventdata/ingamelumpets"), testing::StartsWith("[{"));
}

TEST_F(SavingInPlay, AWalkerWhoseKindHasLeftTheTableStillDeliversItsMoney) {
    EnterWithWalker(404404);
    // The walker carries 7, and automation may earn more meanwhile, so the sum is only held to at
    // least 7.
    Play("until stage-playable\n expect carried == 7\n automate 1000\n until walkers == 0 within 120\n"
         "expect stored-money + money >= 7");
}

TEST_F(SavingInPlay, EveryFewStageEntriesAndPassClaimsBringAnAdvert) {
    // Pairs each counting method with the define that says how many counts bring its advert.
    const struct {
        void (UserDataSystem::*count)();
        const char* every;
    } placements[] = {{&UserDataSystem::AddInGameCnt, "interstitial_ingame_count"},
                      {&UserDataSystem::AddEventPassCnt, "interstitial_event_reward_count"}};
    Play("stage 2");
    UserData().AddInGameCnt();
    EXPECT_EQ(UserData().GotoInGameCnt, 0);
    // Entries count from the quest system's first advert stage, which the table only gives it at start.
    int& firstAdvertStage = GameRoot::Instance().QuestSystem->interstitial_appear_stage;
    // The reference writes straight into the quest system. The exchange lowers the threshold to
    // the stage being played, 2, and keeps the table's value to put back.
    const int tableStage = std::exchange(firstAdvertStage, 2);
    UserData().AddInGameCnt();
    // Reads the count and clears it in one step.
    EXPECT_EQ(std::exchange(UserData().GotoInGameCnt, 0), 1);
    firstAdvertStage = tableStage;

    Play(fmt::format("stage {}", DefineValue("interstitial_appear_stage")));
    UserData().GotoInGameCnt = 0;
    for (const auto& [count, every] : placements) {
        // With 3 as the define, counts 1 and 2 must show nothing, and the third call brings the
        // advert.
        Kestovan::Tables::Instance()->set.SetDefine(every, 3);
        for (int counted = 1; counted < 3; ++counted)
            (UserData().*count)();
        Play("wait 1\n expect hidden StandInAdvert");
        (UserData().*count)();
        Play("until StandInAdvert\n include setup/close-advert.play");
    }
    // Each advert has set its own counter back to zero.
    EXPECT_EQ(UserData().GotoInGameCnt + UserData().EventPassCnt, 0);
}

} // namespace
