#include "game/core/Config.h"
#include "game/tables/IslandTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/TowerTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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
    }
    for (const TowerShopDateData& period : check.Rows<TowerShopDate>()) {
        check.RefersToGroup<TowerShop>(period, &TowerShopData::group_id, period.group_id);
        check.Period(period, period.start_time, period.end_time);
    }
    for (const TowerGachaData& entry : check.Rows<TowerGacha>()) {
        check.Text(entry, entry.name);
        check.Reward(entry, entry.reward_type, entry.reward_idx, CardRewards::Opened);
    }
}

} // namespace Kestovan
