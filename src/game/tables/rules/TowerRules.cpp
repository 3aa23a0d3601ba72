#include "engine/base/DateTime.h"
#include "game/core/Config.h"
#include "game/tables/IslandTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/TowerTables.h"
#include "game/tables/rules/ContentCheck.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/TowerSkillCut.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace Kestovan {

namespace {

bool IsCondition(int type) {
    return type >= static_cast<int>(TowerConditionType::JustWin) &&
           type <= static_cast<int>(TowerConditionType::Perfect);
}

bool IsTarget(int type) {
    return type >= static_cast<int>(TowerSkillTarget::Sissor) && type <= static_cast<int>(TowerSkillTarget::RandomTwo);
}

bool IsEffect(int type) {
    return (type >= static_cast<int>(TowerSkillType::LumpetPower) &&
            type <= static_cast<int>(TowerSkillType::Absorb)) ||
           (type >= static_cast<int>(TowerSkillType::CoolTimeStop) &&
            type <= static_cast<int>(TowerSkillType::AllStop2));
}

/// The reward cells of the lobby's cells and popups and of the result popup.
constexpr size_t RewardCells = 3;
/// The stars of a stage, each a condition of its own.
constexpr size_t Stars = 3;
constexpr int BossGrade = 3;
/// The Lumpets of a team, as the team popup seats them.
constexpr int TeamSize = 4;

/// The background pieces of a battle: a boss's three, or one of four by the stage's place in its floor.
std::vector<std::string> BackgroundsOf(const TowerStageData& stage, const TowerMonsterData& monster) {
    const auto key = [&](int group) {
        return fmt::format("MiniGame/TowerBGAnimation/TowerBg_Boss{:02}_{:02}", stage.stage, group);
    };
    if (monster.monster_grade == BossGrade)
        return {key(1), key(2), key(3)};
    return {key((stage.stage_order - 1) / 3 + 1)};
}

/// A boss's hit points at a level, as the battle works them out but without overflowing.
int64_t HpAt(const TowerMonsterData& monster, int level) {
    return int64_t{monster.hp} + int64_t{monster.hp_inc} * (level - 1);
}

using SkillKind = TowerBossSkillType;

constexpr int Kinds = static_cast<int>(SkillKind::Jail);

/// The attacks that count down to a failure; the shield and the ice wait for the player.
bool IsTimed(SkillKind kind) {
    return kind != SkillKind::Shield && kind != SkillKind::Ice;
}

/// The attacks that place `number` counters of their own.
bool PlacesCounters(SkillKind kind) {
    return kind == SkillKind::Blink || kind == SkillKind::Stroke || kind == SkillKind::Drop;
}

/// The kinds of a monster's attacks, in the order it uses them; an attack without a row counts as none.
std::vector<int> KindsOf(const ContentCheck& check, const TowerMonsterData& monster) {
    std::vector<int> kinds;
    for (const int skill : monster.skill_idx)
        if (const auto row = check.Get<TowerMonsterSkill>().GetData(skill))
            kinds.push_back(row->type);
    return kinds;
}

/// A star that no clear can earn leaves the floor's reward out of reach.
void CheckStar(ContentCheck& check, const TowerStageData& stage, const TowerConditionData& condition, int value) {
    switch (static_cast<TowerConditionType>(condition.condition_type)) {
    case TowerConditionType::RemainTime:
        check.Expect(stage, value >= 0 && value < stage.stage_clear_time,
                     "the time that a star asks to have left is less than the battle's clock");
        break;
    case TowerConditionType::SissorCount:
    case TowerConditionType::RockCount:
    case TowerConditionType::PaperCount:
        check.Expect(stage, value >= 1 && value <= TeamSize,
                     "a star asks for 1 to 4 Lumpets of a type, as a team has four");
        break;
    default: break;
    }
}

} // namespace

CONTENT_RULE(TowerStagesAreComplete) {
    // The lobby lists floors 1, 2, 3... in the table's order and opens a floor when the last row of the one before
    // it is cleared, so a floor's rows stand together and the boss closes it.
    int floor = 0;
    for (const TowerStageData& stage : check.Rows<TowerStage>()) {
        if (stage.stage != floor)
            check.Expect(stage, stage.stage == floor + 1, fmt::format("floor {} comes next", floor + 1));
        floor = std::max(floor, stage.stage);
    }
    for (const auto& [number, stages] : check.Groups<TowerStage>(&TowerStageData::stage)) {
        check.RunsFrom(stages, &TowerStageData::stage_order, 1);
        check.Refers<TowerFloorReward>(*stages.front(), number);
        check.Expect(*stages.front(), stages.front()->idx > 0, "0 is no stage: the idx of a stage is at least 1");
        for (size_t i = 1; i < stages.size(); ++i)
            check.Expect(*stages[i], stages[i]->idx == stages[i - 1]->idx + 1,
                         "the stages of a floor have consecutive idx");
        const auto boss = check.Get<TowerMonster>().GetData(stages.back()->monster_idx);
        if (boss)
            check.Expect(*stages.back(), boss->monster_grade == BossGrade, "the last stage of a floor is a boss");
    }
    std::set<int> indexes;
    for (const TowerStageData& stage : check.Rows<TowerStage>()) {
        check.Expect(stage, indexes.insert(stage.idx).second, "the player's records need each idx to be unique");
        check.Expect(stage, stage.stage_clear_time >= 1, "a battle lasts at least a second");
        check.Expect(stage, stage.monster_lv >= 1, "a monster's level is at least 1");
        if (const auto monster = check.Refers<TowerMonster>(stage, stage.monster_idx)) {
            const int64_t hp = int64_t{monster->hp} + int64_t{monster->hp_inc} * (stage.monster_lv - 1);
            check.Expect(stage, hp >= 1 && hp <= std::numeric_limits<int32_t>::max(),
                         "the monster's hit points at this level lie between 1 and 2147483647");
            for (const std::string& background : BackgroundsOf(stage, *monster))
                check.Template(stage, background);
        }
        check.Colour(stage, stage.bg_color);
        check.Expect(stage, stage.stage_clear_condition.size() == stage.condition_value.size(),
                     "each condition has a value");
        const std::set<int> conditions(stage.stage_clear_condition.begin(), stage.stage_clear_condition.end());
        check.Expect(stage, stage.stage_clear_condition.size() == Stars && conditions.size() == Stars,
                     "a stage has three different conditions, one for each star");
        for (size_t i = 0; i < stage.stage_clear_condition.size(); ++i) {
            const auto condition = check.Refers<TowerCondition>(stage, stage.stage_clear_condition[i]);
            if (condition && i < stage.condition_value.size())
                CheckStar(check, stage, *condition, stage.condition_value[i]);
        }
        check.Expect(stage, stage.first_reward_type.size() <= RewardCells && stage.reward_type.size() <= RewardCells,
                     "a stage's rewards fit the three cells that show them");
        check.Rewards(stage, stage.first_reward_type, stage.first_reward_idx, stage.first_reward_value,
                      CardRewards::Opened);
        check.Rewards(stage, stage.reward_type, stage.reward_idx, stage.reward_value, CardRewards::Opened);
        // A battle fought again, or cleared at once, costs a ticket: one that paid it back could be farmed for ever.
        check.Expect(stage, std::ranges::count(stage.reward_type, int{Config::RewardType::MiniGameTicket}) == 0,
                     "a stage's repeat reward holds no ticket");
    }
    for (const TowerConditionData& condition : check.Rows<TowerCondition>()) {
        check.Text(condition, condition.desc);
        check.Expect(condition, IsCondition(condition.condition_type), "the condition is one the tower knows");
    }
    for (const TowerFloorRewardData& floor : check.Rows<TowerFloorReward>()) {
        check.Rewards(floor, floor.reward_type, floor.reward_idx, floor.reward_value, CardRewards::Opened);
        check.Expect(floor, floor.reward_type.size() <= RewardCells,
                     "a floor's reward fits the three cells that show it");
    }
}

CONTENT_RULE(BossesAndTowerSkillsAreComplete) {
    for (const TowerMonsterData& boss : check.Rows<TowerMonster>()) {
        check.Text(boss, boss.name);
        check.Text(boss, boss.skill_casting_text);
        check.Text(boss, boss.debuff_fail_text);
        check.Text(boss, boss.debuff_success_text);
        check.Sprite(boss, {"Tower"}, boss.icon);
        // Locked stages show the silhouette, and the boss turns to its phase and its fall in battle.
        for (const std::string& picture :
             {boss.resource, boss.resource + "_Lock", boss.resource_phase, boss.resource_die})
            check.Sprite(boss, {"Character"}, picture);
        check.Expect(boss, boss.hp >= 1 && boss.hp_inc >= 0, "a monster has hit points, and gains some with levels");
        check.Expect(boss,
                     boss.type >= static_cast<int>(Config::Rps::Sissor) &&
                         boss.type <= static_cast<int>(Config::Rps::Paper),
                     "a monster is scissors (1), rock (2) or paper (3)");
        check.Expect(boss, boss.skill_idx.size() == boss.condition.size(), "each attack has its hit-point threshold");
        // The battle's bar has a mark for each tenth of the hit points, from none to all of them.
        check.Expect(boss,
                     std::ranges::all_of(boss.condition, [](int percent) { return percent >= 0 && percent <= 100; }),
                     "a hit-point threshold is a percentage, 0 to 100");
        for (const int skill : boss.skill_idx)
            check.Refers<TowerMonsterSkill>(boss, skill);
    }
    for (const TowerMonsterSkillData& skill : check.Rows<TowerMonsterSkill>()) {
        check.Text(skill, skill.info_text);
        check.Refers<TowerSkill>(skill, skill.debuff);
    }
    for (const TowerSkillData& skill : check.Rows<TowerSkill>()) {
        check.Text(skill, skill.name);
        check.Text(skill, skill.desc);
        check.Text(skill, skill.in_game_text);
        const size_t effects = skill.skill_effect_type.size();
        check.Expect(skill, skill.target_type.size() == effects && skill.args.size() >= effects,
                     "each effect has a target and an argument");
        check.Expect(skill, std::ranges::all_of(skill.skill_effect_type, IsEffect),
                     "each effect is one the tower knows");
        check.Expect(skill, std::ranges::all_of(skill.target_type, IsTarget), "each target is one the tower knows");
    }
}

CONTENT_RULE(BossesAnswerWithTheirAttacks) {
    const auto weight = check.Get<Define>().GetData("lumpet_tower_monster_skill_weight");
    for (const TowerMonsterData& monster : check.Rows<TowerMonster>()) {
        // A skill starts when the hit points fall below its threshold, one at a time, so the thresholds must come
        // down in order, and none so high that it goes off at the first tap or so low that the boss falls first.
        const bool descends =
            std::ranges::adjacent_find(monster.condition, std::less_equal{}) == monster.condition.end();
        check.Expect(monster,
                     descends && std::ranges::all_of(monster.condition,
                                                     [](int percent) { return percent >= 10 && percent <= 90; }),
                     "a monster's hit-point thresholds descend within 10 to 90 percent");
        const bool boss = monster.monster_grade == BossGrade;
        const bool filmed = std::ranges::any_of(
            TowerSkillCut::BossCuts, [&](const TowerSkillCut::BossCut& cut) { return cut.bossIdx == monster.idx; });
        check.Expect(monster, boss == filmed, "grade 3 belongs to the five bosses that have a cut-scene of their own");
    }
    if (!check.Rows<TowerMonster>().empty())
        for (const TowerSkillCut::BossCut& cut : TowerSkillCut::BossCuts)
            check.Refers<TowerMonster>(check.Rows<TowerMonster>().front(), cut.bossIdx);

    // Each counter of an attack holds a share of the boss's hit points: at least ten, so that it takes a few taps
    // and a cage has a pillar to lose for each ninth of them.
    const auto expectCounters = [&](Place place, const TowerMonsterData& monster, int level) {
        if (!weight || monster.skill_idx.empty())
            return;
        check.Expect(place, HpAt(monster, level) * weight->value / 100 >= 10,
                     "an attack's counters hold at least 10 hit points: the monster's hit points times "
                     "lumpet_tower_monster_skill_weight over 100");
    };
    std::set<int> fought;
    for (const TowerStageData& stage : check.Rows<TowerStage>())
        if (const auto monster = check.Get<TowerMonster>().GetData(stage.monster_idx)) {
            expectCounters(stage, *monster, std::max(stage.monster_lv, 1));
            fought.insert(monster->idx);
        }
    for (const TowerMonsterData& monster : check.Rows<TowerMonster>())
        if (!fought.contains(monster.idx))
            expectCounters(monster, monster, 1);

    for (const TowerMonsterSkillData& skill : check.Rows<TowerMonsterSkill>()) {
        check.Text(skill, skill.name);
        const auto kind = static_cast<SkillKind>(skill.type);
        if (!check.Expect(skill, skill.type >= 1 && skill.type <= Kinds, "an attack is of a kind from 1 to 8"))
            continue;
        if (IsTimed(kind))
            check.Expect(skill, skill.time >= 1, "a timed attack lasts at least a second");
        if (PlacesCounters(kind))
            check.Expect(skill, skill.number >= 1, "an attack places at least one counter");
        if (kind == SkillKind::Balance)
            check.Refers<TowerMonsterBallanceSkill>(skill, skill.type_value);
        if (kind == SkillKind::Ice)
            check.Expect(skill, skill.type_value >= 1, "an ice block takes at least one tap");
        const auto debuff = check.Get<TowerSkill>().GetData(skill.debuff);
        if (!debuff)
            continue;
        // Only the first effect of a debuff lands, on the units that its first target names.
        if (!check.Expect(*debuff, !debuff->skill_effect_type.empty() && !debuff->target_type.empty(),
                          "a boss's debuff has an effect and a target"))
            continue;
        check.Expect(*debuff, debuff->idx > 300,
                     "a boss's debuff is above 300, so that the Lumpets it lands on say so");
        const auto target = static_cast<TowerSkillTarget>(debuff->target_type.front());
        check.Expect(*debuff, target != TowerSkillTarget::MySelf,
                     "a boss's debuff has nobody to fall on as MySelf (4): a boss casts it, not a Lumpet");
        if (target == TowerSkillTarget::SkillResult)
            check.Expect(skill, kind == SkillKind::Skull,
                         "only a Skull attack tells whom its debuff falls on (target 7, SkillResult)");
    }
    for (const TowerMonsterBallanceSkillData& plank : check.Rows<TowerMonsterBallanceSkill>())
        check.Expect(plank,
                     plank.successAngle > 0 && plank.successAngle < plank.maxAngle &&
                         plank.firstAngle <= plank.maxAngle && plank.maxAngularSpeed > 0 && plank.maxAngularAccel > 0,
                     "a plank swings within its bounds, and its level band is narrower than its swing");

    // The first two floors show every kind of attack; each later one brings a boss with a mix of its own.
    const auto floors = check.Groups<TowerStage>(&TowerStageData::stage);
    if (const auto second = floors.find(2); second != floors.end()) {
        std::set<int> shown;
        for (const int floor : {1, 2})
            if (const auto stages = floors.find(floor); stages != floors.end())
                for (const TowerStageData* stage : stages->second)
                    if (const auto monster = check.Get<TowerMonster>().GetData(stage->monster_idx))
                        for (const int kind : KindsOf(check, *monster))
                            shown.insert(kind);
        std::string missing;
        for (int kind = 1; kind <= Kinds; ++kind)
            if (!shown.contains(kind))
                missing += fmt::format(" {}", kind);
        check.Expect(*second->second.back(), missing.empty(),
                     fmt::format("floors 1 and 2 together show all eight kinds of attack; not shown:{}", missing));
    }
    std::vector<std::vector<int>> mixes;
    for (const auto& [number, stages] : floors) {
        const auto boss = check.Get<TowerMonster>().GetData(stages.back()->monster_idx);
        if (!boss)
            continue;
        std::vector<int> mix = KindsOf(check, *boss);
        if (number >= 3)
            check.Expect(*stages.back(), std::ranges::find(mixes, mix) == mixes.end(),
                         "the boss of a floor past the second mixes its attacks anew, unlike any boss before it");
        mixes.push_back(std::move(mix));
    }
}

CONTENT_RULE(TheTowerOpensAndSellsTicketsForGems) {
    const Define& defines = check.Get<Define>();
    if (const auto sector = defines.GetData("lumpet_tower_open_sector"))
        check.Refers<IslandSector>(*sector, sector->value);
    // The ticket popup shows the price beside a gem.
    const auto type = defines.GetData("lumpet_tower_ticket_cost_type");
    const auto idx = defines.GetData("lumpet_tower_ticket_cost_idx");
    if (type && idx)
        check.Expect(*idx, type->value == Config::RewardType::Currency && idx->value == Config::CurrencyID::Cash,
                     "a tower ticket is priced in gems (currency 3)");
}

CONTENT_RULE(TheTowerShopIsComplete) {
    for (const TowerShopData& product : check.Rows<TowerShop>()) {
        check.Reward(product, product.reward_type, product.reward_idx, CardRewards::Opened);
        check.Cost(product, product.cost_type, product.cost_idx);
        check.Expect(product, product.reward_value > 0 && product.cost_value > 0, "a product and its price are not 0");
        check.Expect(product, product.limit != 0, "a limit is above 0, or -1 for none: a limit of 0 sells nothing");
    }

    // Players are in the first period that has not ended, so the periods follow each other.
    const TowerShopDateData* previous = nullptr;
    for (const TowerShopDateData& period : check.Rows<TowerShopDate>()) {
        const auto products = check.RefersToGroup<TowerShop>(period, &TowerShopData::group_id, period.group_id);
        check.Expect(period,
                     std::ranges::any_of(products, [](const TowerShopData* product) { return product->limit > 0; }),
                     "each group on sale has a limited product, for the lesson target that points at one");
        check.Period(period, period.start_time, period.end_time);
        if (previous) {
            const auto start = DateTime::Parse(period.start_time);
            const auto before = DateTime::Parse(previous->end_time);
            if (start && before)
                check.Expect(period, *start >= *before, "a period starts once the one above it has ended");
        }
        previous = &period;
    }
    for (const TowerGachaData& entry : check.Rows<TowerGacha>()) {
        check.Text(entry, entry.name);
        check.Reward(entry, entry.reward_type, entry.reward_idx, CardRewards::Opened);
    }
}

} // namespace Kestovan
