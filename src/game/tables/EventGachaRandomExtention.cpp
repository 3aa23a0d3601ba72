/*
 * Picks a wheel slot at random, in proportion to its `ratio` within the group.
 */
#include "game/tables/EventGachaRandomExtention.h"

#include "engine/base/Random.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"

namespace Kestovan::EventGachaRandomExtention {

int GetRandomReward(int groupIdx, Random& random) {
    const auto slots = Tables::GetTable<EventGachaRandom>()->Where(&EventGachaRandomData::idx, groupIdx);
    int total = 0;
    for (const EventGachaRandomData* slot : slots)
        total += slot->ratio;
    int roll = random.Inclusive(1, total);
    for (const EventGachaRandomData* slot : slots) {
        // Weights 50, 30 and 20 with a roll of 60 leave 10, then -20: the second slot wins.
        roll -= slot->ratio;
        if (roll <= 0)
            return slot->order;
    }
    return 0;
}

} // namespace Kestovan::EventGachaRandomExtention
