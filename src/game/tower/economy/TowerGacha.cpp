/*
 * Opens a capsule in stages: the group's rows are fetched, one is drawn by weight, and what it
 * holds is granted and then shown in a popup. A currency row has its amount worked out first, and
 * a card row is turned into a manager by a second draw. Both draws come before the grant, so a
 * card entry that yields no manager gives the player nothing.
 */
#include "game/tower/economy/TowerGacha.h"

#include "engine/base/BigInt.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/shop/packs/CardDraw.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/economy/PopupTowerGachaReward.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

#include <algorithm>

using Config::RewardType;
using Kestovan::ManagerBasicData;
using Kestovan::TowerGachaData;

namespace ProjectUtility {

std::vector<const TowerGachaData*> TowerGachaRows(int groupId) {
    return Kestovan::Tables::GetTable<Kestovan::TowerGacha>()->Where(&TowerGachaData::group, groupId);
}

const TowerGachaData* TowerGachaPick(const std::vector<const TowerGachaData*>& rows, int roll) {
    for (const TowerGachaData* row : rows) {
        if (roll < row->probability)
            return row;
        // What is left of the roll is measured against the next row: with weights 10, 30 and 60, a
        // roll of 25 passes the first, becomes 15 and takes the second.
        roll -= row->probability;
    }
    return nullptr;
}

const TowerGachaData* TowerGachaDraw(int groupId) {
    const auto rows = TowerGachaRows(groupId);
    int total = 0;
    for (const TowerGachaData* row : rows)
        total += row->probability;
    // The upper bound is excluded, so the roll stays below the total. For a group without rows the
    // pick gives null whatever the roll is.
    return TowerGachaPick(rows, Dice().Exclusive(0, total));
}

void TowerGacha(int groupId) {
    const TowerGachaData* const row = TowerGachaDraw(groupId);
    if (!row)
        return;
    int type = row->reward_type;
    int idx = row->reward_idx;
    BigInt amount = row->reward_value;
    if (type == RewardType::Currency) {
        amount = CheckGetTimerReward(RewardType::Currency, idx, row->reward_value);
    } else if (type == RewardType::Card) {
        // Type and index are both replaced, so the grant and the popup see a manager, while the
        // amount stays the row's own.
        type = RewardType::Manager;
        idx = TowerManagerGacha(*row);
        if (idx == NoTowerManager) {
            // Nothing fits what the capsule drew: better no card at all than a card of no manager.
            Log::Warning("capsule {} drew entry {}, but its card group {} gives no manager here", groupId, row->idx,
                         row->reward_idx);
            return;
        }
    }
    UserData().SetReward(type, idx, amount);
    Screens().OpenUI<PopupTowerGachaReward>(&GameRoot::Instance(), [=](const Ref<PopupTowerGachaReward>& popup) {
        popup->SetCapsule(groupId);
        popup->Set(type, idx, amount);
    });
}

int TowerManagerGacha(const TowerGachaData& gacha) {
    const std::vector<CardDraw::GachaData> entries = CardDraw::Entries(gacha.reward_idx);
    const CardDraw::GachaData* const entry = CardDraw::RandomGacha(entries);
    if (!entry)
        return NoTowerManager;
    std::vector<const ManagerBasicData*> managers = ManagerCards::Listed();
    // Managers of type EventGacha are dropped whatever the entry asks for; the grade must match,
    // and so must the type unless the entry leaves it open.
    std::erase_if(managers, [entry](const ManagerBasicData* manager) {
        return manager->manage_type == Config::ManagerType::EventGacha || manager->manage_grade != entry->grade ||
               (entry->manager_type != CardDraw::AnyType && manager->manage_type != entry->manager_type);
    });
    if (managers.empty())
        return NoTowerManager;
    return managers[Dice().Exclusive(0, Count(managers))]->manager_idx;
}

} // namespace ProjectUtility
