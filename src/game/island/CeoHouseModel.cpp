/*
 * Fits the house to the shared monument model by finding the table row of its current level and
 * copying that row's cost, time and rewards into the calc fields. Payouts and the price check then
 * work from the same row. SetUpgradeData has to have run on a built house before GetReward or
 * CanAffordNextLevel, as both read ceoHouseData without testing it.
 */
#include "game/island/CeoHouseModel.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ShopTables.h"

using Kestovan::Tables;

namespace {

constexpr int TutorialLumpetIdx = 10;

} // namespace

void CeoHouseModel::SetUpgradeData() {
    if (level.Get() == 0)
        return;
    // A save may come from a version with more levels than this one has.
    const auto table = Tables::GetTable<Kestovan::CeoHouse>();
    // Rows are keyed by level from 1, so their count is also the top level: with 30 rows, a saved
    // level of 35 uses row 30, while the level itself stays 35.
    ceoHouseData = table->GetData(std::min(level.Get(), Count(table->DataList())));
    calcCostValue = ceoHouseData->cost_value;
    calcProduceTime = ceoHouseData->produce_time;
    calcRewardValue = ceoHouseData->reward_value;
    calcRewardMaxValue = ceoHouseData->reward_max_value;
}

void CeoHouseModel::SetTutorial() {
    HoldForTutorial(Tables::GetTable<Kestovan::ShopLumpet>()->GetData(TutorialLumpetIdx)->cost_value);
}

void CeoHouseModel::UpgradeLevel() {
    MonumentModel::UpgradeLevel();
    if (const auto island = GameRoot::Instance().OutGameSystem->island)
        island->UpdateSector();
}

void CeoHouseModel::GetReward() {
    const BigInt amount = PayOut(ceoHouseData->reward_type, ceoHouseData->reward_id);
    Log::Info("보상 받기 결과 : {}", Kestovan::Utility::CalculateMoneyToString(amount));
}

Maybe<const Kestovan::CeoHouseData> CeoHouseModel::NextRow() const {
    // At level 0 this is row 1, so a result does not show that the house is built; IsUpgradable
    // tests ceoHouseData for that.
    return Tables::GetTable<Kestovan::CeoHouse>()->GetData(level.Get() + 1);
}

bool CeoHouseModel::CanAffordNextLevel() const {
    // The price of a step stands in the row being left: going from level 3 to 4 costs what row 3
    // says.
    return ProjectUtility::CheckCost(ceoHouseData->cost_type, ceoHouseData->cost_id, calcCostValue);
}
