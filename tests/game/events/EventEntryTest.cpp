#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventOfflineReward.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityRoulette.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/UserDataMode.h"
#include "support/GameTest.h"

namespace {

EventData& Record() {
    return *UserData().CurEventData->EventData;
}

void Enter(GameType type) {
    GameRoot::Instance().InGameSystem->ChangeInGameMode(type);
}

} // namespace

// The game's own schedule: the fair of row 1 runs at the start, and row 2 is the next.
using EventEntryTest = GameTest;

TEST_F(EventEntryTest, ARecordOfAnEndedEventIsPaidOutBeforeANewStageIsMade) {
    Play("include setup/event.play\n to-event end\n to-event start\n expect event-started == 2");
    // The first fair's record was never settled: it had reached two levels.
    Record().SetEventIdx(1);
    Record().QuestLevel.Set(2);
    Play("remember gems gems\n remember material material");

    Enter(GameType::Event);
    Play("wait 1\n expect on-island\n expect gems == $gems + 10\n expect material == $material + 40\n"
         "expect event-record == 0\n expect event-unshown == 2");

    // The next tap goes in, onto a stage of the running fair.
    Enter(GameType::Event);
    Play("until stage-playable within 20\n expect event-record == 2\n expect event-level == 0");
}

TEST_F(EventEntryTest, LeavingAMainStageForTheEventStartsItsTimeAway) {
    Play("stage 7\n until stage-playable");
    MainData().LastLoginTime = TimeSystem::GetCurTime().AddHours(-5);
    Enter(GameType::Event);
    Play("until stage-playable within 20");
    EXPECT_LT((TimeSystem::GetCurTime() - MainData().LastLoginTime).TotalSeconds(), 60);
}

TEST_F(EventEntryTest, TimeAwayIsPaidInRouletteCoinsOnceWhateverTheAbsences) {
    Play("include setup/event.play\n skip-tutorials");
    // A machine that needs no managers to work by itself, making 5 coins every 2 s.
    Kestovan::Tables::Instance()->set.Replace(
        "EventGacha", "level,value,upgrade_cost,time,auto_manager_buff_value,gacha_cost,gacha_cost_increment,"
                      "random_idx,gacha_mana_cost,gold_random_idx\n1,5,100,2,0,100,1100,1,30,2");
    Play("tap eventBtn\n tap PopupEventEnter/enterBtn\n until stage-playable within 20\n wait 1");
    const auto roulette = RunningStage()->FAcilityRoulette();
    const BigInt first = PopupEventOfflineReward::Earnings(roulette->ObjectValue, roulette->GetTotalProductTime(), 600);
    const BigInt second =
        PopupEventOfflineReward::Earnings(roulette->ObjectValue, roulette->GetTotalProductTime(), 900);
    ASSERT_GT(first, 0);
    Play("remember coins roulette-coins\n away 600\n until PopupEventOfflineReward");
    Play("away 900\n wait 1");
    EXPECT_EQ(Screens().GetUI<PopupEventOfflineReward>()->EarnCoin(), first + second);

    Play("tap PopupEventOfflineReward/GetReward_btn\n gone PopupEventOfflineReward\n wait 2");
    Play("expect roulette-coins >= $coins + " + (first + second).ToString());
    // Closed again, it has nothing left to pay; the machine's own runs go on meanwhile.
    const auto coins = [] { return UserData().CurEventData->EventData->RouletteData->RouletteCoin.Get(); };
    const BigInt paid = coins();
    const Ref<PopupEventOfflineReward> popup = Screens().GetUI<PopupEventOfflineReward>();
    EXPECT_EQ(popup->EarnCoin(), 0);
    popup->Hide();
    Play("wait 2");
    EXPECT_LT(coins() - paid, first + second);
}
