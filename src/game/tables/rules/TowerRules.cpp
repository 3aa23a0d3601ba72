#include "game/tables/TowerTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>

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

} // namespace

CONTENT_RULE(TowerStagesAreComplete) {
    for (const auto& [floor, stages] : check.Groups<TowerStage>(&TowerStageData::stage)) {
        check.RunsFrom(stages, &TowerStageData::stage_order, 1);
        check.Refers<TowerFloorReward>(*stages.front(), floor);
    }
    std::set<int> indexes;
    for (const TowerStageData& stage : check.Rows<TowerStage>()) {
        check.Expect(stage, indexes.insert(stage.idx).second, "the player's records need each idx to be unique");
        check.Refers<TowerMonster>(stage, stage.monster_idx);
        check.Colour(stage, stage.bg_color);
        check.Expect(stage, stage.stage_clear_condition.size() == stage.condition_value.size(),
                     "each condition has a value");
        for (const int condition : stage.stage_clear_condition)
            check.Refers<TowerCondition>(stage, condition);
        check.Rewards(stage, stage.first_reward_type, stage.first_reward_idx, stage.first_reward_value,
                      CardRewards::Opened);
        check.Rewards(stage, stage.reward_type, stage.reward_idx, stage.reward_value, CardRewards::Opened);
    }
    for (const TowerConditionData& condition : check.Rows<TowerCondition>()) {
        check.Text(condition, condition.desc);
        check.Expect(condition, IsCondition(condition.condition_type), "the condition is one the tower knows");
    }
    for (const TowerFloorRewardData& floor : check.Rows<TowerFloorReward>())
        check.Rewards(floor, floor.reward_type, floor.reward_idx, floor.reward_value, CardRewards::Opened);
}

CONTENT_RULE(BossesAndTowerSkillsAreComplete) {
    for (const TowerMonsterData& boss : check.Rows<TowerMonster>()) {
        check.Text(boss, boss.name);
        check.Text(boss, boss.skill_casting_text);
        check.Sprite(boss, {"Tower"}, boss.icon);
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
