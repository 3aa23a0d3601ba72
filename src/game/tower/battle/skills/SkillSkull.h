#pragma once

// The skulls: a counter over each unit with hit points drawn at random, and every tap anywhere in the battle takes the
// tap damage off every counter that still stands. The skill is cleared once all are down before the time runs out;
// otherwise the debuff falls on the units whose skulls still stand.

#include "engine/base/BigInt.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

#include <utility>
#include <vector>

class SkillSkull : public MiniGameBossSkillBase {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"TowerSkill/Skull"};

    void Init(const Kestovan::TowerMonsterSkillData& skillData, const Ref<MiniGameBoss>& boss) override;
    /// The units whose counters still stand, in slot order.
    std::vector<Ref<MiniGameLumpet>> GetResultTarget() override;
    /// One tap of the battle, wherever it landed.
    void Click();
    /// The whole seconds left, never below 0.
    void SetTimerText();

    /// Mixes a list in place: as many swaps as it has elements, each of two places drawn from the whole list.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            std::swap(list[static_cast<size_t>(Dice().Inclusive(0, count - 1))],
                      list[static_cast<size_t>(Dice().Inclusive(0, count - 1))]);
    }

    const std::vector<BigInt>& HpList() const { return hpList; }
    const std::vector<BigInt>& MaxHpList() const { return maxHpList; }
    const std::vector<Ref<Text>>& CountObj() const { return countObj; }
    const std::vector<Ref<Image>>& Sprites() const { return sprite; }

    /// Every counter has its picture, its number and its hit animation.
    void Check() const override;

private:
    void Update() override;
    /// Shows a counter's hit points, never below 0.
    void ShowCount(size_t i) const;

    Ref<Text> timerText;
    std::vector<Ref<Image>> sprite;
    std::vector<Ref<Text>> countObj;
    std::vector<Ref<Animator>> hitAnim;
    std::vector<BigInt> hpList;
    std::vector<BigInt> maxHpList;
    /// Per counter: it has not yet fallen below half, and below a tenth.
    std::vector<bool> seventyCheck;
    std::vector<bool> thirtyCheck;
    TEMPLATE_FIELDS(timerText, sprite, countObj, hitAnim)
};
