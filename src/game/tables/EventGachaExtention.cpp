/*
 * Prices roulette spins from the table row of the facility's level, compounding the increase for
 * each spin already run.
 */
#include "game/tables/EventGachaExtention.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/RouletteData.h"

namespace Kestovan::EventGachaExtention {

int GetMaxLevel() {
    // Equals the highest level only while levels run from 1 without a gap.
    return Count(Tables::GetTable<EventGacha>()->DataList());
}

BigInt GetGachaPrice(int level, int runCount) {
    const EventGachaData& row = *Tables::GetTable<EventGacha>()->GetData(level);
    BigInt price = row.gacha_cost;
    // With a cost of 200 and an increment of 1100, two runs give 220, then 242.
    for (int run = 0; run < runCount; ++run)
        price = price * row.gacha_cost_increment / 1000;
    return price;
}

BigInt GetGachaPrice() {
    const RouletteData& roulette = *CurMode().EventData->RouletteData;
    return GetGachaPrice(roulette.facilityData->Level, roulette.RunCountProperty.Get());
}

} // namespace Kestovan::EventGachaExtention
