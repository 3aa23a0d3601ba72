#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "game/core/Config.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>

namespace Kestovan {

namespace {

using Config::CurrencyID;
using Config::RewardType;

constexpr int WheelSlots = 8;
/// A Lumpet slot that opens with the event's mission levels.
constexpr int OpensByMissions = 7;
constexpr int EventLesson = 9;
/// Events open by the sixth city at the latest.
constexpr int LatestOpeningStage = 6;
constexpr int PremiumPass = 90002;
constexpr int EventMonumentKind = 3;
constexpr int EventManagers = 1;
constexpr int TopGrade = 3;
/// The story kinds of an event stage's first visit and of its last mission.
constexpr int EventOpens = 1011;
constexpr int EventCleared = 1012;
constexpr std::string_view PremiumPassProduct = "lumpet_pass_001";

/// The schedule is read the American way: month, day, year, in the player's own time.
void CheckDate(ContentCheck& check, const EventDateData& event, std::string_view text) {
    const size_t slash = text.find('/');
    check.Expect(event, slash != std::string_view::npos && slash < text.find(' '),
                 "an event's date is written month first, as 01/31/2027 18:30");
}

/// A manager that is given in an event is one of the event's, and one given to the main game one of its own: each set
/// of records draws and places only its own.
void CheckManager(ContentCheck& check, Place place, int type, int idx, bool inTheEvent) {
    if (type != RewardType::Manager)
        return;
    if (const auto manager = check.Get<ManagerBasic>().GetData(idx))
        check.Expect(place, (manager->show_type == EventManagers) == inTheEvent,
                     inTheEvent ? "what the event gives is one of its own managers"
                                : "the pass pays into the main game, which has no use for an event's manager");
}

/// The pass pays into the main game, which opens no card pack and keeps no roulette coins or mileage.
void CheckPassReward(ContentCheck& check, const EventRewardData& level, int type, int idx, int value) {
    check.Reward(level, type, idx);
    check.Expect(level,
                 !(type == RewardType::Currency && (idx == CurrencyID::GachaCoin || idx == CurrencyID::EventMileage)),
                 "the pass pays no roulette coins or mileage: it pays into the main game");
    check.Expect(level, value >= 1, "a pass reward gives at least one");
    CheckManager(check, level, type, idx, false);
    if (type == RewardType::Monument)
        if (const auto monument = check.Get<MonumentList>().GetData(idx))
            check.Expect(level, monument->monument_type == EventMonumentKind,
                         "the pass pays the cards of the event's monuments only");
}

} // namespace

CONTENT_RULE(EventsComeOneAfterAnother) {
    // The first row that has not ended is the event, so a row is never removed and its idx never reused: a player's
    // record names the event it belongs to, and is settled with that row's rewards.
    check.RunsFrom<EventDate>(&EventDateData::idx, 1);
    const EventDateData* previous = nullptr;
    for (const EventDateData& event : check.Rows<EventDate>()) {
        check.Text(event, event.name);
        CheckDate(check, event, event.start_time);
        CheckDate(check, event, event.end_time);
        check.Period(event, event.start_time, event.end_time);
        const auto start = DateTime::Parse(event.start_time);
        const auto lastEnd = previous ? DateTime::Parse(previous->end_time) : std::nullopt;
        if (start && lastEnd)
            check.Expect(event, *start >= *lastEnd, "an event starts once the one above it has ended");
        previous = &event;
    }
}

CONTENT_RULE(EventsAreComplete) {
    for (const EventDateData& event : check.Rows<EventDate>()) {
        check.Expect(event, event.stage_idx > EventStageBase, "an event's stage is 10001 or above");
        check.Refers<StageSet>(event, event.stage_idx);
        check.Refers<EventStage>(event, event.stage_idx);
        const auto missions = check.RefersToGroup<EventMission>(event, &EventMissionData::stage_idx, event.stage_idx);
        const auto pass = check.RefersToGroup<EventReward>(event, &EventRewardData::idx, event.event_reward_idx);
        if (!missions.empty() && !pass.empty())
            check.Expect(*pass.front(), Count(pass) == Count(missions),
                         fmt::format("reward group {} has a level for each of stage {}'s {} missions",
                                     event.event_reward_idx, event.stage_idx, Count(missions)));
    }
    for (const EventStageData& stage : check.Rows<EventStage>()) {
        check.Text(stage, stage.city_name);
        check.Text(stage, stage.city_desc);
        check.Colour(stage, stage.stage_bg_color);
        check.Colour(stage, fmt::format("EventSeasonal_Progress_{:02}", stage.idx % EventStageBase));
        check.Template(stage, stage.stage_deco);
        check.Sprite(stage, {"PopupBG"}, stage.stage_icon);
        check.Template(stage, stage.loading_icon);
        check.Template(stage, fmt::format("Event/Component/{}/FlyAds", stage.idx));
    }
}

CONTENT_RULE(EachFairHasItsStory) {
    const HistoryCondition& stories = check.Get<HistoryCondition>();
    for (const HistoryConditionData& story : stories.DataList())
        if (story.unlock_type == EventOpens || story.unlock_type == EventCleared)
            check.Refers<EventStage>(story, story.unlock_target_idx);
    if (stories.DataList().empty())
        return;
    for (const EventStageData& stage : check.Rows<EventStage>())
        for (const int kind : {EventOpens, EventCleared})
            check.Expect(stage, bool{stories.Find([&](const HistoryConditionData& story) {
                             return story.unlock_type == kind && story.unlock_target_idx == stage.idx &&
                                    story.unlock_value == 1;
                         })},
                         fmt::format("an event stage has a story of kind {}, value 1", kind));
}

CONTENT_RULE(TheMissionsAreOneStages) {
    const auto& missions = check.Rows<EventMission>();
    if (missions.empty())
        return;
    // The mission bar and the premium offer walk the whole table as the running event's missions.
    const int stage = missions.front().stage_idx;
    for (const EventMissionData& mission : missions)
        if (!check.Expect(mission, mission.stage_idx == stage, "EventMission holds the missions of one stage only"))
            return;
    const auto all = check.Get<EventMission>().Where(&EventMissionData::stage_idx, stage);
    check.RunsFrom(all, &EventMissionData::order, 1);

    const auto slots = check.Get<LumpetSlot>().Where(&LumpetSlotData::slot_open_type, OpensByMissions);
    for (const EventMissionData& mission : missions) {
        check.Expect(mission, mission.value > 0, "a mission asks for some money");
        check.Expect(mission, mission.get_lumpet_popup == 0 || mission.get_lumpet_popup == 1,
                     "get_lumpet_popup is 0 or 1");
        // Its message tells of a Lumpet slot that has just opened.
        if (mission.get_lumpet_popup == 1 && !check.Rows<LumpetSlot>().empty())
            check.Expect(mission,
                         std::ranges::any_of(
                             slots, [&](const auto* slot) { return slot->slot_open_type_value == mission.order; }),
                         "a free Lumpet comes with an event slot that opens at its level");
    }
    // After the last claim the pass opens at once, and a shop before it would stand in its way.
    check.Expect(missions.back(), missions.back().get_lumpet_popup == 0, "the last mission offers no free Lumpet");
}

CONTENT_RULE(ThePassPaysRealRewards) {
    for (const EventRewardData& level : check.Rows<EventReward>()) {
        CheckPassReward(check, level, level.reward_type, level.reward_idx, level.reward_value);
        CheckPassReward(check, level, level.premium_reward_type, level.premium_reward_idx, level.premium_reward_value);
    }
    for (const auto& [group, levels] : check.Groups<EventReward>(&EventRewardData::idx))
        check.RunsFrom(levels, &EventRewardData::order, 1);
    if (const auto bonus = check.Needs<EventPassReward>(1)) {
        check.Text(*bonus, bonus->name);
        check.Rewards(*bonus, bonus->reward_type, bonus->reward_idx, bonus->reward_value);
        // The pass page shows them as portraits, and each place left without a manager would keep an old one.
        check.Expect(*bonus,
                     !bonus->reward_type.empty() &&
                         std::ranges::all_of(bonus->reward_type, [](int type) { return type == RewardType::Manager; }),
                     "the premium pass's bonus is the event's managers");
        for (size_t i = 0; i < std::min(bonus->reward_type.size(), bonus->reward_idx.size()); ++i)
            CheckManager(check, *bonus, bonus->reward_type[i], bonus->reward_idx[i], true);
    }
    if (const auto pass = check.Needs<ShopVip>(PremiumPass)) {
        check.Text(*pass, pass->name);
        check.Expect(*pass, pass->product_id == PremiumPassProduct,
                     fmt::format("the premium pass is sold as \"{}\"", PremiumPassProduct));
    }
}

CONTENT_RULE(TheRouletteHasItsWheels) {
    check.RunsFrom<EventGacha>(&EventGachaData::level, 1);
    for (const EventGachaData& level : check.Rows<EventGacha>()) {
        check.Expect(level, level.time >= 1, "a roulette run lasts at least a second");
        check.Expect(level, level.gacha_cost > 0, "a coin spin costs coins");
        check.Expect(level, level.gacha_cost_increment >= 1000, "a coin spin never costs less than the one before");
        check.Expect(level, level.gacha_mana_cost >= 1, "a Cash spin costs Cash");
        for (const int wheel : {level.random_idx, level.gold_random_idx})
            check.RefersToGroup<EventGachaRandom>(level, &EventGachaRandomData::idx, wheel);
    }
    for (const auto& [wheel, slots] : check.Groups<EventGachaRandom>(&EventGachaRandomData::idx)) {
        // The board is drawn with eight wedges, slot 1 at the top.
        check.RunsFrom(slots, &EventGachaRandomData::order, 1);
        check.Expect(*slots.front(), Count(slots) == WheelSlots,
                     fmt::format("wheel {} has {} slots", wheel, WheelSlots));
        int weight = 0;
        for (const EventGachaRandomData* slot : slots) {
            check.Expect(*slot, slot->ratio >= 0, "a slot's weight is not negative");
            weight += std::max(slot->ratio, 0);
        }
        check.Expect(*slots.front(), weight > 0, fmt::format("wheel {} has a positive total weight", wheel));
    }
    for (const EventGachaRandomData& slot : check.Rows<EventGachaRandom>()) {
        check.Reward(slot, slot.reward_type, slot.reward_idx, CardRewards::Opened);
        check.Expect(slot, slot.reward_value > 0, "a slot gives at least one");
        CheckManager(check, slot, slot.reward_type, slot.reward_idx, true);
    }

    // The roulette's tutorial spins the first level's wheel and always lands on this slot.
    const auto fixed = check.Get<Define>().GetData("event_gacha_tutorial_fix_reward_order");
    const auto first = check.Get<EventGacha>().GetData(1);
    if (fixed && first && !check.Rows<EventGachaRandom>().empty())
        check.Expect(*fixed, bool{check.Get<EventGachaRandom>().GetData(first->random_idx, fixed->value)},
                     "the tutorial's slot is on the wheel of the roulette's first level");
}

CONTENT_RULE(NothingOnTheFairWorksByItselfForFree) {
    const EventAuto& rows = check.Get<EventAuto>();
    if (rows.DataList().empty())
        return;
    for (const EventAutoData& row : rows.DataList()) {
        check.Expect(row, row.type == 1 || row.type == 2, "the type is 1 (the lodge) or 2 (the others)");
        check.Expect(row, row.auto_manager_buff_value > 0, "working by itself takes a manager");
    }
    const Place table = rows.DataList().front();
    for (const EventStageData& stage : check.Rows<EventStage>()) {
        // The lodge is looked up by its exact level, and a level without a row would work without a manager.
        const EnterFacilityUpgrade& entrance = check.Get<EnterFacilityUpgrade>();
        for (const auto* level : entrance.Where(&EnterFacilityUpgradeData::stage, entrance.StageSetOf(stage.idx)))
            check.Expect(table, bool{rows.GetData(1, level->level)},
                         fmt::format("EventAuto has a row of type 1 for the lodge's level {}", level->level));
        // The others are held to the first row above their level, or to the row of their top level.
        const FacilityUpgrade& bands = check.Get<FacilityUpgrade>();
        const auto set = bands.Where(&FacilityUpgradeData::stage, bands.StageSetOf(stage.idx));
        if (!set.empty())
            check.Expect(table, bool{rows.GetData(2, set.back()->level)},
                         fmt::format("EventAuto has a row of type 2 for the top level, {}", set.back()->level));
    }
}

CONTENT_RULE(TheFairStartsWithAStar) {
    // The free Lumpet shop offers top-grade Lumpets, and the one that every event starts with is one of them.
    if (const auto first = check.Get<Define>().GetData("event_lumpet_1"))
        if (const auto lumpet = check.Get<LumpetBasic>().GetData(first->value))
            check.Expect(*first, lumpet->lumpet_grade == TopGrade, "the event starts with a Lumpet of grade 3");
}

CONTENT_RULE(TheEventsOpenWithTheirLesson) {
    const auto lock = check.Get<ContentsOpen>().GetData("event_open");
    if (!lock)
        return;
    check.Expect(*lock, lock->tuto_number == EventLesson, "the events open with lesson 9, which shows them");
    check.Expect(*lock,
                 lock->condition_stage >= 1 && lock->condition_stage <= LatestOpeningStage &&
                     bool{check.Get<StageSet>().GetData(lock->condition_stage)},
                 "the events open on a stage of the first six");
}

} // namespace Kestovan
