/*
 * Turns the current roster into one bonus figure. Each Lumpet's share comes from its table row and
 * level, the sum is scaled by a percentage that depends on how full the open slots are, and
 * `CalculateLumpetStat` publishes the result as a fraction. The penalty and the published value
 * live in the inventory manager, whose slot list must be up to date for the fill to be right.
 */
#include "game/lumpets/LumpetBasicExtention.h"

#include "engine/base/Math.h"
#include "engine/reactive/Reactive.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetInventoryManager.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"

#include <array>
#include <string_view>

namespace Kestovan::LumpetBasicExtention {

namespace {

constexpr float Percent = 100;
constexpr float PerMille = 1000;

LumpetInventoryManager& Inventory() {
    return GameRoot::Instance().OutGameSystem->lumpetInventoryManager;
}

} // namespace

int TierAt(int owned, int usableSlots) {
    // With no open slot the fill is infinite, or for an empty roster not a number, which passes neither test.
    const float fill = static_cast<float>(owned) / static_cast<float>(usableSlots) * Percent;
    // Both tests are strict: 4 Lumpets in 5 slots fill 80 percent, which misses a threshold of 80.
    // An infinite fill passes here and gives tier 1, while one that is not a number falls through
    // to tier 3.
    if (fill > static_cast<float>(DefineValue("lumpet_penalty_condition1")))
        return 1;
    return fill > static_cast<float>(DefineValue("lumpet_penalty_condition2")) ? 2 : 3;
}

// `tier` must be 1 to 3; anything else makes `at` throw.
int TierPercent(int tier) {
    constexpr std::array<std::string_view, 3> TierPercents = {"lumpet_penalty1", "lumpet_penalty2", "lumpet_penalty3"};
    return DefineValue(TierPercents.at(static_cast<size_t>(tier - 1)));
}

const Reactive<float>& ValueAdditive() {
    return Inventory().ValueAdditive;
}

float Penalty() {
    return Inventory().Penalty;
}

int GetSingleLumpetValueAdditive(const LumpetBasicData& basicData) {
    const auto skill = Tables::GetTable<LumpetSkill>()->GetData(basicData.lumpet_value_skill);
    if (!skill)
        return 0;
    // The level is read from the current mode's roster, so the Lumpet must be owned there.
    const int level = CurMode().FindLumpet(basicData.idx)->LumpetLvProperty.Get();
    // Level 1 earns the base alone: a base of 50 with 10 a level gives 80 at level 4. The 64-bit
    // product keeps large values from overflowing before the clamp.
    return Saturate(basicData.value_additive + int64_t{skill->inc_value} * (int64_t{level} - 1));
}

float GetLumpetValueAdditive() {
    const auto& roster = CurMode().LumpetData;
    float sum = 0;
    for (const auto& owned : roster)
        if (const auto row = Tables::GetTable<LumpetBasic>()->GetData(owned->LumpetIdx))
            sum += static_cast<float>(GetSingleLumpetValueAdditive(*row));
    // Has to be stored before the return, which reads it back through `Penalty`. A sum of 400 in a
    // tier of 50 percent stores 0.5 and returns 200, which `CalculateLumpetStat` publishes as 0.2.
    Inventory().Penalty =
        static_cast<float>(TierPercent(TierAt(Count(roster), Inventory().GetUsableSlotCount()))) / Percent;
    return sum * Penalty();
}

void CalculateLumpetStat() {
    Inventory().ValueAdditive.Set(GetLumpetValueAdditive() / PerMille);
}

} // namespace Kestovan::LumpetBasicExtention
