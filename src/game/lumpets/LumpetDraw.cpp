/*
 * Picks the Lumpet for a shop offer. `Draw` starts from those the main roster lacks, drops the
 * ones already on offer, and counts the rest by grade. `GetLumpetShopCalcRatio` bends the shop
 * level's weights around empty grades, `GradeAt` turns a roll into a grade, and a second roll
 * picks within it. `NoOffer` comes back where nothing can be drawn.
 */
#include "game/lumpets/LumpetDraw.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "game/core/ProjectUtility.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>

using Kestovan::LumpetBasicData;
using Kestovan::Tables;

namespace LumpetDraw {

namespace {

const UserDataMain& Main() {
    return MainData();
}

std::vector<const LumpetBasicData*> Unowned() {
    return Tables::GetTable<Kestovan::LumpetBasic>()->Where([](const LumpetBasicData& row) {
        return row.idx != ProjectUtility::ReservedLumpetIdx && !Main().FindLumpet(row.idx);
    });
}

Counts CountByGrade(const std::vector<const LumpetBasicData*>& rows) {
    Counts counts{};
    // Grades start at 1 and the array at 0, so grade 1 is counted in `counts[0]`.
    for (int i = 0; i < GradeCount; ++i)
        counts[i] = Saturate(std::ranges::count(rows, i + 1, &LumpetBasicData::lumpet_grade));
    return counts;
}

} // namespace

Maybe<const Kestovan::ShopLumpetGachaData> Level(int level) {
    return Tables::GetTable<Kestovan::ShopLumpetGacha>()->GetData(level);
}

bool CanUpgradeShop() {
    const auto row = Level(Main().LumpetShopData->level);
    // The last row's level is taken as the highest, which relies on the table being in ascending
    // order.
    return row && row->level < Tables::GetTable<Kestovan::ShopLumpetGacha>()->DataList().back().level &&
           ProjectUtility::CheckCost(row->cost_type_0, row->cost_id_0, row->cost_value_0) &&
           ProjectUtility::CheckCost(row->cost_type_1, row->cost_id_1, row->cost_value_1);
}

Counts CountUnowned() {
    return CountByGrade(Unowned());
}

// Walks the weights and takes each one off the roll: with 700, 250 and 50, a roll of 800 leaves
// 100 after the first and lands on grade 2. A weight of 0 cannot be hit, since the comparison is
// strict and the roll does not start below 0.
int GradeAt(const Weights& weights, float roll) {
    for (int i = 0; i < GradeCount; ++i) {
        if (roll < weights[i])
            return i + 1;
        roll -= weights[i];
    }
    return 0;
}

int Draw() {
    const LumpetShopData& shop = *Main().LumpetShopData;
    const auto level = Level(shop.level);
    if (!level)
        return NoOffer;
    auto candidates = Unowned();
    // Done before the counting, so that a grade whose last Lumpets are all on offer counts as
    // empty and gets no weight.
    std::erase_if(candidates, [&](const LumpetBasicData* row) { return shop.slot.Contains(row->idx); });

    const Weights weights = ProjectUtility::GetLumpetShopCalcRatio(*level, CountByGrade(candidates));
    const float sum = weights[0] + weights[1] + weights[2];
    // The sum is 0 when all three grades are empty, and there is then nothing to roll for.
    if (sum < 1)
        return NoOffer;
    const int grade = GradeAt(weights, Dice().Between(0, sum));
    // A grade of 0 matches no row, so a roll of the whole sum empties the list and ends in
    // `NoOffer`.
    std::erase_if(candidates, [grade](const LumpetBasicData* row) { return row->lumpet_grade != grade; });
    return candidates.empty() ? NoOffer : candidates[Dice().Exclusive(0, Count(candidates))]->idx;
}

} // namespace LumpetDraw

LumpetDraw::Weights ProjectUtility::GetLumpetShopCalcRatio(const Kestovan::ShopLumpetGachaData& data,
                                                           const LumpetDraw::Counts& gradeCount) {
    constexpr float Certain = 1000;
    const auto common = static_cast<float>(data.c_class);
    const auto rare = static_cast<float>(data.b_class);
    const auto unique = static_cast<float>(data.a_class);

    const auto emptyGrades = std::ranges::count(gradeCount, 0);
    if (emptyGrades == 0)
        return {common, rare, unique};
    if (emptyGrades > 1) {
        // Two or three grades are empty. A single remaining grade gets the full 1000; with none
        // left the weights are all 0, which `Draw` reads as no offer.
        LumpetDraw::Weights weights{};
        std::ranges::transform(gradeCount, weights.begin(), [](int count) { return count == 0 ? 0 : Certain; });
        return weights;
    }

    // Exactly one grade is empty here, and its weight is split between the other two so that the
    // total is kept. With 700, 250 and 50, no common ones left and a hire weight of 60, rare gets
    // 250 + 420 = 670 and unique 50 + 280 = 330.
    const float toLower = static_cast<float>(DefineValue("lumpet_hire_weight")) / 100;
    const float toHigher = 1 - toLower;
    if (gradeCount[0] == 0)
        return {0, rare + toLower * common, unique + toHigher * common};
    if (gradeCount[1] == 0)
        return {common + toLower * rare, 0, unique + toHigher * rare};
    return {common + toLower * unique, rare + toHigher * unique, 0};
}
