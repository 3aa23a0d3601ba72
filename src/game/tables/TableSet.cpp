/*
 * Loads the game's tables and owns them, keyed by their C++ type. `Kinds` ties a table's name to
 * its type and reader: the constructors walk it to fill `tableDic`, and `Replace` searches it by
 * name. A load runs from the paths on disk through `CsvFile` to `TableReader::Read`, and ends with
 * a check of the required `Define` rows.
 */
#include "game/tables/TableSet.h"

#include "engine/base/ContentError.h"
#include "game/tables/CsvFile.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/RequiredDefines.h"
#include "game/tables/RowOrigin.h"
#include "game/tables/SharedTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/TableReader.h"
#include "game/tables/TowerTables.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kestovan {

namespace {

/// What the set needs to know of a table class.
struct TableKind {
    std::string_view name;
    std::type_index type;
    // A plain function pointer, so that readers of different table types fit in one array.
    std::unique_ptr<TableBase> (*read)(const std::vector<CsvFile>&, MissingColumns);
};

// The class name doubles as the file name, so renaming a table class means renaming its CSV file
// or folder too.
#define KIND(Name) {#Name, typeid(Name), &TableReader::Read<Name>}
const TableKind Kinds[] = {
    KIND(Define),
    KIND(Localize),
    KIND(ContentsOpen),
    KIND(ContensOpen),
    KIND(Currency),
    KIND(Item),
    KIND(LocalPush),
    KIND(SampleTable),
    KIND(StageSet),
    KIND(CityList),
    KIND(World),
    KIND(FacilityBasic),
    KIND(FacilityStage),
    KIND(FacilityFloor),
    KIND(FacilityUpgrade),
    KIND(EnterFacilityUpgrade),
    KIND(Buff),
    KIND(LumpetBasic),
    KIND(LumpetSkill),
    KIND(LumpetUpgrade),
    KIND(LumpetSlot),
    KIND(LumpetPower),
    KIND(ShopLumpet),
    KIND(ShopLumpetGacha),
    KIND(ManagerBasic),
    KIND(ManagerUpgrade),
    KIND(ManagerCardFacility),
    KIND(RandomCard),
    KIND(Card),
    KIND(MonumentList),
    KIND(MonumentUpgrade),
    KIND(MonumentEvent),
    KIND(CeoHouse),
    KIND(IslandSector),
    KIND(StageQuest),
    KIND(QuestType),
    KIND(Achievement),
    KIND(AchievementType),
    KIND(HistoryCondition),
    KIND(HistoryList),
    KIND(Conversation),
    KIND(ShopPackage),
    KIND(PackageGroup),
    KIND(ShopCurrency),
    KIND(ShopCardpack),
    KIND(ShopVip),
    KIND(InhouseBanner),
    KIND(TowerStage),
    KIND(TowerCondition),
    KIND(TowerFloorReward),
    KIND(TowerMonster),
    KIND(TowerMonsterSkill),
    KIND(TowerMonsterBallanceSkill),
    KIND(TowerSkill),
    KIND(TowerShop),
    KIND(TowerShopDate),
    KIND(TowerGacha),
    KIND(EventDate),
    KIND(EventStage),
    KIND(EventGacha),
    KIND(EventGachaRandom),
    KIND(EventMission),
    KIND(EventReward),
    KIND(EventPassReward),
    KIND(EventAuto),
};
#undef KIND

/// The table's one file, or the files of its folder in the order of their names.
std::vector<CsvFile> ReadFiles(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path parts = folder / name;
    const std::filesystem::path whole = parts.string() + ".csv";
    std::vector<std::filesystem::path> paths;
    if (is_directory(parts))
        for (const auto& entry : std::filesystem::directory_iterator(parts))
            if (entry.path().extension() == ".csv")
                paths.push_back(entry.path());
    // A folder without a CSV file counts as absent, and the single file is opened instead.
    if (paths.empty())
        return {CsvFile::Open(whole)};
    if (exists(whole))
        throw ContentError(fmt::format("{}: this table is a folder already; move the file into it", whole.string()));

    // A directory is listed in no particular order, yet row order matters: the first of two equal
    // keys wins, and `StageSetOf` takes the last match. Sorting makes both the same on each
    // machine.
    std::ranges::sort(paths);
    std::vector<CsvFile> files;
    for (const auto& path : paths)
        files.push_back(CsvFile::Open(path));
    return files;
}

} // namespace

TableSet::TableSet() {
    // With no files there is no header to check, so `Refuse` has nothing to refuse.
    for (const TableKind& kind : Kinds)
        tableDic[kind.type] = kind.read({}, MissingColumns::Refuse);
}

TableSet::TableSet(const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = contentFolder / "tables";
    for (const TableKind& kind : Kinds)
        tableDic[kind.type] = kind.read(ReadFiles(folder, kind.name), MissingColumns::Refuse);
    // Checked at load, so that a missing tunable stops the start and not a later `DefineValue`
    // call.
    for (const RequiredDefine& define : RequiredDefines())
        if (!Get<Define>()->GetData(define.name))
            throw ContentError(
                fmt::format("{}: the row \"{}\" is missing", (folder / "Define.csv").string(), define.name));
}

// These are defaulted here because the header only declares `TableBase`, and `unique_ptr` needs
// the whole type to delete one.
TableSet::TableSet(TableSet&&) noexcept = default;
TableSet& TableSet::operator=(TableSet&&) noexcept = default;
TableSet::~TableSet() = default;

void TableSet::Replace(std::string_view name, std::string_view csv) {
    const auto kind = std::ranges::find(Kinds, name, &TableKind::name);
    if (kind == std::end(Kinds))
        throw ContentError(fmt::format("there is no table \"{}\"", name));
    // The new table is read in full before the assignment frees the old one, so a bad cell leaves
    // the old rows in place.
    tableDic[kind->type] = kind->read({CsvFile(fmt::format("{}.csv", name), csv)}, MissingColumns::LeaveEmpty);
}

bool TableSet::SetDefine(std::string_view key, int value) {
    auto& defines = static_cast<Define&>(*tableDic.at(typeid(Define)));
    const auto found = defines.dicData.find(key);
    if (found == defines.dicData.end())
        return false;
    // The row is changed in place, so pointers to it stay valid and see the new value.
    defines.mDataList[found->second].value = value;
    return true;
}

// Walks `Kinds` and not the unordered map, so the result keeps one order from run to run.
std::vector<RepeatedKey> TableSet::RepeatedKeys() const {
    std::vector<RepeatedKey> all;
    for (const TableKind& kind : Kinds)
        std::ranges::copy(tableDic.at(kind.type)->repeatedKeys, std::back_inserter(all));
    return all;
}

// The key is the table's own type, which is what lets `Get` cast the result down without a check.
const TableBase* TableSet::Find(std::type_index type) const {
    const auto found = tableDic.find(type);
    return found == tableDic.end() ? nullptr : found->second.get();
}

} // namespace Kestovan
