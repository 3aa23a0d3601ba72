/*
 * Checks when the user data writes its save, what it does when a file cannot be read, parsed or
 * written, and how a load fits old records to the current tables. The tests put bytes into the
 * memory file system, load them, and then look at the live data, the notice and the bytes on disk.
 * EveryFieldBytes gives a save with its fields filled, and a JSON patch changes just the fields a
 * test is about. Nothing is written before a load has succeeded, so nearly every test begins with
 * one.
 */
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "game/core/TimeSystem.h"
#include "game/userdata/SaveJson.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/UserDataTest.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/ReviseHireCardData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/save/SaveStore.h"
#include "game/userdata/save/SaveWriter.h"

using SaveJson::EveryFieldBytes;
using SaveJson::Field;
using testing::ElementsAre;

using Saving = UserDataTest;

TEST_F(Saving, RequestsAreWrittenOnceTheyPauseAndOtherwiseEveryMinute) {
    UserData().Load();
    Run(1);
    EXPECT_EQ(Writes(), 0);

    // The requests are 0.25 seconds apart, too short a pause for a write, so ten of them over 2.5
    // seconds write nothing.
    for (int request = 0; request < 10; ++request) {
        UserData().Save(false);
        Run(0.25f);
    }
    EXPECT_EQ(Writes(), 0);
    // An immediate save does not wait for the pause. The second write has come by 0.2 seconds
    // later, which is 0.45 seconds after the last of the ten requests.
    UserData().Save(true);
    EXPECT_EQ(Writes(), 1);
    Run(0.2f);
    EXPECT_EQ(Writes(), 2);

    // No request is made from here on, so the third write comes from the minute alone: not yet
    // after 59 seconds, but there after 61.
    Run(59);
    EXPECT_EQ(Writes(), 2);
    Run(2);
    EXPECT_EQ(Writes(), 3);
}

TEST_F(Saving, NothingIsWrittenBeforeTheLoad) {
    // Until the load, the user data holds only a new game, and writing that would destroy the
    // player's file.
    files.Put(SaveStore::SaveName, "months of play");
    UserData().Save(true);
    EXPECT_EQ(SaveOnDisk(), "months of play");
}

TEST_F(Saving, AFailedWriteIsToldOnceAndTriedAgain) {
    UserData().Load();
    UserData().Cash.Set(7);
    files.Fail(0);
    UserData().Save(true);
    // Twenty seconds leave room for repeated tries, yet there is one notice to take, and taking it
    // clears it.
    Run(20);
    EXPECT_EQ(UserData().TakeNotice(), "str_save_write_failed");
    EXPECT_EQ(UserData().TakeNotice(), std::nullopt);

    files.StopFailing();
    // No new save is asked for. Only about 26 seconds have passed since the failed write, so the
    // retry does not wait for the write of every minute.
    Run(6);
    EXPECT_EQ(Field(SaveOnDisk(), "/cash"), "7");
}

TEST_F(Saving, ADamagedSaveIsToldAndTheKeptCopyOrANewGameTakesItsPlace) {
    // The file is still valid JSON, but a save without this field counts as damaged. There is no
    // kept copy yet, so a new game takes its place.
    files.Put(SaveStore::SaveName, EveryFieldBytes(R"([{"op": "remove", "path": "/towerdata/towercoin"}])"));
    UserData().Load();
    EXPECT_EQ(UserData().TakeNotice(), "str_save_lost");
    // Comparing inside EXPECT_TRUE keeps a failure from printing both saves in full.
    EXPECT_TRUE(UserData().GetSaveBytes() == EncodeSave(PlayerProgress()));

    files.Put(SaveStore::SaveName, "");
    // With a kept copy to fall back on, the notice is a different one and the cash is the copy's
    // 157.
    files.Put(SaveStore::KeptName, EveryFieldBytes());
    UserData().Load();
    EXPECT_EQ(UserData().TakeNotice(), "str_save_recovered");
    EXPECT_EQ(UserData().Cash.Get(), 157);
}

TEST_F(Saving, AFileThatCannotBeReadIsLeftAloneAndNothingIsWrittenUntilItIs) {
    files.Put(SaveStore::SaveName, EveryFieldBytes());
    // Only one file operation fails, so the first load meets the error and the second reads the
    // same file whole.
    files.Fail(0, 1);
    EXPECT_FALSE(UserData().Load());
    EXPECT_FALSE(UserData().IsLoaded());
    // Even an immediate save is held back while nothing is loaded, since it would replace a file
    // whose contents are still unknown.
    UserData().Save(true);
    Run(10);
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(UserData().TakeNotice(), std::nullopt);

    EXPECT_TRUE(UserData().Load());
    EXPECT_EQ(UserData().Cash.Get(), 157);
    // A failed read says nothing about the contents, so the file must not have been set aside as
    // damaged.
    EXPECT_FALSE(files.Exists("Master.dat.damaged-1"));
}

TEST_F(Saving, ALoadFitsTheSaveToTheTables) {
    tables.set.Replace("EventDate", "idx,stage_idx\n7,10001");
    files.Put(SaveStore::SaveName, EveryFieldBytes(R"([{"op": "remove", "path": "/towerdata/clearlist"}])"));
    UserData().Load();
    // Unlike the tower coins, the clear list may be missing without the save counting as damaged.
    EXPECT_EQ(UserData().TakeNotice(), std::nullopt);

    const StageData& stage = *CurMode().StageData;
    std::vector<std::pair<int, int>> levels;
    for (const auto& [idx, facility] : stage.FacilityState)
        levels.emplace_back(idx, facility->Level);
    using testing::Pair;
    // Facility 1000 keeps its saved level of 181, as no FacilityUpgrade row caps it here. The list
    // has exactly the five facilities of stage 3 in the fixture's table. ElementsAre checks the
    // order of the state too.
    EXPECT_THAT(levels, ElementsAre(Pair(1000, 181), Pair(200, 1), Pair(100, 1), Pair(1002, 1), Pair(1003, 1)));
    EXPECT_EQ(stage.NextOpenFloor, 2);
    EXPECT_EQ(MainData().MonumentDic.ValueOr(MonumentData::CeoHouseIdx)->startTime, TimeSystem::GetCurTime());
    EXPECT_EQ(UserData().CurEventData->StageData->StageIdx, 10001);
    EXPECT_EQ(UserData().CurEventData->StageData->FacilityState.size(), 2u);

    // Nothing here asks for a save, so this write follows from the load itself.
    Run(0.5f);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(Saving, UntilATowerStageIsWonALoadFillsTheTicketsAndTakesNoneAway) {
    // The fixture's table gives 5 tickets. A stored 2 is raised to 5, while a stored 19 is above
    // that and stays.
    for (const auto& [stored, loaded] : {std::pair{2, 5}, std::pair{19, 19}}) {
        // Doubled braces come out of fmt as single ones, so only the last pair takes the stored
        // count.
        files.Put(SaveStore::SaveName,
                  EveryFieldBytes(fmt::format(R"([{{"op": "remove", "path": "/towerdata/clearlist"}},
            {{"op": "replace", "path": "/towerdata/ticketcount", "value": {}}}])",
                                              stored)));
        UserData().Load();
        EXPECT_EQ(UserData().towerData->ticketCount.Get(), loaded) << "stored " << stored;
    }
}

TEST_F(Saving, ALoadHoldsEachRecordToItsTableAndItsRange) {
    // These rows set the limits that the numbers below are held to. Facility 1000, for one, is
    // saved at level 181 and comes down to the 150 given for stage 3.
    tables.set.Replace("StageSet", "stage\n3");
    tables.set.Replace("CityList", "idx\n224\n226\n227");
    tables.set.Replace("FacilityUpgrade", "level,stage\n150,3");
    tables.set.Replace("MonumentList", "building_idx,max_level\n237,50\n241,50");
    tables.set.Replace("LumpetBasic", "idx,max_level\n191,300\n194,30");
    tables.set.Replace("ManagerBasic", "manager_idx,max_level\n185,10\n188,200");
    files.Put(SaveStore::SaveName, EveryFieldBytes(R"([
        {"op": "replace", "path": "/money", "value": "-5"},
        {"op": "replace", "path": "/cash", "value": -3},
        {"op": "replace", "path": "/material", "value": -1},
        {"op": "replace", "path": "/korvatcoin", "value": "-7"},
        {"op": "replace", "path": "/eventdata/money", "value": "-9"},
        {"op": "replace", "path": "/towerdata/ticketcount", "value": -2},
        {"op": "replace", "path": "/monumentdatas/0/level", "value": -3},
        {"op": "replace", "path": "/monumentdatas/1/curreward", "value": "-1"},
        {"op": "replace", "path": "/lumpetdatas/0/level", "value": 2147483647},
        {"op": "replace", "path": "/managerdatas/1/count", "value": -4},
        {"op": "replace", "path": "/revisehirecarddata/gembuycount", "value": -6},
        {"op": "replace", "path": "/monumentaddatas/0/count", "value": -8},
        {"op": "replace", "path": "/monumentadstate", "value": 7}])"));
    UserData().Load();
    // Values out of range are corrected silently; they do not make the file a damaged one.
    EXPECT_EQ(UserData().TakeNotice(), std::nullopt);

    EXPECT_EQ(MainData().Money.Get(), 0);
    EXPECT_EQ(UserData().Cash.Get(), 0);
    EXPECT_EQ(MainData().Material.Get(), 0);
    EXPECT_EQ(MainData().KorvatCoin.Get(), 0);
    EXPECT_EQ(UserData().eventData->Money.Get(), 0);
    EXPECT_EQ(UserData().towerData->ticketCount.Get(), 0);
    EXPECT_EQ(MainData().StageData->FacilityState.ValueOr(1000)->Level, 150);
    // Monument 241 below its first level and 237 above its last; Lumpet 194 above its last, and 191 within.
    EXPECT_EQ(MainData().MonumentDic.ValueOr(241)->level, 1);
    EXPECT_EQ(MainData().MonumentDic.ValueOr(237)->level, 50);
    EXPECT_EQ(MainData().MonumentDic.ValueOr(237)->curReward, 0);
    EXPECT_EQ(MainData().FindLumpet(194)->LumpetLv, 30);
    EXPECT_EQ(MainData().FindLumpet(191)->LumpetLv, 193);
    // Manager 188 may go up to 200, so its 190 is left as it was saved.
    EXPECT_EQ(MainData().FindManager(188)->ManagerLv, 190);
    EXPECT_EQ(MainData().FindManager(185)->ManagerCount, 0);
    // Counts of uses that a price or an allowance goes by: below zero a paid reset would pay gems.
    EXPECT_EQ(MainData().ReviseHierCardDatas->GemBuyCount, 0);
    EXPECT_EQ(UserData().GetMonumentAdCount(283), 0);
    // The stored 7 is no state of the enum, and it falls back to AdOff.
    EXPECT_EQ(UserData().MonumentAdState.Get(), MonumentAdState::AdOff);
    // Of the cities won, 225 has gone; the city played in, 223, has gone too, and the first that is not won stands in.
    ASSERT_EQ(Count(MainData().ClearCityIdx), 1);
    EXPECT_EQ(MainData().ClearCityIdx[0], 224);
    EXPECT_EQ(MainData().CityIdx, 226);

    // The stage that the player is on cannot be made up: the file is damaged, and so is a cloud copy that says the
    // same.
    for (const std::string_view patch : {R"([{"op": "replace", "path": "/stageidx", "value": 999}])",
                                         R"([{"op": "replace", "path": "/stageidx", "value": 0}])",
                                         R"([{"op": "replace", "path": "/stageidx", "value": -1}])"}) {
        SCOPED_TRACE(patch);
        files.Put(SaveStore::SaveName, EveryFieldBytes(std::string(patch)));
        // A kept copy would be loaded instead, and the notice would then be the one for a
        // recovered save.
        files.Remove(SaveStore::KeptName);
        UserData().Load();
        EXPECT_EQ(UserData().TakeNotice(), "str_save_lost");
        // The same bytes are refused before they can become a restore file, so a bad cloud copy
        // cannot displace the local game.
        EXPECT_EQ(UserData().WriteRestoreFile(EveryFieldBytes(std::string(patch))), SaveStore::Restore::Refused);
    }
}

TEST_F(Saving, ARestoreLeavesNothingOfTheEarlierGame) {
    files.Put(SaveStore::SaveName, EveryFieldBytes());
    UserData().Load();
    EXPECT_EQ(UserData().towerData->ticketCount.Get(), 295);
    // The event mode and the subscription both belong to the earlier game, to see what the restore
    // does with each.
    UserData().ChangeDataMode(DataState::Event);
    const Lifetime watcher;
    std::vector<int> gems;
    UserData().Cash.Subscribe(watcher, [&](int value) { gems.push_back(value); });

    PlayerProgress downloaded;
    // 5 is the count that a load fills the tickets up to, so the load leaves the download
    // unchanged and the comparison below can ask for no difference.
    downloaded.towerData->ticketCount.Set(5);
    ASSERT_EQ(UserData().WriteRestoreFile(EncodeSave(downloaded)), SaveStore::Restore::Placed);
    UserData().Load();

    EXPECT_EQ(SaveJson::Difference(EncodeSave(downloaded), SaveOnDisk()), "[]");
    // The load uses the restore file up; were it left, a later load would put the old download
    // back over newer play.
    EXPECT_FALSE(files.Exists(SaveStore::RestoreName));
    EXPECT_EQ(UserData().CurMode, UserData().mainData);
    // The subscription outlives the restore. It sees the loaded 157 and then the new game's 0,
    // with no value in between.
    EXPECT_THAT(gems, ElementsAre(157, 0));
}

TEST_F(Saving, AnEventWithoutWalkersKeepsThoseOfTheMainStage) {
    files.Put(SaveStore::SaveName, EveryFieldBytes(R"([{"op": "remove", "path": "/eventdata/ingamelumpets"}])"));
    UserData().Load();
    UserData().ChangeDataMode(DataState::Event);
    // Saved while the event is the current mode and has no walkers, which must not empty the main
    // stage's list.
    UserData().Save(true);
    EXPECT_EQ(Field(SaveOnDisk(), "/ingamelumpets"), Field(EveryFieldBytes(), "/ingamelumpets"));
}
