/*
 * Drives a running game with short scripts, then checks the island through live models, user data
 * and scene nodes: what monuments produce and pay, upgrades, adverts, citizens, talks and the way
 * to and from a stage. Each test first plays a script or launches the game, because the helpers
 * reach straight into GameRoot's systems. Time passes either through the script's waits and
 * absences or by moving a monument's start time back. Many checks set user data by hand and then
 * trigger the load, arrival or update that has to take it up.
 */
#include "engine/Engine.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/island/CeoHouseModel.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGamePlayer.h"
#include "game/island/screens/ConversationPopups.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/quests/HistoryUnlock.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/IslandTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"
#include "support/GameTest.h"

namespace {

// The scripts write this id out as 9999, since their text can't refer to the constant.
constexpr int House = MonumentModel::ceoHouseID;

class IslandTest : public GameTest {
protected:
    static OutGameSystem& System() { return *GameRoot::Instance().OutGameSystem; }
    // The result is dereferenced unchecked, so the id must belong to a model the manager already
    // holds.
    static MonumentModel& Monument(int id) { return *Monuments().GetMonumentModel(id); }

    /// Gives it round figures, and a period that started that many seconds ago.
    static MonumentModel& Producing(int id, int reward, int period, int cap, double secondsAgo = 0) {
        // Overwriting the calculated figures keeps the expected sums independent of the balance
        // tables. The model must already have its data record, as the pile and the start time are
        // written through it.
        MonumentModel& model = Monument(id);
        model.calcRewardValue = reward;
        model.calcProduceTime = period;
        model.calcRewardMaxValue = cap;
        model.data->curReward = 0;
        // A negative secondsAgo puts the start in the future: -500 gives a period that begins in
        // 500 seconds.
        model.data->startTime = TimeSystem::GetCurTime().AddSeconds(-secondsAgo);
        return model;
    }
    static double SecondsIntoPeriod(const MonumentModel& model) {
        return (TimeSystem::GetCurTime() - model.data->startTime).TotalSeconds();
    }
};

TEST_F(IslandTest, WholePeriodsAreCreditedUpToTheCapAndTheRestIsDropped) {
    Play("island");
    const struct {
        double elapsed;
        int reward;
        // A period must be exceeded, not just reached: 60 seconds pay nothing, 61 pay 10 and
        // restart the period at 0, losing the odd second. 179 seconds hold two whole periods, so
        // 20 is paid and 59 seconds are dropped. 1000 seconds would earn 160 but stop at the cap
        // of 100. A start in the future is left alone.
        double intoPeriod;
    } cases[] = {{59, 0, 59}, {60, 0, 60}, {61, 10, 0}, {179, 20, 0}, {1000, 100, 0}, {-500, 0, -500}};
    for (const auto& [elapsed, reward, intoPeriod] : cases) {
        SCOPED_TRACE(elapsed);
        MonumentModel& model = Producing(1, 10, 60, 100, elapsed);
        model.Update();
        EXPECT_EQ(model.curRewardValue(), reward);
        EXPECT_NEAR(SecondsIntoPeriod(model), intoPeriod, 0.01);
    }
}

TEST_F(IslandTest, CollectingKeepsTheRunningPeriodUnlessThePileWasFull) {
    Play("island");
    const struct {
        int pile;
        int paid;
        // Below the cap of 100 the 29 seconds already run are kept. At the cap the period starts
        // again from 0, and a pile of 250, above the cap, still pays just 100.
        double intoPeriod;
    } cases[] = {{30, 30, 29}, {100, 100, 0}, {250, 100, 0}};
    for (const auto& [pile, paid, intoPeriod] : cases) {
        SCOPED_TRACE(pile);
        // The purse is emptied for each case, so its balance afterwards is the payment alone.
        MainData().KorvatCoin.Set(0);
        MonumentModel& model = Producing(1, 10, 60, 100, 29);
        model.data->curReward = pile;
        model.GetReward();
        EXPECT_EQ(MainData().KorvatCoin.Get(), paid);
        EXPECT_EQ(model.curRewardValue(), 0);
        EXPECT_NEAR(SecondsIntoPeriod(model), intoPeriod, 0.01);
    }
}

TEST_F(IslandTest, CoinRatesAreCutForEachMonumentAndRiceOnlyAtTheEnd) {
    Play("island 3");
    Producing(1, 10, 60, 100);
    Producing(2, 25, 30, 100);
    Producing(3, 170, 60, 1000);
    Producing(House, 10, 60, 100);
    // An event monument pays gems, cards or tickets, which are no island coin.
    MainData().MonumentDic.Set(101, std::make_shared<MonumentData>(101, TimeSystem::GetCurTime(), 1, 0));
    // Producing writes through the model's data, so the record is added and the model initialised
    // first.
    Monument(101).Init(101);
    Producing(101, 600, 60, 1000);
    // Per second, 10/60 and 25/30 are cut to 0 and 170/60 to 2, which gives 2 * 3600. Cutting only
    // the total would give 13800, and counting monument 101 would add 36000. Rice is multiplied
    // out first: 10 * 59 / 60 is 9.83, cut to 9, where cutting the rate first would give 0.
    EXPECT_EQ(ProjectUtility::GetMonumentCoinTimeReward(3600), 2 * 3600);
    EXPECT_EQ(ProjectUtility::GetCeoHouseRiceTimeReward(59), 9);
    // Hours run past 24 without turning into days, and minutes that are zero are left out.
    EXPECT_EQ(ProjectUtility::GetProductionTimeText(25 * 3600 + 30), "25h 30s");
}

TEST_F(IslandTest, TheHouseChangesItsLookAndAsksForNothingAtItsTopLevel) {
    Play("island");
    EXPECT_FALSE(System().CheckCeoHouseUpgrade());
    Play("grant 1 5 1e15\n raise-monument 9999 13");
    EXPECT_TRUE(System().CheckCeoHouseUpgrade());
    // This last level brings the house to its top, so it stops asking although the purse is still
    // full.
    Play("raise-monument 9999 1");
    EXPECT_FALSE(System().CheckCeoHouseUpgrade());
    // The sum stays at 1 after all those raises, so the house's levels are not part of it.
    EXPECT_EQ(Monuments().levelSum.Get(), 1);

    // The picture changes between levels 5 and 6.
    EXPECT_EQ(ProjectUtility::GetCeoHouseSprite(5).Key(), "StageBg/WorldMap_House_01");
    EXPECT_EQ(ProjectUtility::GetCeoHouseSprite(6).Key(), "StageBg/WorldMap_House_02");
}

TEST_F(IslandTest, TheHouseSendsAShortPurseToTheShopAndItsAdvertWaitsForThePopupToClose) {
    Launch();
    // The stage comes from the define, so the advert's condition is met whatever value the table
    // holds.
    Play(fmt::format("island {}", DefineValue("interstitial_appear_stage")));
    // Without the coins the popup offers its disabled button, whose message leads to the shop. The
    // level must still be 1 after that detour.
    Play(R"(tap CeoHouse/tap
            tap PopupCeoHouse/upgradeDisableBtn
            tap PopupMessage/YesBtn
            until PopupShop
            expect monument-level 9999 == 1
            tap PopupShop/closeBtn
            gone PopupShop)");

    // A purse holding exactly the cost is enough. The upgrade makes the advert due, but one second
    // later it must still be hidden, and it may appear once closeBtn has been tapped.
    MainData().KorvatCoin.Set(Monument(House).calcCostValue);
    Play(R"(tap CeoHouse/tap
            tap PopupCeoHouse/upgradeBtn
            wait 1
            expect monument-level 9999 == 2
            expect hidden StandInAdvert
            tap PopupCeoHouse/closeBtn
            until StandInAdvert)");
}

TEST_F(IslandTest, ADayThatBeganOnAStageIsAnnouncedOnTheIsland) {
    Play("island\n stage 2");
    // Nothing may be gettable beforehand, or the check at the end would prove nothing about the
    // new day.
    EXPECT_FALSE(Monuments().CheckMonumentRewardGettable());
    // The day passes while the stage is on screen. The offline reward is collected first, and the
    // message is expected on reaching the island, not at the moment the day changes.
    Play(R"(away 86400
            tap collectBtn
            gone PopupOfflineReward
            wait 2
            tap HUDBottom/OutGameBtn
            until PopupToastmessage
            expect text PopupToastmessage/message == tr str_toast_popup_island_renewal)");
    EXPECT_TRUE(Monuments().CheckMonumentRewardGettable());
}

TEST_F(IslandTest, TheAdvertOfferGoesRoundThoseThatCanGainAndStartsAfreshEachDay) {
    // A target of -1 goes with AdOff, when no monument is on offer.
    const auto expectOffer = [](MonumentAdState state, int target) {
        EXPECT_EQ(UserData().MonumentAdState.Get(), state);
        EXPECT_EQ(UserData().monumentAdTarget.Get(), target);
    };
    Play("island 2");
    expectOffer(MonumentAdState::AdOff, -1);

    Play("island 3\n raise-monument 3 48");
    expectOffer(MonumentAdState::AdOn, 3);
    // This takes monument 3 to its top level, so it can gain no more. The next target, 2, is
    // already named while the offer waits.
    Monument(3).UpgradeAdLevel();
    EXPECT_EQ(Monument(3).level.Get(), Monument(3).tbMonument->max_level);
    expectOffer(MonumentAdState::AdWait, 2);
    Play("away 601\n wait 1");
    expectOffer(MonumentAdState::AdOn, 2);
    // Nobody takes the offer on 2 this time, and it still moves on to 1.
    Play("away 301\n wait 1");
    expectOffer(MonumentAdState::AdOn, 1);

    // Now none can gain: 3 is at its top level, 2 has used up its adverts, and 1 uses its last one
    // in the upgrade below. A day later the counts start again, so 2 is offered, while 3 stays out
    // because of its level.
    UserData().monumentAdCount[2] = System().monumentAd.adMaxCount;
    UserData().monumentAdCount[1] = System().monumentAd.adMaxCount - 1;
    Monument(1).UpgradeAdLevel();
    expectOffer(MonumentAdState::AdOff, -1);
    Play("away 86400\n wait 1");
    expectOffer(MonumentAdState::AdOn, 2);
}

TEST_F(IslandTest, SkippingTheTutorialPartWayLeavesBothBuildingsAtWork) {
    Play("island\n placeholder-house");
    // Read before SetTutorial, so that the period after the skip can be compared with the
    // monument's own.
    const int ownPeriod = Monument(1).calcProduceTime;
    Monument(1).SetTutorial();
    ProjectUtility::InitCeoHouse(true);
    // The sum is 0 only if neither building has produced; the product further down is above 0 only
    // if both have.
    Play("wait 30 10\n expect monument-reward 1 + monument-reward 9999 == 0");

    ProjectUtility::SkipIslandTutorial();
    EXPECT_EQ(Monument(1).calcProduceTime, ownPeriod);
    EXPECT_EQ(Monument(House).calcRewardMaxValue, Monuments().GetCeoHouseModel()->ceoHouseData->reward_max_value);
    Play("expect hidden tutorialCeoHouse\n until monument-reward 1 * monument-reward 9999 > 0");
}

TEST_F(IslandTest, ALoadGivesBackTheMonumentsThatClearedCitiesEarned) {
    Play("island");
    // The histories of both targets are completed up front, so that the difference between the two
    // loads comes from the clear flag alone.
    for (const auto& story : Kestovan::Tables::GetTable<Kestovan::HistoryCondition>()->DataList())
        if (story.unlock_type == static_cast<int>(HistoryUnLockType::StageClear) &&
            (story.unlock_target_idx == 2 || story.unlock_target_idx == 3))
            UserData().AddCompletehistory(story.idx);
    MainData().CityIdx = 3;
    MainData().StageClearFlag.Set(false);

    // With the flag down the current city, 3, is not yet cleared: cities 1 and 2 count, and
    // monument 2 comes back. Raising the flag adds monument 3 at the next load.
    Play("relaunch");
    EXPECT_EQ(MainData().BuildableMonument, std::set{2});
    EXPECT_EQ(MainData().ClearCityIdx.ToVector(), (std::vector{1, 2}));

    MainData().StageClearFlag.Set(true);
    Play("relaunch");
    EXPECT_EQ(MainData().BuildableMonument, (std::set{2, 3}));
}

TEST_F(IslandTest, CitizensKeepToTheOpenSectorsAndComeBack) {
    Play("island");
    const Ref<Node> holder = Find("citizenHolder");
    const Ref<Node> first = holder->Child(0);
    ASSERT_TRUE(first->IsActive());
    float farthest = first->Position().y;
    // The limit of 250 turns keeps the test from hanging if the citizen never goes home; the check
    // for inactivity then fails instead.
    for (int second = 0; second < 250 && first->IsActive(); ++second) {
        farthest = std::max(farthest, first->Position().y);
        session.Wait(1, 0.25f);
    }
    EXPECT_FALSE(first->IsActive());
    // The position is sampled once a turn, so the turning point itself can fall between two
    // samples. The tolerance leaves room for that.
    EXPECT_NEAR(farthest, Find("endSectorPoints[0]")->Position().y, 1.5f);
}

TEST_F(IslandTest, ASectorOpenedOnTheWayLetsTheWalkersGoOn) {
    Play("island");
    const Ref<Node> first = Find("citizenHolder")->Child(0);
    // The walker must still be short of the first end point, or the sector would not be opening on
    // its way.
    ASSERT_LT(first->Position().y, Find("endSectorPoints[0]")->Position().y);
    // The set is changed first and UpdateSector then makes the island take it up. The farthest
    // point must now be the second end point instead of the first.
    MainData().IslandOpenedSector.insert(2);
    System().Island()->UpdateSector();

    float farthest = first->Position().y;
    for (int second = 0; second < 250 && first->IsActive(); ++second) {
        farthest = std::max(farthest, first->Position().y);
        session.Wait(1, 0.25f);
    }
    EXPECT_NEAR(farthest, Find("endSectorPoints[1]")->Position().y, 1.5f);
}

TEST_F(IslandTest, TheSupplyShipCallsFromItsStageUntilThatStageIsWon) {
    Play("island 3");
    const int first = DefineValue("island_supply_open");
    const struct {
        int stage;
        bool cleared;
        // The clear flag hides the ship at the opening stage alone: one stage later it is shown
        // even with the flag up.
        bool calls;
    } cases[] = {{first - 1, false, false}, {first, false, true}, {first, true, false}, {first + 1, true, true}};
    for (const auto& [stage, cleared, calls] : cases) {
        SCOPED_TRACE(fmt::format("stage {}{}", stage, cleared ? ", cleared" : ""));
        MainData().StageData->StageIdx = stage;
        MainData().StageClearFlag.Set(cleared);
        // Run for each case after the stage and flag are set, since it decides from them whether
        // the ship is there.
        System().Island()->ToggleCruise(true, false);
        Play(calls ? "expect shown SupplyShip" : "expect hidden SupplyShip");
    }
}

TEST_F(IslandTest, ConversationsGoALineATapAndThenEndAtEveryTap) {
    Play("island");
    int ended = 0;
    // Copies of this callback share the one counter by reference, so it counts the endings of all
    // the screens below.
    const Callback<> end = [&ended] { ++ended; };
    const auto says = [this](std::string_view where, int line) {
        Play(fmt::format("expect text {} == tr str_story_pip_{}", where, line));
    };

    // Asked again while it speaks, the balloon goes on from where it was.
    System().Player()->ShowSayBalloon(30001, 0, end);
    Play("until OutGameSayBalloon\n poke 540 1500\n wait 0.2");
    System().Player()->ShowSayBalloon(30001, 0, end);
    Play("wait 0.5");
    says("OutGameSayBalloon/text", 2);
    Play("repeat 2 poke 540 1500\n wait 0.2");
    says("OutGameSayBalloon/text", 4);
    EXPECT_EQ(ended, 0);
    Play("repeat 2 poke 540 1500\n wait 0.2");
    EXPECT_EQ(ended, 2);
    System().DestroySayBalloon();
    Play("gone OutGameSayBalloon");

    ended = 0;
    Screens().OpenUI<PopupSingleDialog>(&System(),
                                        [end](const Ref<PopupSingleDialog>& popup) { popup->Init(30001, end); });
    Play("until PopupSingleDialog\n tap PopupSingleDialog/nextBtn");
    says("PopupSingleDialog/dialog", 2);
    Play("tap PopupSingleDialog/skipBtn\n gone PopupSingleDialog");
    EXPECT_EQ(ended, 1);

    // With nothing to say, the popup is gone without a tap and still runs the callback, taking
    // ended from 1 to 2, so whoever waits for the end can go on.
    Screens().OpenUI<PopupOutGameSayBalloon>(
        &System(), [end](const Ref<PopupOutGameSayBalloon>& popup) { popup->Init(0, 0, end); });
    Play("wait 1\n expect hidden PopupOutGameSayBalloon");
    EXPECT_EQ(ended, 2);
}

TEST_F(IslandTest, EveryMonumentAndSectorHasItsPlace) {
    Play("island");
    // A monument added to the tables without an object in the scene fails here, and the message
    // names its id. Sectors are checked the same way.
    for (const auto& model : Monuments().monumentModelList)
        EXPECT_TRUE(System().FindMonumentObject(model->id)) << "monument " << model->id;
    for (const auto& row : Kestovan::Tables::GetTable<Kestovan::IslandSector>()->DataList())
        EXPECT_TRUE(System().Island()->GetSector(row.sector)) << "sector " << row.sector;
}

TEST_F(IslandTest, AVisitLeavesTheQuestsAndTheWalkersAsTheyWere) {
    const auto questProgress = [] {
        std::vector<std::string> values;
        for (const auto& quest : MainData().QuestData)
            values.push_back(quest->QvProperty.Get().ToString());
        return values;
    };
    Play("island 1\n stage 2\n grant 1 1 1e6\n repeat 3 tap panel1000/upgradeBtn\n send 2\n wait 1");
    const auto before = questProgress();
    // At least one quest must have moved, since comparing zeros with zeros would not show that
    // progress survives the visit.
    ASSERT_NE(before, std::vector<std::string>(before.size(), "0"));

    Play("tap HUDBottom/OutGameBtn\n until on-island\n wait 1\n save");
    // The stage is gone while the island is open, so the two walkers are counted in the user data.
    // The way back must then put two on the stage again.
    EXPECT_FALSE(GameRoot::Instance().InGameSystem->CurInGame);
    EXPECT_EQ(Count(MainData().InGameLumpetDatas), 2);

    Play("tap HudOutGameBottom/worldMapBtn\n until stage-playable\n expect walkers == 2");
    EXPECT_EQ(questProgress(), before);
}

TEST_F(IslandTest, ArrivingCountsTheBonusOnTheSlotsThatAreOpenByThen) {
    namespace Bonus = Kestovan::LumpetBasicExtention;
    Play("stage 2");
    const float withFewSlots = Bonus::ValueAdditive().Get();
    // Set directly, so the bonus stays as it was until the arrival counts it again.
    MainData().StageData->StageIdx = 10;
    Play("tap HUDBottom/OutGameBtn\n until on-island");

    const float onArrival = Bonus::ValueAdditive().Get();
    // Counting once more must change nothing, which shows that the arrival already used the newly
    // opened slots. Those slots are empty and cut the bonus, hence the lower figure.
    Bonus::CalculateLumpetStat();
    EXPECT_EQ(onArrival, Bonus::ValueAdditive().Get());
    EXPECT_LT(onArrival, withFewSlots);
}

TEST_F(IslandTest, TheBannerListIsReadAfreshAtEachLoad) {
    // The banner list is JSON inside a JSON string inside a quoted script argument, hence the
    // layers of escapes. The file is written before the island is played, so that it is there for
    // the load.
    Play(
        R"(write-file remote-config.json "{\"global_onelink_banner\": \"[{\\\"order\\\": 1, \\\"display_aos\\\": 1}]\"}")");
    Play("island");
    // The text "12" contains "1", so looking for banner 1 by part of the text would take it for
    // one already visited.
    UserData().OneLink.emplace_back("12");
    // Past the stage that opens the banners.
    MainData().StageData->StageIdx = 9999;
    // Two loads in a row must leave one banner; adding to the old list would leave two.
    System().Init();
    System().Init();
    EXPECT_EQ(UserData().OneLinkcount, 1);
    // Banner 12's reward is not banner 1's.
    Play("until PopupOnelink");
}

TEST_F(IslandTest, AnEmptyBannerListAsksForNoVisit) {
    Play("island");
    // The same stage as in the test above, so it is the empty list that keeps the popup away.
    MainData().StageData->StageIdx = 9999;
    System().Init();
    Play("wait 1\n expect popups == 0");
}

/// On a large screen, as on a small one, the island's texts and pictures share a page of the atlas, so that a frame is
/// a few batches rather than one for each text beside a picture, which a software renderer draws many times slower.
class IslandOnALargeScreenTest : public GameTest {
protected:
    IslandOnALargeScreenTest() : GameTest({.width = 1080}) {}
};

TEST_F(IslandOnALargeScreenTest, AFrameIsAFewBatches) {
    Play("island 3\n wait 1");
    // Draws one frame after the wait, so the batches counted are those of the settled island.
    Engine::Current().Draw();
    EXPECT_LE(Engine::Current().GetRenderer().LastFrame().batches.size(), 30u);
}

} // namespace
