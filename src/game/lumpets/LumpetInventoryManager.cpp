/*
 * Builds the slot list for the current game type and counts its open slots. Each row becomes a
 * slot that starts open or closed by its condition, and open event slots may add a Lumpet to the
 * roster on the way. Because the bonus depends on the open count and some conditions depend on the
 * bonus, `InitWithBonus` works the bonus out on both sides of `Init`.
 */
#include "game/lumpets/LumpetInventoryManager.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/LumpetInventorySlot.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/tables/LumpetSlotExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/userdata/UserDataSystem.h"

namespace {

/// An event's slots after the first come with a Lumpet of the top grade in them.
void FillEventSlot(const Kestovan::LumpetSlotData& slot) {
    UserDataSystem& user = UserData();
    const int number = slot.idx % LumpetInventorySlot::EventIdx;
    // The roster must hold at least as many Lumpets as the slot's number, so a rebuild does not
    // grant again. A row index of 203 is slot 3: with 2 owned it grants one, with 3 it returns.
    if (number < 2 || Count(user.CurMode->LumpetData) >= number)
        return;
    const auto candidates =
        Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->Where([&](const Kestovan::LumpetBasicData& row) {
            return row.lumpet_grade == Config::ManagerGrade::Unique && row.idx != ProjectUtility::ReservedLumpetIdx &&
                   !user.CurMode->FindLumpet(row.idx);
        });
    if (!candidates.empty())
        user.SetReward(Config::RewardType::Lumpet, candidates[Dice().Exclusive(0, Count(candidates))]->idx, 1);
}

} // namespace

void LumpetInventoryManager::Init() {
    inventorySlots.clear();
    for (const auto* row : Kestovan::LumpetSlotExtention::GetDataByGameType(GameRoot::Instance().CurGameType())) {
        const auto slot = std::make_shared<LumpetInventorySlot>(*row, LumpetInventorySlot::ConditionHolds(*row));
        if (slot->isOn && slot->Condition() == ELumpetSlotDisable::Event)
            FillEventSlot(*row);
        inventorySlots.emplace_back(slot);
    }
    // A second pass, so that the list is whole before any slot starts to watch.
    for (const auto& slot : inventorySlots)
        slot->Init();
}

void LumpetInventoryManager::InitWithBonus() {
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
    Init();
    // The first calculation counted the slots of the old list; this one replaces it with a figure
    // for the new list and for any Lumpets granted during the build.
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
}

int LumpetInventoryManager::GetUsableSlotCount() const {
    // Counted afresh at each call, so a slot that opens later counts without a rebuild.
    return Saturate(std::ranges::count_if(inventorySlots, [](const auto& slot) { return slot->isOn; }));
}
