#pragma once

// A boss's skill: a short challenge on the battle field that the player answers by taps before its time runs out.
// The boss makes one from the template its class names (`TowerBossSkill`), under its skill holder, and calls `Init`.
// The outcome is decided once (`CheckSkill`): a cleared skill plays its success, a failed one costs the Perfect star
// and lands its debuff on the units it threatens, through the debuff banner. Either way the skill then ends: its
// counter objects go, the boss forgets it and its node is destroyed.
//
// Nothing outlives a skill by pointing into it. The banner's apply step carries the debuff row and the units it falls
// on by value, as they stood when the skill failed, and the boss keeps handles that turn false when a skill is gone.

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/tables/Table.h"
#include "game/tables/TowerTables.h"

#include <string_view>
#include <vector>

class MiniGameBoss;
class MiniGameLumpet;

namespace Kestovan {

/// Names the template of a boss skill class: `static constexpr TowerBossSkillAttribute TowerBossSkill{"…"};`.
struct TowerBossSkillAttribute {
    std::string_view Path;
};

} // namespace Kestovan

/// The skill classes that name their template.
template <class T>
concept HasTowerBossSkill = requires {
    { T::TowerBossSkill.Path } -> std::convertible_to<std::string_view>;
};

class MiniGameBossSkillBase : public Component {
public:
    /// Stores the row and the boss, starts the timer from the row's `time` and picks the threatened units. Each skill
    /// calls this first, then places its objects and sets `isInit`.
    virtual void Init(const Kestovan::TowerMonsterSkillData& skillData, const Ref<MiniGameBoss>& boss);
    /// A tap on the skill's own object.
    virtual void OnClick() {}
    /// Destroys the skill's counter objects.
    virtual void Clear() {}
    /// Decides the outcome, the first time only.
    virtual void CheckSkill(bool success);
    virtual void OnSuccess();
    virtual void OnFail();
    /// The units that a debuff aimed at the skill's result falls on; none here.
    virtual std::vector<Ref<MiniGameLumpet>> GetResultTarget() { return {}; }

    /// Ends a running skill at once as cleared: its success plays, its debuff never lands, the star is kept. One that
    /// is decided already and only waiting to go keeps its outcome.
    void ForceOnSuccess();
    /// Opens the debuff banner, which lands `debuff` on the units threatened now when it hides.
    void DebuffOn(const Kestovan::TowerSkillData& debuff, bool isAllWarning, bool delay);
    /// The hit points of a counter object: the boss's full hit points times the skill weight, over 100.
    BigInt CalcHp() const;
    static void PlayDebuffSound(Kestovan::TowerSkillType debuffType);

    const Kestovan::TowerMonsterSkillData& SkillData() const { return skillData; }
    float Timer() const { return timer; }
    bool IsInit() const { return isInit; }
    const std::vector<Ref<MiniGameLumpet>>& TargetList() const { return targetList; }
    const Ref<MiniGameBoss>& Boss() const { return boss; }
    bool IsChecked() const { return isChecked; }

    /// The skill weight of a boss of `maxHp`: what `CalcHp` works out.
    static BigInt SkillHp(const BigInt& maxHp, int weight);
    /// This frame's battle time: nothing unless the battle is playing.
    static float BattleDeltaTime();

protected:
    /// After the outcome: the counter objects go, the boss forgets the skill and its node is destroyed.
    void EndSkill();
    /// The waits that a force-end stops: a skill starts its own on it.
    Lifetime pending;

    Kestovan::TowerMonsterSkillData skillData;
    float timer = 0;
    bool isInit = false;
    std::vector<Ref<MiniGameLumpet>> targetList;
    Ref<MiniGameBoss> boss;
    bool isChecked = false;

private:
    /// Closes the top bar's line on the skill, unless the boss has announced another since this one began.
    void CloseSkillInfo() const;
    /// The boss's announcement that this skill answers.
    int announcement = 0;
    /// Lands the debuff: run by the banner as it hides, with what was captured when the skill failed.
    static void ApplyDebuff(const Kestovan::TowerSkillData& debuff, const std::vector<Ref<MiniGameLumpet>>& targets);
};
