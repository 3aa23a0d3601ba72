#include "game/core/TimeSystem.h"
#include "game/userdata/SaveJson.h"
#include "game/userdata/UserDataTest.h"
#include "game/userdata/save/SaveWriter.h"

using SaveJson::EveryFieldBytes;
using SaveJson::Field;
using testing::ElementsAre;

using Saving = UserDataTest;

TEST_F(Saving, RequestsAreWrittenOnceTheyPauseAndOtherwiseEveryMinute) {
    User().Load();
    Run(1);
    EXPECT_EQ(Writes(), 0);

    for (int request = 0; request < 10; ++request) {
        User().Save(false);
        Run(0.25f);
    }
    EXPECT_EQ(Writes(), 0);
    User().Save(true);
    EXPECT_EQ(Writes(), 1);
    Run(0.2f);
    EXPECT_EQ(Writes(), 2);

    Run(59);
    EXPECT_EQ(Writes(), 2);
    Run(2);
    EXPECT_EQ(Writes(), 3);
}

TEST_F(Saving, NothingIsWrittenBeforeTheLoad) {
    files.Put(SaveStore::SaveName, "months of play");
    User().Save(true);
    EXPECT_EQ(SaveOnDisk(), "months of play");
}

TEST_F(Saving, AFailedWriteIsToldOnceAndTriedAgain) {
    User().Load();
    User().Cash.Set(7);
    files.Fail(0);
    User().Save(true);
    Run(20);
    EXPECT_EQ(User().TakeNotice(), "str_save_write_failed");
    EXPECT_EQ(User().TakeNotice(), std::nullopt);

    files.StopFailing();
    Run(6);
    EXPECT_EQ(Field(SaveOnDisk(), "/cash"), "7");
}

TEST_F(Saving, ADamagedSaveIsToldAndTheKeptCopyOrANewGameTakesItsPlace) {
    files.Put(SaveStore::SaveName, EveryFieldBytes(R"([{"op": "remove", "path": "/towerdata/towercoin"}])"));
    User().Load();
    EXPECT_EQ(User().TakeNotice(), "str_save_lost");
    EXPECT_TRUE(User().GetSaveBytes() == EncodeSave(PlayerProgress()));

    files.Put(SaveStore::SaveName, "");
    files.Put(SaveStore::KeptName, EveryFieldBytes());
    User().Load();
    EXPECT_EQ(User().TakeNotice(), "str_save_recovered");
    EXPECT_EQ(User().Cash.Get(), 157);
}

TEST_F(Saving, ALoadFitsTheSaveToTheTables) {
    tables.set.Replace("EventDate", "idx,stage_idx\n7,10001");
    files.Put(SaveStore::SaveName, EveryFieldBytes(R"([{"op": "remove", "path": "/towerdata/clearlist"}])"));
    User().Load();
    EXPECT_EQ(User().TakeNotice(), std::nullopt);

    const StageData& stage = *User().CurMode->StageData;
    std::vector<std::pair<int, int>> levels;
    for (const auto& [idx, facility] : stage.FacilityState)
        levels.emplace_back(idx, facility->Level);
    using testing::Pair;
    EXPECT_THAT(levels, ElementsAre(Pair(1000, 181), Pair(200, 1), Pair(100, 1), Pair(1002, 1), Pair(1003, 1)));
    EXPECT_EQ(stage.NextOpenFloor, 2);
    EXPECT_EQ(User().mainData->MonumentDic.ValueOr(MonumentData::CeoHouseIdx)->startTime, TimeSystem::GetCurTime());
    EXPECT_EQ(User().towerData->ticketCount.Get(), 5);
    EXPECT_EQ(User().CurEventData->StageData->StageIdx, 10001);
    EXPECT_EQ(User().CurEventData->StageData->FacilityState.size(), 2u);

    Run(0.5f);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(Saving, ARestoreLeavesNothingOfTheEarlierGame) {
    files.Put(SaveStore::SaveName, EveryFieldBytes());
    User().Load();
    EXPECT_EQ(User().towerData->ticketCount.Get(), 295);
    User().ChangeDataMode(DataState::Event);
    const Lifetime watcher;
    std::vector<int> gems;
    User().Cash.Subscribe(watcher, [&](int value) { gems.push_back(value); });

    PlayerProgress downloaded;
    downloaded.towerData->ticketCount.Set(5);
    ASSERT_TRUE(User().WriteRestoreFile(EncodeSave(downloaded)));
    User().Load();

    EXPECT_EQ(SaveJson::Difference(EncodeSave(downloaded), SaveOnDisk()), "[]");
    EXPECT_FALSE(files.Exists(SaveStore::RestoreName));
    EXPECT_EQ(User().CurMode, User().mainData);
    EXPECT_THAT(gems, ElementsAre(157, 0));
}

TEST_F(Saving, AnEventWithoutWalkersKeepsThoseOfTheMainStage) {
    files.Put(SaveStore::SaveName, EveryFieldBytes(R"([{"op": "remove", "path": "/eventdata/ingamelumpets"}])"));
    User().Load();
    User().ChangeDataMode(DataState::Event);
    User().Save(true);
    EXPECT_EQ(Field(SaveOnDisk(), "/ingamelumpets"), Field(EveryFieldBytes(), "/ingamelumpets"));
}
