#include "game/core/Config.h"
#include "game/tables/EventTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/TowerTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>

namespace Kestovan {

using Config::RewardType;

namespace {

/// The managers that a capsule opened outside an event draws among.
constexpr int MainManagers = 0;
constexpr int AnyType = 0;

bool HasManager(const ContentCheck& check, int grade, int type) {
    return std::ranges::any_of(check.Rows<ManagerBasic>(), [=](const ManagerBasicData& manager) {
        return manager.show_type == MainManagers && manager.manage_type != Config::ManagerType::EventGacha &&
               manager.manage_grade == grade && (type == AnyType || manager.manage_type == type);
    });
}

} // namespace

CONTENT_RULE(CapsulesDrawWhatTheyShow) {
    for (const auto& [group, entries] : check.Groups<TowerGacha>(&TowerGachaData::group)) {
        int total = 0;
        for (const TowerGachaData* entry : entries)
            total += entry->probability;
        // The odds popup divides by the total, and a draw of nothing would take the player's coins for no capsule.
        check.Expect(*entries.front(), total > 0, fmt::format("capsule group {} has a positive total weight", group));
    }
    for (const TowerGachaData& entry : check.Rows<TowerGacha>()) {
        check.Expect(entry, entry.probability >= 0, "a capsule's weight is not negative");
        check.Expect(entry, entry.reward_value >= 1, "a capsule's entry gives at least one");
        // A capsule in a capsule would open the next one inside the grant of the first.
        check.Expect(entry, entry.reward_type != RewardType::MiniGameGacha, "a capsule holds no capsule");
        if (entry.reward_type != RewardType::Card)
            continue;
        // Even an entry of weight 0 can be drawn first, so every entry of the card group needs a manager.
        for (const RandomCardData& card : check.Rows<RandomCard>())
            if (card.random_idx == entry.reward_idx)
                check.Expect(card, HasManager(check, card.grade, card.manage_type),
                             fmt::format("capsule entry {} may draw this grade and type, so a main-game manager that "
                                         "is no event manager has them",
                                         entry.idx));
    }
    // The draw picks among the event's managers in an event, and the events have none to give.
    for (const EventRewardData& level : check.Rows<EventReward>())
        check.Expect(level,
                     level.reward_type != RewardType::MiniGameGacha &&
                         level.premium_reward_type != RewardType::MiniGameGacha,
                     "an event pays no capsule");
    for (const EventPassRewardData& bonus : check.Rows<EventPassReward>())
        check.Expect(bonus, std::ranges::count(bonus.reward_type, int{RewardType::MiniGameGacha}) == 0,
                     "an event pays no capsule");
    for (const EventGachaRandomData& slot : check.Rows<EventGachaRandom>())
        check.Expect(slot, slot.reward_type != RewardType::MiniGameGacha, "an event pays no capsule");
}

} // namespace Kestovan
