#include "engine/base/Format.h"
#include "game/tables/EventTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/rules/ContentCheck.h"

namespace Kestovan {

CONTENT_RULE(EventsAreComplete) {
    for (const EventDateData& event : check.Rows<EventDate>()) {
        check.Period(event, event.start_time, event.end_time);
        check.Expect(event, event.stage_idx >= EventStageBase, "an event's stage is 10000 or above");
        check.Refers<StageSet>(event, event.stage_idx);
        check.Refers<EventStage>(event, event.stage_idx);
        check.RefersToGroup<EventMission>(event, &EventMissionData::stage_idx, event.stage_idx);
        check.RefersToGroup<EventReward>(event, &EventRewardData::idx, event.event_reward_idx);
    }
    for (const EventStageData& stage : check.Rows<EventStage>()) {
        check.Text(stage, stage.city_name);
        check.Colour(stage, stage.stage_bg_color);
        check.Sprite(stage, {"PopupBG"}, stage.stage_icon);
        check.Template(stage, stage.loading_icon);
        check.Template(stage, Format("Event/Component/{0}/FlyAds", stage.idx));
    }
    for (const auto& [stage, missions] : check.Groups<EventMission>(&EventMissionData::stage_idx))
        check.RunsFrom(missions, &EventMissionData::order, 1);
}

CONTENT_RULE(ThePassPaysRealRewards) {
    for (const EventRewardData& level : check.Rows<EventReward>()) {
        check.Reward(level, level.reward_type, level.reward_idx, CardRewards::Opened);
        check.Reward(level, level.premium_reward_type, level.premium_reward_idx, CardRewards::Opened);
    }
    if (const auto bonus = check.Needs<EventPassReward>(1)) {
        check.Text(*bonus, bonus->name);
        check.Rewards(*bonus, bonus->reward_type, bonus->reward_idx, bonus->reward_value, CardRewards::Opened);
    }
}

CONTENT_RULE(TheRouletteHasItsWheels) {
    check.RunsFrom<EventGacha>(&EventGachaData::level, 1);
    for (const EventGachaData& level : check.Rows<EventGacha>())
        for (const int wheel : {level.random_idx, level.gold_random_idx})
            check.RefersToGroup<EventGachaRandom>(level, &EventGachaRandomData::idx, wheel);
    for (const EventGachaRandomData& slot : check.Rows<EventGachaRandom>())
        check.Reward(slot, slot.reward_type, slot.reward_idx, CardRewards::Opened);

    // The roulette's tutorial spins the first level's wheel and always lands on this slot.
    const auto fixed = check.Get<Define>().GetData("event_gacha_tutorial_fix_reward_order");
    const auto first = check.Get<EventGacha>().GetData(1);
    if (fixed && first && !check.Rows<EventGachaRandom>().empty())
        check.Expect(*fixed, bool{check.Get<EventGachaRandom>().GetData(first->random_idx, fixed->value)},
                     "the tutorial's slot is on the wheel of the roulette's first level");
}

} // namespace Kestovan
