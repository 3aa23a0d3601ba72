/*
 * Follows the player from one stage to another: on to the next, by a jump, through the city list,
 * into an event and back, and after time away. The tests call InGameSystem directly or run play
 * scripts, then look at the data of the mode in force through CurMode(), which changes with the
 * mode. Since a change of stage reloads the scene, they wait for the stage to be playable before
 * they go on.
 */
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/stage/Absence.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"
#include "support/GameTest.h"

namespace {

class StageFlowTest : public GameTest {
protected:
    static InGameSystem& Flow() { return *GameRoot::Instance().InGameSystem; }
};

TEST_F(StageFlowTest, TheNextStageStartsFromNothingAndThatIsNotSpending) {
    Play("stage 2\n floors 3\n send 2\n grant 1 1 500\n grant 1 9999 70\n wait 1");
    std::vector<bool> excused;
    const Lifetime watch;
    // Notes, at each change of the money, whether the flow says it is emptying the purse.
    // Listeners that count spending can tell the two apart only if the flag is up at the moment of
    // the change.
    CurMode().Money.OnChange(watch, [&](const BigInt&) { excused.push_back(Flow().IsEmptyingPurse()); });

    Flow().NextGameStage();

    EXPECT_FALSE(Flow().CurInGame);
    // One change, and it was excused; the flag is down again once the call returns, so later
    // spending counts as usual.
    EXPECT_EQ(excused, std::vector{true});
    EXPECT_FALSE(Flow().IsEmptyingPurse());
    Play("expect stage-idx == 3\n expect money + stored-money == 0\n relaunch\n expect stage-idx == 3");
    EXPECT_TRUE(CurMode().InGameLumpetDatas.empty());
    std::vector<int> built;
    for (const auto& [idx, facility] : CurMode().StageData->FacilityState)
        if (facility->IsOpend)
            built.push_back(idx);
    std::ranges::sort(built);
    // The new stage has the entrance 100, the exit 200 and the first floor 1000, and nothing of
    // the three floors built before.
    EXPECT_EQ(built, (std::vector{100, 200, 1000}));
}

TEST_F(StageFlowTest, EntryOffersWaitForTheOfflineEarningsAndComeOnceARun) {
    Play(R"(stage 5
            offers 5
            relaunch 300
            stage 5
            until PopupOfflineReward
            wait 1
            expect popups == 1
            tap collectBtn
            gone PopupOfflineReward
            until popups == 1)");
    EXPECT_TRUE(Flow().isPackageShowed);
    // Closing one offer may bring up the next, so this goes on until none is open.
    while (Screens().GetOpenPopupCount() > 0)
        Play("wait 1\n back\n wait 1");

    // Leaving the stage and entering it again within the same run brings no offers, as
    // isPackageShowed is already set.
    GameRoot::Instance().ChangeGameType(GameType::OutGame);
    Play("wait 1\n stage 5\n wait 1\n expect popups == 0");
}

// The minimum itself pays nothing, while one second more pays in full, counted from zero and not
// from the minimum. At the maximum the pay stops growing and the absence counts as capped, but its
// seconds still tell the real time away.
TEST_F(StageFlowTest, TimeAwayCountsOnlyPastTheMinimumAndIsCappedFromTheMaximum) {
    Play("stage 2");
    const int least = DefineValue("offline_bonus_min_time");
    const int most = DefineValue("offline_bonus_max_time");
    const struct {
        int away;
        int paid;
        bool capped;
    } cases[] = {
        {least, 0, false},  {least + 1, least + 1, false}, {most - 1, most - 1, false},
        {most, most, true}, {most * 3, most, true},
    };
    for (const auto& [away, paid, capped] : cases) {
        CurMode().LastLoginTime = TimeSystem::GetCurTime() - TimeSpan::FromSeconds(away);
        const auto absence = Absence::Measure();
        EXPECT_EQ(absence ? absence->paidSeconds : 0, paid) << away;
        EXPECT_EQ(absence && absence->IsCapped(), capped) << away;
        if (absence)
            EXPECT_EQ(absence->seconds, away);
    }
}

TEST_F(StageFlowTest, ACityChosenFromARunningStageReloadsIt) {
    Play(R"(stage 2
            city-list
            tap PopupStageSelect/stageBtn
            tap subPopupBtn
            expect not stage-playable
            until stage-playable
            expect city == 3)");
}

// The report must name stage 2, which was left, though stage 4 is already current when the file is
// read.
TEST_F(StageFlowTest, AJumpRestartsTheSceneAndReportsTheStageThatWasLeft) {
    Play("stage 2\n grant 1 1 500");
    Flow().GoToGameStage(4);
    Play(R"(until stage-playable
            expect stage-idx == 4
            expect money == 0
            expect file services/analytics.jsonl contains "\"stage\":2,\"questcount\":0")");
}

TEST_F(StageFlowTest, AnEventKeepsItsOwnStageAndLeavesTheMainOneAlone) {
    Play("stage 2\n grant 1 1 500");
    const GameRoot& root = GameRoot::Instance();
    // A main stage's rows stand in for the event's.
    Kestovan::Tables::Instance()->set.Replace("EventDate", "idx,stage_idx\n7,3");
    root.EventSystem->CurOpenedEventIdx.Set(7);
    root.EventSystem->CurStartedEventIdx.Set(7);
    const auto enter = [&](GameType type) {
        // CurMode() means the event's data after entering the event and the main data after
        // entering Main, so the same checks read two separate purses.
        Flow().ChangeInGameMode(type);
        Play("until stage-playable");
    };

    enter(GameType::Event);
    EXPECT_EQ(CurMode().StageData->StageIdx, 3);
    EXPECT_TRUE(CurMode().FindLumpet(DefineValue("event_lumpet_1")));
    Play("expect money == 0\n grant 1 101 70");
    enter(GameType::Main);
    Play("expect money == 500");
    enter(GameType::Event);
    Play("expect money == 70");
    // The event was entered twice but joined once.
    EXPECT_EQ(UserData().GetRecordCount(Config::RecordCountKeys::EventJoinCnt), 1);

    enter(GameType::Main);
    // Called from the main stage, so CurMode() is the main data here and shows that only the
    // event's Lumpets were cleared.
    Flow().ClearEventStage();
    EXPECT_TRUE(UserData().CurEventData->LumpetData.empty());
    EXPECT_FALSE(CurMode().LumpetData.empty());
}

} // namespace
