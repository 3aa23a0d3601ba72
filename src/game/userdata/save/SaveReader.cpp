/*
 * Turns the bytes of a save file into fresh records. The bytes are unwrapped and verified first;
 * then one reader for each part of the save copies its fields from the FlatBuffers tables into a
 * new `DecodedSave`. Helpers turn absent fields, unreadable numbers and repeated keys into a
 * thrown `Damage`, which `DecodeSave` catches and turns into an empty result with a reason. The
 * readers append to lists and refuse keys already present, so they need records that nothing has
 * been read into before.
 */
#include "game/userdata/save/SaveReader.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/ReactiveMap.h"
#include "game/core/Config.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ExchangeData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/HistoryData.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/PackageData.h"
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

namespace {

namespace Data = Kestovan::Data;
using flatbuffers::String;
using flatbuffers::Vector;

/// Abandons the decoding; never leaves this file.
struct Damage {
    // Worded to follow a colon, since `SaveStore` logs it after the file's name: "… is damaged:
    // money is missing".
    std::string reason;
};

/// A field that every save has.
template <class T>
const T& Required(const T* field, std::string_view name) {
    // FlatBuffers gives a null pointer for an absent string, vector or table, and the verifier
    // accepts that for optional fields, so presence has to be checked here.
    if (!field)
        throw Damage{fmt::format("{} is missing", name)};
    // Refers into the buffer and is valid only as long as the file's bytes are.
    return *field;
}

// Absent text and text that does not parse both end the decoding; `name` tells the two reasons
// apart from those of other fields.
BigInt Amount(const String* text, std::string_view name) {
    std::optional<BigInt> amount = BigInt::Parse(Required(text, name).string_view());
    if (!amount)
        throw Damage{fmt::format("{} is not a number", name)};
    return std::move(*amount);
}

// For fields that may be absent or empty. Text that is there must still be a number: "12" gives
// 12, while a word is damage and not zero.
BigInt AmountOrZero(const String* text, std::string_view name) {
    return text && text->size() > 0 ? Amount(text, name) : 0;
}

// Keeps the stored order, which callers rely on: for the active quests, the position in the array
// is the slot.
std::array<int, 3> Three(const Data::Indexs* field, std::string_view name) {
    const Data::Indexs& values = Required(field, name);
    return {values.Idx1(), values.Idx2(), values.Idx3()};
}

/// The elements of a vector that may be absent.
template <class T>
auto Elements(const Vector<T>* vector) {
    // Copying into a vector lets callers use a plain range loop, with an absent vector giving no
    // rounds. Numbers are copied, but for tables only pointers are, and these still point into the
    // buffer.
    std::vector<typename Vector<T>::return_type> elements;
    if (vector)
        for (flatbuffers::uoffset_t i = 0; i < vector->size(); ++i)
            elements.push_back(vector->Get(i));
    return elements;
}

/// An absent or empty vector leaves the set of a new game.
void ReadIntSet(const Vector<int>* stored, std::set<int>& set) {
    // Replaces the set and does not merge: stored sectors 2 and 3 leave exactly those two, without
    // the 1 that a new set begins with. Repeated values collapse into one.
    if (const std::vector<int> values = Elements(stored); !values.empty())
        set = {values.begin(), values.end()};
}

// Text without content gives no pieces, where the loop below would give one empty piece. Empty
// pieces inside the text are kept: "a;;b" gives "a", "" and "b", and "a;" gives "a" and "".
std::vector<std::string> Split(const String* joined) {
    if (!joined || joined->size() == 0)
        return {};
    std::vector<std::string> pieces(1);
    for (const char character : joined->string_view()) {
        if (character == ';')
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

// Serves keyed data in which a repeated key means that the file is wrong. Checking before the
// insertion keeps the outcome from depending on how the map treats a key that it already has.
template <class Map, class Key, class Value>
void AddUnique(Map& map, const Key& key, Value value, std::string_view name) {
    if (map.Contains(key))
        throw Damage{fmt::format("{} holds a key twice", name)};
    // Map types differ in how they insert: `Set` is used where the map has it, `Add` otherwise.
    // The choice is made at compile time, so the other call need not exist.
    if constexpr (requires { map.Set(key, value); })
        map.Set(key, std::move(value));
    else
        map.Add(key, std::move(value));
}

// Shared by the facilities of both record sets and the roulette, so a missing manager field is
// damage in each of them.
Shared<FacilityData> Facility(const Data::FacilityData& stored) {
    const auto [first, second, third] = Three(stored.manager(), "a facility's manager");
    return std::make_shared<FacilityData>(stored.index(), stored.isopend(), stored.slotcount(), stored.level(), first,
                                          second, third);
}

// A package index that is already in the shop is skipped, so of two entries with index 7 the first
// one stays and its buy count is the one that counts.
void ReadPackage(const Data::PackageData& stored, ShopData& shop) {
    const auto isSame = [&](const auto& package) { return package->PackageIdx == stored.index(); };
    if (std::ranges::none_of(shop.packageDatas, isSame))
        shop.packageDatas.push_back(
            std::make_shared<PackageData>(stored.index(), stored.rewardgroup(), stored.starttime(), stored.buycount()));
}

/// The fields that the tables of both record sets have, and read alike.
template <class Table>
void ReadSet(const Table& stored, IUserDataMode& set) {
    // A template because the save's root and the event's table are separate generated types that
    // merely share the names of these accessors.
    set.Money.Set(Amount(stored.money(), "money"));
    set.StoreMoney.Set(Amount(stored.storemoney(), "storemoney"));
    set.Material.Set(stored.material());
    set.QuestActiveOrders = Three(stored.questactiveorder(), "questactiveorder");
    set.LastLoginTime = DateTime(stored.lastlogintime());
    set.BoostEndTime = DateTime(stored.boostendtime());
    set.FeverGage = stored.fevergage();

    // Optional: without it the set keeps the `ExchangeData` that its constructor made. Once the
    // table is there, its facility indexes are required.
    if (const auto* exchange = stored.exchangedata()) {
        set.ExchangeData->RefreshTime = DateTime(exchange->refreshtime());
        set.ExchangeData->AllocFacilities(Three(exchange->facilityidxs(), "facilityidxs"));
    }
    // The values stand in the order of the fields of `InGameLumpetData`, so a change to that order
    // must be made here as well.
    for (const auto* walker : Elements(stored.ingamelumpets()))
        set.InGameLumpetDatas.push_back({walker->state(), walker->lumpetidx(), walker->facilityorder(),
                                         walker->targetmainidx(), walker->deltatime(),
                                         Amount(walker->value(), "a walker's value")});
    // `QuestData` takes the value as text. Going through `Amount` first means that text which is
    // not a number is refused here and does not reach the record.
    for (const auto* quest : Elements(stored.questdatas()))
        set.QuestData.push_back(std::make_shared<QuestData>(
            quest->order(), Amount(quest->value(), "a quest's value").ToString(), quest->recevied()));
    for (const auto* manager : Elements(stored.managerdatas()))
        set.ManagerData.Add(std::make_shared<ManagerData>(manager->index(), manager->count(), manager->level()));
    for (const auto* lumpet : Elements(stored.lumpetdatas()))
        set.LumpetData.Add(std::make_shared<LumpetData>(lumpet->index(), lumpet->count(), lumpet->level()));
    for (const auto* package : Elements(stored.packagedatas()))
        ReadPackage(*package, *set.ShopData);
    for (const auto* item : Elements(stored.itemdatas()))
        set.ItemData.Add(std::make_shared<ItemData>(item->index(), item->count()));
}

// Fills the board that the set already owns. Its three rows are vectors, so the lambda converts
// the fixed array that `Three` gives; a missing row is damage.
void ReadHireBoard(const Data::ReviseHireCardData& stored, ReviseHireCardData& board) {
    const auto row = [](const Data::Indexs* field) {
        const std::array<int, 3> managers = Three(field, "a row of the hire board");
        return std::vector<int>(managers.begin(), managers.end());
    };
    board.InitHireCreateTime = DateTime(stored.inithiretime());
    board.AdCount = stored.adcount();
    board.GemBuyCount = stored.gembuycount();
    board.hireIdx1 = row(stored.hiremanageridx1());
    board.hireIdx2 = row(stored.hiremanageridx2());
    board.hireIdx3 = row(stored.hiremanageridx3());
    board.IsSlotLock2 = stored.locked2();
    board.IsSlotLock3 = stored.locked3();
}

// The island's state is split: coin, monuments and sectors belong to the main record set, while
// event cards and the monument adverts lie directly in `progress`.
void ReadIsland(const Data::UserData& root, PlayerProgress& progress) {
    IUserDataMode& main = *progress.mainData;
    main.KorvatCoin.Set(Amount(root.korvatcoin(), "korvatcoin"));
    for (const auto* monument : Elements(root.monumentdatas()))
        AddUnique(main.MonumentDic, monument->idx(),
                  std::make_shared<MonumentData>(monument->idx(), DateTime(monument->starttime()), monument->level(),
                                                 Amount(monument->curreward(), "curreward")),
                  "monumentdatas");
    // When nothing is stored, sector 1 stays open, as the set's constructor left it.
    ReadIntSet(root.islandopenedsector(), main.IslandOpenedSector);
    ReadIntSet(root.islandbuildablemonument(), main.BuildableMonument);

    for (const auto* cards : Elements(root.eventmonumentdatas()))
        AddUnique(progress.EventMonumentCount, cards->idx(), cards->count(), "eventmonumentdatas");
    for (const auto* adverts : Elements(root.monumentaddatas()))
        AddUnique(progress.monumentAdCount, adverts->idx(), adverts->count(), "monumentaddatas");
    // Appended in stored order, so the queue continues as it was saved.
    for (const int monument : Elements(root.monumentadqueue()))
        progress.monumentAdQueue.push_back(monument);
    progress.monumentAdResetTime = DateTime(root.monumentadresettime());
    progress.monumentAdTarget.Set(root.monumentadtarget());
    progress.MonumentAdState.Set(static_cast<MonumentAdState>(root.monumentadstate()));
    progress.islandSupplyTime = DateTime(root.islandsupplytime());
}

void ReadAchievements(const Data::UserData& root, IUserDataMode& main) {
    // Generic in the stored vector, so that one body serves both progress lists. `name` names the
    // list in the reason for a bad number as well as for a repeated key.
    const auto readProgress = [](const auto* stored, ReactiveMap<int, BigInt>& progress, std::string_view name) {
        for (const auto* entry : Elements(stored))
            AddUnique(progress, entry->idx(), Amount(entry->progress(), name), name);
    };
    readProgress(root.achievementprogress(), main.AchievementProgress, "achievementprogress");
    readProgress(root.dailyprogress(), main.DailyProgress, "dailyprogress");
    ReadIntSet(root.achievementclearlist(), main.ClearAchievement);
    ReadIntSet(root.dailyclearlist(), main.ClearDaily);
    main.dailyResetTime = DateTime(root.dailyresettime());
}

void ReadMainSet(const Data::UserData& root, IUserDataMode& main) {
    ReadSet(root, main);
    // The hire tickets are kept in `Rice`. The main set must have them, whereas `ReadEventSet`
    // takes absent ones as zero.
    main.Rice.Set(Amount(root.korvathireticket(), "korvathireticket"));
    main.LumpetPower.Set(Amount(root.lumpetpower(), "lumpetpower"));
    main.ShopData->AdCount = root.adcount();
    main.ShopData->AdCreateTime = DateTime(root.adcreatetime());

    // Assigned directly, since `SetStageIdx` would also empty the facilities. `NextOpenFloor` and
    // `MaxOpenFloor` are not stored and not worked out here; that is the task of
    // `StageData::Init`, which needs the facilities present.
    main.StageData->StageIdx = root.stageidx();
    // Here a repeated facility is no damage: the first one counts.
    for (const auto* facility : Elements(root.facilitydatas()))
        main.StageData->FacilityState.Add(facility->index(), Facility(*facility));
    main.CityIdx = root.cityidx();
    main.StageClearFlag.Set(root.stageclearflag());
    for (const int city : Elements(root.clearcityidx()))
        main.ClearCityIdx.Add(city);

    // A save without a hire board keeps the new one from the constructor. The Lumpet shop below is
    // required, and a new object replaces the constructor's.
    if (const auto* board = root.revisehirecarddata())
        ReadHireBoard(*board, *main.ReviseHierCardDatas);
    const Data::LumpetShopData& shop = Required(root.lumpetshop(), "lumpetshop");
    main.LumpetShopData = std::make_shared<LumpetShopData>(shop.level(), DateTime(shop.starttime()),
                                                           Elements(shop.slot()), Elements(shop.purchaseslot()));
    ReadIntSet(root.haveoncelumpet(), main.HaveOnceLumpet);
    ReadIntSet(root.notifiedpackage(), main.NotifiedPackage);
    ReadAchievements(root, main);
}

// Reads the event's counterpart of the main set. Unlike there, a repeated facility index is
// damage, and amounts read through `AmountOrZero` may be absent or empty.
void ReadEventSet(const Data::EventDatas& stored, IUserDataMode& set) {
    ReadSet(stored, set);
    set.Rice.Set(AmountOrZero(stored.korvathireticket(), "the event's korvathireticket"));
    for (const auto* facility : Elements(stored.facilitydatas()))
        AddUnique(set.StageData->FacilityState, facility->index(), Facility(*facility), "the event's facilitydatas");

    EventData& event = *set.EventData;
    event.EventIdx = stored.eventidx();
    event.QuestValue.Set(AmountOrZero(stored.eventquestvalue(), "eventquestvalue"));
    event.QuestLevel.Set(stored.eventquestlevel());
    event.ReceiveLevelProperty.Set(stored.receivequestlevel());
    event.PremiumReceiveLevelProperty.Set(stored.receivepremiumlevel());
    // The roulette is optional, but one that is stored must bring its facility. That facility is
    // held by the roulette alone and is not added to `FacilityState`, in keeping with the rule in
    // `StageData`.
    if (const auto* roulette = stored.roulettedata())
        event.RouletteData = std::make_shared<RouletteData>(
            Facility(Required(roulette->facilitydata(), "the roulette's facilitydata")), roulette->runcount(),
            AmountOrZero(roulette->roulettecoin(), "roulettecoin"), roulette->mileage());
}

// Fills the tower's existing record. Absent lists become empty ones, but a cleared stage must have
// its `conditions`, even if that vector holds nothing.
void ReadTower(const Data::TowerData& stored, TowerData& tower) {
    tower.lastTicketTime = DateTime(stored.lasttickettime());
    tower.ticketCount.Set(stored.ticketcount());
    tower.lastAdTime = DateTime(stored.lastadtime());
    tower.adCount = stored.adcount();
    tower.towerCoin.Set(Amount(stored.towercoin(), "towercoin"));
    tower.curShopGroup = stored.shopgroup();
    tower.lastLumpetList = Elements(stored.lastlumpetlist());
    tower.floorReward = Elements(stored.floorreward());
    tower.packageAssignStage = Elements(stored.packageassignstage());
    // `Elements` takes a pointer, hence the address of the checked reference. `TowerStageData`
    // puts the conditions in a set, so conditions 1, 3 and 3 become 1 and 3.
    for (const auto* stage : Elements(stored.clearlist()))
        tower.clearStage.emplace_back(stage->idx(), Elements(&Required(stage->conditions(), "conditions")));
    for (const auto* purchase : Elements(stored.buydata()))
        AddUnique(tower.buyData, purchase->order(), purchase->count(), "buydata");
}

// The language is stored by the name of its enumerator, so renaming one in `Config::Language`
// makes saves that hold the old name unreadable. An unknown name refuses the whole save and does
// not fall back to a default.
void ReadOptions(const Data::OptionData& stored, PlayerProgress& progress) {
    const auto language = ParseEnum<Config::Language>(Required(stored.language(), "language").string_view());
    if (!language)
        throw Damage{"the language is unknown"};
    progress.Language = *language;
    progress.Bgm = stored.bgm();
    progress.Effect = stored.effect();
    progress.SlowGraphic = stored.slowgraphic();
}

/// What exists once for the whole game, apart from the island's share and the tower.
void ReadPlayer(const Data::UserData& root, PlayerProgress& progress) {
    ReadOptions(Required(root.optiondata(), "optiondata"), progress);
    progress.Cash.Set(root.cash());
    // These three lists are each stored as one text joined with semicolons, so an entry cannot
    // itself contain a semicolon.
    progress.BuyInappIds = Split(root.buyinappids());
    progress.Tutorial = Split(root.tutorial());
    progress.OneLink = Split(root.onelinkdata());
    progress.OneLinkcount = root.onelinkdatacount();
    progress.WatchCount = root.watchcount();
    progress.WatchInterval = root.watchinterval();
    progress.RewardCount = root.rewardcount();
    progress.RewardTotalCount = root.rewardtotalcount();
    // `str()` copies the key out of the buffer, which the map may outlive. Each counter gets a
    // `Reactive` of its own.
    for (const auto* counter : Elements(root.recordcount()))
        AddUnique(progress.RecordCount, Required(counter->idx(), "a counter's idx").str(),
                  std::make_shared<Reactive<int>>(counter->count()), "recordcount");
    for (const auto* entry : Elements(root.completehistory()))
        progress.CompleteHistory.push_back(std::make_shared<HistoryData>(entry->idx(), entry->recevied()));
}

// Checks in the order that makes the next step possible: header, size, structure, root. The result
// points into `file`, so the string must stay alive and unchanged while the readers work.
const Data::UserData& VerifiedRoot(const std::string& file) {
    std::string damage;
    const std::optional<std::string_view> bytes = FileHeader::Unwrap(file, damage);
    // `Unwrap` fills `damage` whenever it returns nothing. For a file without the mark it returns
    // all the bytes, and the verifier below decides.
    if (!bytes)
        throw Damage{damage};
    const auto* const buffer = reinterpret_cast<const uint8_t*>(bytes->data());
    // The verifier asserts on a size that it cannot address.
    if (bytes->size() >= FLATBUFFERS_MAX_BUFFER_SIZE)
        throw Damage{"it is too large"};
    flatbuffers::Verifier verifier(buffer, bytes->size());
    if (!Data::VerifyUserDataBuffer(verifier))
        throw Damage{"it is cut short or not a save"};
    // `GetUserData` only computes a pointer and checks nothing, so it has to come after the
    // verifier.
    return *Data::GetUserData(buffer);
}

} // namespace

// `root` refers into `bytes`, while the records receive copies, so the caller may drop the bytes
// afterwards. A `Damage` thrown by any reader destroys the half-filled save on the way out, and
// the caller gets a whole one or none.
std::unique_ptr<DecodedSave> DecodeSave(const std::string& bytes, std::string* damage) {
    try {
        const Data::UserData& root = VerifiedRoot(bytes);
        auto save = std::make_unique<DecodedSave>();
        PlayerProgress& progress = save->progress;
        ReadPlayer(root, progress);
        ReadMainSet(root, *progress.mainData);
        ReadIsland(root, progress);
        ReadEventSet(Required(root.eventdata(), "eventdata"), *progress.eventData);
        // Tells a save that has no tower from one whose tower is still at its start: in the first
        // case `towerData` stays as `PlayerProgress` made it.
        save->hasTower = root.towerdata() != nullptr;
        if (save->hasTower)
            ReadTower(*root.towerdata(), *progress.towerData);
        return save;
    } catch (const Damage& found) {
        // The caller may pass null when it does not want the reason. On success `damage` is left
        // untouched, so the returned pointer is what tells the outcome.
        if (damage)
            *damage = found.reason;
        return nullptr;
    }
}
