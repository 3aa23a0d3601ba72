/*
 * Checks the quest, feature-lock and achievement tables against one another, so that a quest does
 * not ask for something the player cannot reach yet. QuestsCanBeWon goes through the quests stage
 * by stage, hands each to CheckGoal and then checks the numbering of the stage's quest lines.
 * CheckGoal maps the goal to a feature with FeatureFor and asks IsLockedFor whether that feature's
 * lock still stands. The remaining rules cover the counts and quests that stages and locks rely
 * on, and the numbering of achievements and dailies. Findings go to the ContentCheck passed in.
 */
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "game/core/Config.h"
#include "game/quests/QuestKind.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>

namespace Kestovan {

namespace {

using Config::ContentsOpenType;

using enum QuestKind::Value;

constexpr int OrdersPerLine = 100;
// The failure text in QuestsCanBeWon spells this limit out, so the two must change together.
constexpr int MostCards = 10;
constexpr int FirstDaily = 1001;
constexpr int DailyClearKind = 19;

/// The feature without which a goal makes no progress.
ContentsOpenType FeatureFor(int goal) {
    switch (goal) {
    case PacksOpened: return ContentsOpenType::shop;
    case ManagerLevelUps:
    case ManagersAtLevel: return ContentsOpenType::manager_upgrade;
    case ManagersPlaced:
    case ManagersOnFacility:
    case SlotsOnFacility:
    case SlotsAdded:
    case CardsGained:
    case FacilityAutomated:
    case FacilitiesAutomated: return ContentsOpenType::manager;
    case RouletteSpins: return ContentsOpenType::event_open;
    default: return ContentsOpenType::play_start;
    }
}

/// A quest on another line than the one that opens the feature only has to wait for it.
bool IsLockedFor(const ContentsOpenData& lock, const StageQuestData& quest) {
    // Without a stage, the feature counts as locked for every quest, but only if the row names no
    // tutorial and no quest either. A row with just a tutorial number locks nothing here.
    if (lock.condition_stage == -1)
        return lock.tuto_number == -1 && lock.condition_quest == -1;
    if (quest.stage != lock.condition_stage)
        return quest.stage < lock.condition_stage;
    return quest.order / OrdersPerLine == lock.condition_quest / OrdersPerLine && quest.order <= lock.condition_quest;
}

void CheckGoal(ContentCheck& check, const StageQuestData& quest) {
    check.Expect(quest, quest.quest_value >= 1, "quest_value is at least 1");
    check.Refers<QuestType>(quest, quest.quest_type);
    const int goal = quest.quest_type;
    // The lock row is keyed by the enum name of the feature. If it is absent, this check is
    // skipped; EveryFeatureHasItsLock reports missing rows.
    const auto lock = check.Get<ContentsOpen>().GetData(NameOf(FeatureFor(goal)));
    if (lock && IsLockedFor(*lock, quest))
        check.Report(quest, fmt::format("this quest needs \"{}\", which is still locked", lock->idx));

    if (goal == CurrencySpent || goal == CurrencyEarned) {
        using enum Config::CurrencyID::Value;
        // Cash is what the message calls gems, and the event's money and material count as well.
        const std::set<int> counted{Money, Material, Cash, EventMoney, EventMaterial};
        check.Expect(quest, counted.contains(quest.quest_object_idx), "quests count only money, material and gems");
    }
    const auto floors = check.Get<FacilityStage>().Where(&FacilityStageData::stage, quest.stage);
    const bool isAboutFacility =
        goal == FacilityLevel || goal == ManagersOnFacility || goal == SlotsOnFacility || goal == FacilityAutomated;
    // A stage without any floors is passed over, since StagesRunFromOne already looks for them.
    // The roulette is accepted without a floor row of its own.
    if (isAboutFacility && !floors.empty() && quest.quest_object_idx != Config::RouletteIdx)
        check.Expect(quest, std::ranges::count(floors, quest.quest_object_idx, &FacilityStageData::facility_idx) > 0,
                     "this facility is not on the stage");
}

} // namespace

CONTENT_RULE(QuestsCanBeWon) {
    for (const auto& [stage, quests] : check.Groups<StageQuest>(&StageQuestData::stage)) {
        check.Refers<StageSet>(*quests.front(), stage);
        std::map<int, std::vector<const StageQuestData*>> lines;
        for (const StageQuestData* quest : quests) {
            lines[std::clamp(quest->order / OrdersPerLine, 0, 2)].push_back(quest);
            CheckGoal(check, *quest);
            check.Reward(*quest, quest->reward_type, quest->reward_idx, CardRewards::Opened);
            if (quest->reward_type == Config::RewardType::Card)
                check.Expect(*quest, quest->reward_value >= 1 && quest->reward_value <= MostCards,
                             "a card reward is 1 to 10 cards");
        }
        for (const auto& [line, orders] : lines)
            check.RunsFrom(orders, &StageQuestData::order, line * OrdersPerLine + 1);
    }
    for (const QuestTypeData& kind : check.Rows<QuestType>()) {
        check.Text(kind, kind.title);
        check.Text(kind, kind.desc);
        check.OptionalSprite(kind, {"Dynamic"}, kind.icon);
    }
}

CONTENT_RULE(StagesHaveTheQuestsTheyCountOn) {
    const StageQuest& quests = check.Get<StageQuest>();
    // An empty quest table would otherwise raise a finding for every stage and lock that counts on
    // it.
    if (quests.DataList().empty())
        return;
    for (const StageSetData& stage : check.Rows<StageSet>()) {
        // A higher count could never be reached by clearing the stage's quests.
        check.Expect(stage, stage.quest_clear_count <= Count(quests.Where(&StageQuestData::stage, stage.stage)),
                     "quest_clear_count is at most the stage's quests");
        const auto first = quests.GetData(stage.stage, 1);
        if (stage.quest_guide_type == 1)
            check.Expect(stage, first && first->quest_type == FacilityLevel,
                         "a guided stage starts with a facility-level quest");
    }
    for (const ContentsOpenData& lock : check.Rows<ContentsOpen>()) {
        if (lock.condition_quest == -1)
            continue;
        const auto quest = quests.GetData(lock.condition_stage, lock.condition_quest);
        // Their tutorials start when the pack's popup closes.
        const bool needsPack = lock.idx == "manager" || lock.idx == "manager_upgrade";
        // Expect returns whether the condition held, so the reward is read only when the quest was
        // found.
        if (check.Expect(lock, bool{quest}, "there is no such quest") && needsPack)
            check.Expect(*quest, quest->reward_type == Config::RewardType::Card,
                         fmt::format("the quest that opens \"{}\" pays a card pack", lock.idx));
    }
}

CONTENT_RULE(AchievementsHaveNoGaps) {
    int nextAchievement = 1;
    int nextDaily = FirstDaily;
    for (const auto& [idx, steps] : check.Groups<Achievement>(&AchievementData::idx)) {
        // A reference, so that the assignment below moves the right counter: idx 7 moves the
        // achievements on, idx 1003 the dailies.
        int& next = idx < FirstDaily ? nextAchievement : nextDaily;
        check.Expect(*steps.front(), idx == next, "achievements run from 1 and dailies from 1001, without gaps");
        // Continuing from the index found, not the one expected, reports a gap once: with 1, 2, 4,
        // 5 only 4 fails.
        next = idx + 1;
        check.RunsFrom(steps, &AchievementData::order, 1);
        for (const AchievementData* step : steps) {
            check.Expect(*step, step->achievement_type_count >= 1, "the target is at least 1");
            check.Reward(*step, step->achievement_reward_type, step->achievement_reward_id);
            if (const auto kind = check.Refers<AchievementType>(*step, step->achievement_type))
                check.Sprite(*step, {"Dynamic"}, Format(kind->icon, step->achievement_type_target_idx));
        }
    }
    for (const AchievementTypeData& kind : check.Rows<AchievementType>())
        check.Text(kind, kind.type_name);
}

CONTENT_RULE(TheDailiesEndWithTheirOwnClear) {
    const auto count = check.Get<Define>().GetData("achievement_daily_max");
    if (!count || check.Rows<Achievement>().empty())
        return;
    const auto dailies = check.Get<Achievement>().Where([](const auto& row) { return row.idx >= FirstDaily; });
    // If no daily has this type, the iterator is the end and its distance equals the number of
    // dailies.
    const auto clear = std::ranges::find(dailies, DailyClearKind, &AchievementData::achievement_type);
    // With a value of 5 there must be six daily rows, the clear one at position 5 counted from 0.
    // When it is absent the distance is 6, which fails too. Rows are counted, so a daily with two
    // steps counts twice.
    check.Expect(*count, Count(dailies) == count->value + 1 && clear - dailies.begin() == count->value,
                 "Achievement has exactly this many dailies, and then the one for clearing them");
}

} // namespace Kestovan
