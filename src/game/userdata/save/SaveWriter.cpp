/*
 * Turns the player's progress into the bytes of a save: one FlatBuffers buffer, wrapped by the
 * file header. Root gathers the main set, the values that belong to neither set and, through
 * EventSet, the event set, and returns the table that the buffer starts from. PartsOf and AddSet
 * do the work that both sets have in common, one before and one after the table is opened. All the
 * offsets refer to a single builder, which can have only one table open at a time, so children are
 * built first and handed upwards as offsets.
 */
#include "game/userdata/save/SaveWriter.h"

#include "engine/base/BigInt.h"
#include "engine/base/EnumNames.h"
#include "engine/reactive/ReactiveMap.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ExchangeData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/HireCardData.h"
#include "game/userdata/records/HistoryData.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/PlayerProgress.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/ReviseHireCardData.h"
#include "game/userdata/records/RouletteData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"
#include "game/userdata/save/FileHeader.h"

#include <UserData_generated.h>
#include <fmt/format.h>

namespace {

namespace Data = Kestovan::Data;
using flatbuffers::Offset;
template <class T>
using List = Offset<flatbuffers::Vector<Offset<T>>>;

/// Three entries of a list. One that has too few is filled up with "none": that is no reason to lose a save.
template <class Range>
Data::Indexs FirstThree(const Range& values) {
    // An index past the end reads as -1: a list that holds only 7 gives 7, -1, -1. Entries after
    // the third are not stored.
    const auto at = [&](int index) { return index < Count(values) ? values[index] : -1; };
    return {at(0), at(1), at(2)};
}

/// The parts that the tables of both record sets have.
struct SetParts {
    // PartsOf fills these in and AddSet puts them into the open table. They are positions within
    // the builder that made them and mean nothing to another one.
    Offset<flatbuffers::String> money;
    Offset<flatbuffers::String> storeMoney;
    Offset<flatbuffers::String> rice;
    List<Data::QuestData> quests;
    List<Data::ManagerData> managers;
    List<Data::LumpetData> lumpets;
    List<Data::PackageData> packages;
    List<Data::ItemData> items;
    // Zero while the exchange has no refresh time.
    Offset<Data::ExchangeData> exchange;
};

/// Builds one buffer. A table's strings, vectors and subtables must be finished before the table is started; an
/// empty offset leaves its field out.
class Writer {
public:
    std::string Write(const PlayerProgress& progress, MainWalkers walkers) {
        // Finish closes the buffer, and only then may its pointer be asked for. That makes a
        // Writer good for one save.
        builder.Finish(Root(progress, walkers));
        // The view points into the builder's own memory, so it must be used up before the Writer
        // goes. The size is passed along because the buffer contains zero bytes.
        return FileHeader::Wrap({reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()});
    }

private:
    // Stored as text, so that the width of an integer field sets no limit to the amount. It
    // creates a string, so it must not be called while a table is open.
    Offset<flatbuffers::String> Amount(const BigInt& amount) { return builder.CreateString(amount.ToString()); }

    Offset<flatbuffers::String> Joined(const std::vector<std::string>& texts) {
        // "a" and "b" become "a;b", and an empty list becomes an empty string that is still
        // stored. Nothing is escaped, so the semicolon is reserved for the separator.
        return builder.CreateString(fmt::format("{}", fmt::join(texts, ";")));
    }

    template <class Range>
    Offset<flatbuffers::Vector<int>> Ints(const Range& values) {
        // The copy lets sets and other containers without contiguous storage be written too. An
        // empty range still gives a vector, of length zero.
        return builder.CreateVector(std::vector<int>(values.begin(), values.end()));
    }

    template <class Range>
    Offset<flatbuffers::Vector<int>> IntsIfAny(const Range& values) {
        // The zero offset leaves the field out, so a reader finds no vector at all instead of an
        // empty one.
        return values.empty() ? 0 : Ints(values);
    }

    /// One table for each of `records`.
    template <class Range, class Make>
    auto Tables(const Range& records, Make make) {
        // The element type is whatever `make` returns. Nothing is evaluated here, so an empty
        // range does no harm.
        std::vector<decltype(make(*records.begin()))> tables;
        tables.reserve(records.size());
        // All tables are finished before the vector is begun, since the builder cannot nest one in
        // the other. The vector keeps the order of the records.
        for (const auto& record : records)
            tables.push_back(make(record));
        return builder.CreateVector(tables);
    }

    template <class Range, class Make>
    auto TablesIfAny(const Range& records, Make make) {
        // Tables alone would store an empty vector. The choice between the two decides whether the
        // field exists in the file when there are no records.
        return records.empty() ? 0 : Tables(records, make);
    }

    /// For a map of counts, whose tables are made by `create(builder, key, count)`.
    template <class Map, class Create>
    auto CountsIfAny(const Map& counts, Create create) {
        // The generated functions lose their default arguments when passed as `create`, so it must
        // be one that takes exactly the builder, a key and a count.
        return TablesIfAny(counts, [&](const auto& entry) { return create(builder, entry.first, entry.second); });
    }

    Offset<Data::FacilityData> Facility(const FacilityData& facility) {
        // A struct, unlike a table, is copied inline into the table that holds it. It therefore
        // needs no offset, and a local that lives until the call returns is enough.
        const Data::Indexs managers(facility.Manager1, facility.Manager2, facility.Manager3);
        return Data::CreateFacilityData(builder, facility.FacilityIndex, facility.IsOpend, facility.SlotCount,
                                        facility.Level, &managers);
    }

    List<Data::FacilityData> Facilities(const StageData& stage) {
        // The map's key is not written. The facility's own FacilityIndex is what identifies it in
        // the file.
        return Tables(stage.FacilityState, [&](const auto& entry) { return Facility(*entry.second); });
    }

    List<Data::InGameLumpetData> Walkers(const std::vector<InGameLumpetData>& walkers) {
        return Tables(walkers, [&](const InGameLumpetData& walker) {
            // The amount's string is created while the arguments are evaluated, so it is complete
            // before the function starts the walker's table. The other nested calls in this class
            // rely on the same order.
            return Data::CreateInGameLumpetData(builder, walker.state, walker.lumpetIdx, walker.facilityOrder,
                                                walker.targetMainIdx, walker.deltaTime, Amount(walker.value));
        });
    }

    List<Data::AchievementData> Achievements(const ReactiveMap<int, BigInt>& progress) {
        // Serves the achievements and the daily tasks alike. Here the key is stored, as the record
        // itself is only an amount.
        return Tables(progress, [&](const auto& entry) {
            return Data::CreateAchievementData(builder, entry.first, Amount(entry.second));
        });
    }

    Offset<Data::ExchangeData> Exchange(const ExchangeData& exchange) {
        // Without a refresh time the whole table is left out, and the selected facilities with it.
        if (!exchange.RefreshTime.IsSet())
            return 0;
        const Data::Indexs facilities = FirstThree(exchange.SelectFacilities);
        return Data::CreateExchangeData(builder, exchange.RefreshTime.Ticks(), &facilities);
    }

    Offset<Data::ReviseHireCardData> HireBoard(const ReviseHireCardData& board) {
        // As with the exchange, an unset time drops everything: the counts, the rows and the slot
        // locks are not written either.
        if (!board.InitHireCreateTime.IsSet())
            return 0;
        // The table takes the rows by address, so they are kept in an array that outlives the
        // call.
        const Data::Indexs rows[] = {FirstThree(board.hireIdx1), FirstThree(board.hireIdx2),
                                     FirstThree(board.hireIdx3)};
        return Data::CreateReviseHireCardData(builder, board.InitHireCreateTime.Ticks(), board.AdCount,
                                              board.GemBuyCount, &rows[0], &rows[1], &rows[2], board.IsSlotLock2,
                                              board.IsSlotLock3);
    }

    Offset<Data::LumpetShopData> LumpetShop(const LumpetShopData& shop) {
        const Data::Indexs three = FirstThree(shop.slot);
        // This field is a vector and not a struct, so it can be absent. Offers 4 and 9 are stored
        // as 4, 9, -1, but an empty list leaves the field out instead of storing three times -1.
        const auto offers = shop.slot.empty() ? 0 : Ints(std::array{three.Idx1(), three.Idx2(), three.Idx3()});
        const auto purchased = IntsIfAny(shop.purchaseSlot);
        return Data::CreateLumpetShopData(builder, shop.level, shop.startTime.Ticks(), offers, purchased);
    }

    Offset<Data::RouletteData> Roulette(const RouletteData& roulette) {
        // The facility is read without a check, so a roulette must have one before it is saved.
        const auto facility = Facility(*roulette.facilityData);
        const auto coin = Amount(roulette.RouletteCoin.Get());
        return Data::CreateRouletteData(builder, facility, roulette.RunCount, coin, roulette.Mileage.Get());
    }

    Offset<Data::OptionData> Options(const PlayerProgress& progress) {
        // The language goes in as text, so the file does not depend on how the enum is numbered.
        const auto language = builder.CreateString(NameOf(progress.Language));
        return Data::CreateOptionData(builder, language, progress.Bgm, progress.Effect, progress.SlowGraphic);
    }

    Offset<Data::TowerData> Tower(const TowerData& tower) {
        // Each stage's conditions are stored even when there are none, while the list of stages is
        // left out when it is empty.
        const auto cleared = TablesIfAny(tower.clearStage, [&](const TowerData::TowerStageData& stage) {
            return Data::CreateTowerStageData(builder, stage.idx, Ints(stage.conditions));
        });
        const auto team = IntsIfAny(tower.lastLumpetList);
        const auto floorRewards = IntsIfAny(tower.floorReward);
        const auto packageStages = IntsIfAny(tower.packageAssignStage);
        // One table for each entry, with its key and its count.
        const auto purchases = CountsIfAny(tower.buyData, Data::CreateTowerShopBuyData);
        const auto coin = Amount(tower.towerCoin.Get());
        return Data::CreateTowerData(builder, tower.lastTicketTime.Ticks(), tower.ticketCount.Get(),
                                     tower.lastAdTime.Ticks(), tower.adCount, coin, tower.curShopGroup, team, cleared,
                                     floorRewards, purchases, packageStages);
    }

    SetParts PartsOf(const IUserDataMode& set) {
        // Everything below creates strings, vectors or tables, so this has to run before the set's
        // own table is opened.
        SetParts parts;
        parts.money = Amount(set.Money.Get());
        parts.storeMoney = Amount(set.StoreMoney.Get());
        parts.rice = Amount(set.Rice.Get());
        // The quests are always stored, even as an empty vector. The lists after them are left out
        // when empty.
        parts.quests = Tables(set.QuestData, [&](const auto& quest) {
            return Data::CreateQuestData(builder, quest->QuestOrder, builder.CreateString(quest->QuestValue),
                                         quest->ReceviedReward);
        });
        parts.managers = TablesIfAny(set.ManagerData, [&](const auto& manager) {
            return Data::CreateManagerData(builder, manager->ManagerIdx, manager->ManagerCount, manager->ManagerLv);
        });
        parts.lumpets = TablesIfAny(set.LumpetData, [&](const auto& lumpet) {
            return Data::CreateLumpetData(builder, lumpet->LumpetIdx, lumpet->LumpetCount, lumpet->LumpetLv);
        });
        parts.packages = TablesIfAny(set.ShopData->packageDatas, [&](const auto& package) {
            return Data::CreatePackageData(builder, package->PackageIdx, package->PackagedRewardGroup,
                                           package->StartTime.Ticks(), package->BuyCount);
        });
        parts.items = TablesIfAny(
            set.ItemData, [&](const auto& item) { return Data::CreateItemData(builder, item->ItemID, item->Count); });
        parts.exchange = Exchange(*set.ExchangeData);
        return parts;
    }

    // A template, because the generated builders of the two tables share the names of their
    // methods but no base class. It creates nothing in the buffer outside the open table.
    template <class TableBuilder>
    static void AddSet(TableBuilder& table, const IUserDataMode& set, const SetParts& parts) {
        // Being a struct, this may be made while the table is open, and it is copied in when it is
        // added.
        const Data::Indexs questOrders = FirstThree(set.QuestActiveOrders);
        // The builder skips a number that equals the schema's default, and a reader then gets that
        // default back.
        table.add_lastlogintime(set.LastLoginTime.Ticks());
        table.add_boostendtime(set.BoostEndTime.Ticks());
        table.add_money(parts.money);
        table.add_storemoney(parts.storeMoney);
        table.add_korvathireticket(parts.rice);
        table.add_material(set.Material.Get());
        table.add_fevergage(set.FeverGage);
        table.add_questactiveorder(&questOrders);
        table.add_questdatas(parts.quests);
        table.add_managerdatas(parts.managers);
        table.add_lumpetdatas(parts.lumpets);
        table.add_packagedatas(parts.packages);
        table.add_itemdatas(parts.items);
        table.add_exchangedata(parts.exchange);
    }

    Offset<Data::EventDatas> EventSet(const IUserDataMode& set) {
        const EventData& event = *set.EventData;
        const SetParts parts = PartsOf(set);
        // Empty facilities and walkers are left out here, whereas Root stores its facilities even
        // when there are none.
        const auto facilities = set.StageData->FacilityState.empty() ? 0 : Facilities(*set.StageData);
        const auto walkers = set.InGameLumpetDatas.empty() ? 0 : Walkers(set.InGameLumpetDatas);
        const auto seats = TablesIfAny(set.HireCardDatas->HireCardDataList, [&](const auto& seat) {
            return Data::CreateHireCardData(builder, seat->createTime.Ticks(), seat->isLock, seat->isAdWatch,
                                            seat->cardIdx);
        });
        const auto questValue = Amount(event.QuestValue.Get());
        // An event may come without a roulette, and then has no such field.
        const auto roulette = event.RouletteData ? Roulette(*event.RouletteData) : 0;

        // From here to Finish only fields may be added. Whatever needs a string, a vector or a
        // table belongs above this line.
        Data::EventDatasBuilder table(builder);
        AddSet(table, set, parts);
        table.add_facilitydatas(facilities);
        table.add_ingamelumpets(walkers);
        table.add_hirecarddata(seats);
        table.add_eventidx(event.EventIdx);
        table.add_eventquestvalue(questValue);
        table.add_eventquestlevel(event.QuestLevel.Get());
        table.add_receivequestlevel(event.ReceiveLevelProperty.Get());
        table.add_receivepremiumlevel(event.PremiumReceiveLevelProperty.Get());
        table.add_roulettedata(roulette);
        return table.Finish();
    }

    Offset<Data::UserData> Root(const PlayerProgress& progress, MainWalkers mainWalkers) {
        const IUserDataMode& main = *progress.mainData;
        const SetParts parts = PartsOf(main);
        const auto facilities = Facilities(*main.StageData);
        // LeaveOut omits the field, while Store writes it even for an empty list, so the file
        // shows the difference. The event set's walkers are not affected by the choice.
        const auto walkers = mainWalkers == MainWalkers::Store ? Walkers(main.InGameLumpetDatas) : 0;
        const auto hireBoard = HireBoard(*main.ReviseHierCardDatas);
        const auto lumpetShop = LumpetShop(*main.LumpetShopData);
        const auto power = Amount(main.LumpetPower.Get());
        const auto coin = Amount(main.KorvatCoin.Get());
        const auto clearedCities = IntsIfAny(main.ClearCityIdx);
        // The monument's own idx is written, not the key of the map.
        const auto monuments = Tables(main.MonumentDic, [&](const auto& entry) {
            const MonumentData& monument = *entry.second;
            return Data::CreateMonumentData(builder, monument.idx, monument.startTime.Ticks(), monument.level,
                                            Amount(monument.curReward));
        });
        const auto sectors = IntsIfAny(main.IslandOpenedSector);
        const auto buildable = IntsIfAny(main.BuildableMonument);
        // The two progress lists are always present, and the lists of cleared entries only when
        // they hold something.
        const auto achievements = Achievements(main.AchievementProgress);
        const auto clearedAchievements = IntsIfAny(main.ClearAchievement);
        const auto dailies = Achievements(main.DailyProgress);
        const auto clearedDailies = IntsIfAny(main.ClearDaily);
        const auto everHired = IntsIfAny(main.HaveOnceLumpet);
        const auto notifiedPackages = IntsIfAny(main.NotifiedPackage);

        // The values from here on belong to the player and not to either set.
        const auto products = Joined(progress.BuyInappIds);
        const auto tutorials = Joined(progress.Tutorial);
        const auto links = Joined(progress.OneLink);
        const auto counters = TablesIfAny(progress.RecordCount, [&](const auto& entry) {
            return Data::CreateRecordCount(builder, builder.CreateString(entry.first), entry.second->Get());
        });
        const auto history = TablesIfAny(progress.CompleteHistory, [&](const auto& entry) {
            return Data::CreateHistoryData(builder, entry->HistoryIdx, entry->ReceviedReward);
        });
        const auto eventMonuments = CountsIfAny(progress.EventMonumentCount, Data::CreateEventMonumentData);
        const auto monumentAds = CountsIfAny(progress.monumentAdCount, Data::CreateMonumentAdData);
        const auto monumentAdQueue = IntsIfAny(progress.monumentAdQueue);
        const auto options = Options(progress);
        const auto tower = Tower(*progress.towerData);
        // The last of the children: a complete table of its own, built from the same shared parts
        // as the main set.
        const auto eventSet = EventSet(*progress.eventData);

        // The same rule as in EventSet holds from here on, so a new field that is not a plain
        // value or a struct needs its offset made above.
        Data::UserDataBuilder table(builder);
        AddSet(table, main, parts);
        table.add_stageidx(main.StageData->StageIdx);
        table.add_facilitydatas(facilities);
        table.add_ingamelumpets(walkers);
        // The shop has no table of its own: its two advertisement values sit in the root, and its
        // packages come in through AddSet.
        table.add_adcount(main.ShopData->AdCount);
        table.add_adcreatetime(main.ShopData->AdCreateTime.Ticks());
        table.add_revisehirecarddata(hireBoard);
        table.add_lumpetshop(lumpetShop);
        table.add_lumpetpower(power);
        table.add_korvatcoin(coin);
        table.add_cityidx(main.CityIdx);
        table.add_clearcityidx(clearedCities);
        table.add_stageclearflag(main.StageClearFlag.Get());
        table.add_monumentdatas(monuments);
        table.add_islandopenedsector(sectors);
        table.add_islandbuildablemonument(buildable);
        table.add_achievementprogress(achievements);
        table.add_achievementclearlist(clearedAchievements);
        table.add_dailyresettime(main.dailyResetTime.Ticks());
        table.add_dailyprogress(dailies);
        table.add_dailyclearlist(clearedDailies);
        table.add_haveoncelumpet(everHired);
        table.add_notifiedpackage(notifiedPackages);

        table.add_cash(progress.Cash.Get());
        table.add_buyinappids(products);
        table.add_tutorial(tutorials);
        table.add_onelinkdata(links);
        table.add_onelinkdatacount(progress.OneLinkcount);
        table.add_recordcount(counters);
        table.add_completehistory(history);
        table.add_eventmonumentdatas(eventMonuments);
        table.add_monumentadresettime(progress.monumentAdResetTime.Ticks());
        table.add_monumentaddatas(monumentAds);
        table.add_monumentadqueue(monumentAdQueue);
        table.add_monumentadtarget(progress.monumentAdTarget.Get());
        // Stored as a number, unlike the language, so the numbering of this enum is part of the
        // file format.
        table.add_monumentadstate(static_cast<int>(progress.MonumentAdState.Get()));
        table.add_islandsupplytime(progress.islandSupplyTime.Ticks());
        table.add_watchcount(progress.WatchCount);
        table.add_watchinterval(progress.WatchInterval);
        table.add_rewardcount(progress.RewardCount);
        table.add_rewardtotalcount(progress.RewardTotalCount);
        table.add_optiondata(options);
        table.add_towerdata(tower);
        table.add_eventdata(eventSet);
        return table.Finish();
    }

    // Grows as needed and is never reset, so offsets stay valid for the life of the Writer.
    flatbuffers::FlatBufferBuilder builder;
};

} // namespace

std::string EncodeSave(const PlayerProgress& progress, MainWalkers walkers) {
    // A fresh Writer for each call, so nothing carries over from one save to the next.
    return Writer().Write(progress, walkers);
}
