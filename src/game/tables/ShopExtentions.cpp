/*
 * Picks the shop rows that fit where the player is. For packages and card packs, the current stage
 * index goes through `StageSetOf` to the start of the set in force, and `Where` keeps the rows
 * with exactly that `stage`. Currencies look at the game type instead.
 */
#include "game/tables/ShopExtentions.h"

#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/tables/ShopTables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

namespace Kestovan {

namespace {

int CurrentStage() {
    return CurMode().StageData->StageIdx;
}

} // namespace

int ShopPackageExtention::GetStageByGameType() {
    return Tables::GetTable<ShopPackage>()->StageSetOf(CurrentStage());
}

std::vector<const ShopPackageData*> ShopPackageExtention::GetListByGameType() {
    return Tables::GetTable<ShopPackage>()->Where(&ShopPackageData::stage, GetStageByGameType());
}

int ShopCardpackExtention::GetStageByGameType() {
    return Tables::GetTable<ShopCardpack>()->StageSetOf(CurrentStage());
}

std::vector<const ShopCardpackData*> ShopCardpackExtention::GetListByGameType() {
    return Tables::GetTable<ShopCardpack>()->Where(&ShopCardpackData::stage, GetStageByGameType());
}

int ShopCurrencyExtention::GetStageByGameType() {
    // The rows are matched by equality, so their `stage` cells must hold exactly 0 or 10001 to be
    // listed.
    return GameRoot::Instance().CurGameType() == GameType::Event ? EventShop : MainShop;
}

std::vector<const ShopCurrencyData*> ShopCurrencyExtention::GetListByGameType() {
    return Tables::GetTable<ShopCurrency>()->Where(&ShopCurrencyData::stage, GetStageByGameType());
}

} // namespace Kestovan
