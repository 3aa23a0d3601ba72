/*
 * These tests drive the shared UserData() object with rewards, records, counters and small
 * replacement tables, then read the result back from the records or from the encoded save. The
 * fixture loads the progress before each test, so balances and records start from what Load()
 * gives. Saves are deferred: a change only requests one, and Saves() lets the game run to see
 * whether it gets written. Tables are replaced by a few rows of CSV text, so that the expected
 * numbers can be read off the rows beside them.
 */
#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/tables/LumpetTables.h"
#include "game/userdata/FacilityFloorExtention.h"
#include "game/userdata/SaveJson.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/UserDataTest.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"

using Config::CurrencyID;
using Config::RecordCountKeys;
using Config::RewardType;
using testing::ElementsAre;

namespace {

class Progress : public UserDataTest {
protected:
    Progress() { UserData().Load(); }

    // The roulette starts with zero in its three numbers. A coin granted earlier is not carried
    // into it, so the order against SetReward matters.
    void AddRoulette() {
        UserData().eventData->EventData->RouletteData =
            std::make_shared<RouletteData>(std::make_shared<FacilityData>(Config::RouletteIdx, true), 0, 0, 0);
    }

    /// Whether a deferred save was pending.
    bool Saves() {
        // Half a second is long enough for a pending request to be written. Waiting also uses the
        // request up, so the next call reports only what was requested after this one.
        const int before = Writes();
        Run(0.5f);
        return Writes() > before;
    }
};

} // namespace

// Comparing the whole save before and after each grant shows a wrong balance that moved as well as
// a right one that did not.
TEST_F(Progress, EachCurrencyChangesItsOwnBalanceAndOnlySomeRequestASave) {
    enum Target { Current, Main, Event };
    const struct {
        int currency;
        Target target;
        const char* field;
        bool saves;
    } cases[] = {
        {CurrencyID::Money, Current, "/money", false},
        {CurrencyID::EventMoney, Main, "/money", false},
        {CurrencyID::Money, Event, "/eventdata/money", false},
        {CurrencyID::StoreMoney, Event, "/eventdata/storemoney", false},
        {CurrencyID::EventMaterial, Current, "/material", true},
        {CurrencyID::Cash, Event, "/cash", true},
        {CurrencyID::KorvatCoin, Event, "/korvatcoin", false},
        {CurrencyID::KorvatRice, Event, "/eventdata/korvathireticket", false},
        {CurrencyID::TowerCoin, Event, "/towerdata/towercoin", false},
        {CurrencyID::GachaCoin, Main, "/eventdata/roulettedata/roulettecoin", false},
        {CurrencyID::EventMileage, Main, "/eventdata/roulettedata/mileage", false},
    };
    // There is no roulette yet to hold this coin. The grant must do no harm, and it lies before
    // the first snapshot, so the loop does not see it.
    UserData().SetReward(RewardType::Currency, CurrencyID::GachaCoin, 5);
    AddRoulette();
    for (const auto& [currency, target, field, saves] : cases) {
        const std::string before = UserData().GetSaveBytes();
        UserData().SetReward(RewardType::Currency, currency, 5, target == Main, target == Event);
        // The two dots match the opening "[{" of the patch. No other "{" may follow, so exactly
        // one operation passes; an empty patch "[]" fails because it has no path.
        EXPECT_THAT(SaveJson::Difference(before, UserData().GetSaveBytes()),
                    testing::MatchesRegex(fmt::format(R"(..[^{{]*"path":"{}"[^{{]*)", field)));
        EXPECT_EQ(Saves(), saves) << field;
    }
    // Two rows lead here: Money in the current mode and EventMoney aimed at the main one, 5 each.
    EXPECT_EQ(MainData().Money.Get(), 10);

    // In event mode the same currency without a target goes to the event's balance: the 5 from the
    // loop less 4 leaves 1.
    UserData().ChangeDataMode(DataState::Event);
    UserData().SetReward(RewardType::Currency, CurrencyID::Money, -4);
    EXPECT_EQ(UserData().eventData->Money.Get(), 1);
}

TEST_F(Progress, SmallBalancesStopAtTheirLimit) {
    constexpr int Most = std::numeric_limits<int>::max();
    // The first amount reaches the limit, the second would overflow an int when added, and the
    // third does not fit into an int at all.
    for (const BigInt& amount : {BigInt(Most), BigInt(Most), BigInt::Pow(10, 30)}) {
        UserData().SetReward(RewardType::Currency, CurrencyID::Cash, amount);
        UserData().SetReward(RewardType::Currency, CurrencyID::Material, amount);
        for (const int type : {RewardType::Manager, RewardType::Lumpet, RewardType::Item, RewardType::MiniGameTicket})
            UserData().SetReward(type, 1, amount);
    }
    // For the manager, the first grant spends one card on the record and leaves the count one
    // short; the later grants must close that gap and go no further.
    const IUserDataMode& set = CurMode();
    EXPECT_THAT(
        (std::array{UserData().Cash.Get(), set.Material.Get(), set.FindManager(1)->ManagerCount,
                    set.FindLumpet(1)->LumpetCount, set.FindItem(1)->Count, UserData().towerData->ticketCount.Get()}),
        testing::Each(Most));
}

// Managers count only the cards beyond the first: 3 granted make a record with 2 left over, and
// taking 3 takes the record as well. Items count all of theirs: 3 less 3 leaves a record holding
// 0, and only a cost beyond that removes it.
TEST_F(Progress, ARecordComesWithTheFirstCardAndGoesWithTheLast) {
    const IUserDataMode& set = CurMode();
    const auto grantAll = [](int amount) {
        for (const int type : {RewardType::Manager, RewardType::Lumpet, RewardType::Item})
            UserData().SetReward(type, 7, amount);
    };
    const auto records = [&] { return std::array{Count(set.ManagerData), Count(set.LumpetData), Count(set.ItemData)}; };

    // A cost for something the player does not own must not create a record, least of all one with
    // a negative count.
    grantAll(-1);
    EXPECT_THAT(records(), ElementsAre(0, 0, 0));
    grantAll(3);
    EXPECT_EQ(set.FindManager(7)->ManagerCount, 2);
    EXPECT_EQ(set.FindLumpet(7)->LumpetLv, 1);
    EXPECT_EQ(set.FindItem(7)->Count, 3);
    grantAll(-3);
    EXPECT_THAT(records(), ElementsAre(0, 0, 1));
    grantAll(-1);
    EXPECT_THAT(records(), ElementsAre(0, 0, 0));
}

TEST_F(Progress, OnlyEventMonumentsAreGranted) {
    // Of the two rows only 50, with type 3, can be granted. Monument 1 has another type, and 404
    // is in no row.
    tables.set.Replace("MonumentList", "building_idx,monument_type\n1,1\n50,3");
    UserData().SetReward(RewardType::Monument, 1, 2);
    UserData().SetReward(RewardType::Monument, 404, 2);
    // A cost cannot make a monument buildable.
    UserData().SetReward(RewardType::Monument, 50, -1);
    // This also uses up any request, so the one expected at the end can only come from the two
    // grants below.
    EXPECT_FALSE(Saves());

    UserData().SetReward(RewardType::Monument, 50, 0);
    UserData().SetReward(RewardType::Monument, 50, 4);
    // Two grants list the monument once, while the count ends at 5, one more than the 0 and 4 that
    // were granted.
    EXPECT_THAT(MainData().BuildableMonument, ElementsAre(50));
    EXPECT_EQ(UserData().EventMonumentCount.ValueOr(50), 5);
    EXPECT_TRUE(Saves());
}

TEST_F(Progress, RecordsRequestASaveWhenTheyChangeButNotWhenTheyAreMade) {
    FacilityData facility(1000, true);
    ItemData item(1, 1);
    QuestData quest(1);
    ShopData shop;
    shop.Create();
    // A quest's progress changes without a request, unlike its received flag in the list below.
    quest.QvProperty.Set(5);
    EXPECT_FALSE(Saves());

    const std::function<void()> changes[] = {
        [&] { facility.IncreaseLevel(7); }, [&] { facility.EquipManager(5, 1001); }, [&] { item.CountProperty.Set(2); },
        [&] { quest.ReceviedProperty.Set(true); }, [&] { shop.Adcountproperty.Set(3); }};
    // Each Saves() clears the request before the next change, so every change has to make one of
    // its own.
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(Saves());
    }
    EXPECT_THAT((std::array{facility.Level, facility.Manager3, item.Count, shop.AdCount}), ElementsAre(7, 1001, 2, 3));
}

TEST_F(Progress, LevelsStopAtTheTop) {
    tables.set.Replace("ManagerBasic", "manager_idx,max_level\n1001,2");
    tables.set.Replace("LumpetBasic", "idx,max_level\n10,3");
    ManagerData manager(1001, 0, 1);
    LumpetData lumpet(10, 0, 1);
    // Four attempts are more than either table allows, so the surplus ones must leave the level
    // where it is.
    for (int attempt = 0; attempt < 4; ++attempt) {
        manager.ManagerLevelUp();
        lumpet.LumpetLevelUp();
    }
    EXPECT_EQ(manager.ManagerLv, 2);
    EXPECT_EQ(lumpet.LumpetLv, 3);
}

TEST_F(Progress, ACounterCanBeWatchedBeforeItExists) {
    Lifetime watcher;
    std::vector<int> seen;
    UserData().RecordCountAddListener(watcher, RecordCountKeys::EventJoinCnt,
                                      [&](int value) { seen.push_back(value); });
    // Another key must not reach the listener. The two numbers become part of the counter's name,
    // as the last line shows.
    UserData().AddRecordCount(RecordCountKeys::FacilityAuto, 9, {3, 7});
    UserData().AddRecordCount(RecordCountKeys::EventJoinCnt, -2);
    UserData().AddRecordCount(RecordCountKeys::EventJoinCnt, 5);
    // Renewing the lifetime ends the watch: the last addition still counts, giving -2 + 5 + 1 = 4,
    // but is not seen. The listener gets the new total and not the amount added, hence 3 after -2
    // and 5.
    watcher.Renew();
    UserData().AddRecordCount(RecordCountKeys::EventJoinCnt, 1);

    EXPECT_THAT(seen, ElementsAre(-2, 3));
    EXPECT_EQ(UserData().GetRecordCount(RecordCountKeys::EventJoinCnt), 4);
    EXPECT_TRUE(UserData().RecordCount.Contains("FacilityAuto_3_7"));
}

TEST_F(Progress, ThePowerLevelIsTheOneBeingFilled) {
    tables.set.Replace("LumpetPower", "level,exp\n1,10\n2,40");
    // A level reaches up to and including its exp: 10 is still level 1 and 11 is level 2. Power
    // beyond the last row, here 41, reads as level 1 again.
    for (const auto& [power, level] : {std::pair{0, 1}, {10, 1}, {11, 2}, {41, 1}}) {
        MainData().LumpetPower.Set(power);
        EXPECT_EQ(UserData().GetCurrentLumpetPowerData()->level, level) << power;
    }
    // The power is still 41 from the loop, which counts as level 1, so the next is 2. At 30 the
    // level is 2, the last one, and there is no next.
    EXPECT_EQ(UserData().GetNextLumpetPowerData()->level, 2);
    MainData().LumpetPower.Set(30);
    EXPECT_EQ(UserData().GetLumpetPowerText(), "30 / 40");
    EXPECT_FLOAT_EQ(UserData().GetLumpetPowerAmount(), 0.75f);
    EXPECT_FALSE(UserData().GetNextLumpetPowerData());

    // The power is rounded to a float before the division: 2^24 + 1 reads as 2^24.
    tables.set.Replace("LumpetPower", "level,exp\n1,26214400");
    // Compared exactly, since a float comparison with tolerance would hide the rounding: 16777216
    // / 26214400 is 0.64, while dividing 16777217 unrounded would give the next float above.
    MainData().LumpetPower.Set(16777217);
    EXPECT_EQ(UserData().GetLumpetPowerAmount(), 0.639999986f);
}

TEST_F(Progress, FloorsAreBuiltOneByOneUpToTheLast) {
    StageData& stage = *CurMode().StageData;
    // Only 1000 and 200 are open. Facility 1002 is the first closed floor, so the next to open is
    // 2; the open 200 does not move that number.
    for (const int idx : {100, 1000, 1002, 1003, 200})
        stage.FacilityState.Add(idx, std::make_shared<FacilityData>(idx, idx == 1000 || idx == 200));
    stage.Init(3);
    EXPECT_EQ(stage.NextOpenFloor, 2);

    stage.OpenFacility();
    EXPECT_TRUE(stage.GetFacility(1002)->IsOpend);
    EXPECT_FALSE(stage.IsMaxFloor());
    stage.OpenFacility();
    // Floors 2 and 3 are built by now and there is no 1004, so this call must change nothing and
    // the next floor stays 4.
    stage.OpenFacility();
    EXPECT_EQ(stage.NextOpenFloor, 4);
    stage.Init(3);
    EXPECT_TRUE(stage.IsMaxFloor());

    // The event has no roulette yet. Once it has one and the event mode is on, the same stage
    // object finds it, although it was never added to FacilityState.
    EXPECT_FALSE(stage.GetFacility(Config::RouletteIdx));
    AddRoulette();
    UserData().ChangeDataMode(DataState::Event);
    EXPECT_TRUE(stage.GetFacility(Config::RouletteIdx));
}

TEST_F(Progress, TheStageDecidesTheFloorRowsAndTheTutorialsThatArePast) {
    tables.set.Replace("FacilityFloor", "facility_floor,stage\n1,1\n1,4\n2,4\n1,7");
    tables.set.Replace("ContentsOpen", "idx,condition_stage\nfever,6\nhire,7\nexchange,5");
    // Stage 6 has no floor rows of its own and takes the two of stage 4, the nearest below it; the
    // row of stage 7 is still to come. Of the tutorials only exchange, at 5, lies below the stage:
    // fever, at 6 itself, is not past yet.
    CurMode().StageData->SetStageIdx(6);
    EXPECT_EQ(Kestovan::FacilityFloorExtention::GetListByGameType().size(), 2u);
    UserData().TutoDataCheck();
    EXPECT_THAT(UserData().Tutorial, ElementsAre("8"));
}

TEST_F(Progress, CopiedCollectionsShareTheirRecordsOrCloneThem) {
    const std::vector<Shared<ItemData>> items{std::make_shared<EventItemData>(4, 9), std::make_shared<ItemData>(5, 1)};
    std::vector<Shared<EventItemData>> copy;
    UserDataSystem::SnycCollectionToDB(copy, items);
    // The same pointer is shared, and a record of the wrong type leaves a null in its place, so
    // positions still match those of the source.
    EXPECT_THAT(copy, ElementsAre(items[0], nullptr));

    UserDataSystem::SnycCollectionToClient(copy, items);
    // The other direction clones: a different object with the same count. The copy was not empty
    // before the call, so its old entries are replaced and not added to.
    ASSERT_THAT(copy, ElementsAre(testing::Ne(items[0]), nullptr));
    EXPECT_EQ(copy[0]->CountProperty.Get(), 9);
}
