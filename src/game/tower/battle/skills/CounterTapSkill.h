#pragma once

// What the boss's counter-tap skills share (Blink, Stroke and Drop): a number of objects placed at spawn points drawn
// from the skill's template, each with the skill's time, and a skill that is cleared once every one of them is broken
// before its time runs out. At the time-out the skill is decided by what still stands.
//
// An object's report comes from inside its own tap. The skill decides the outcome there, but ends itself, taking its
// objects with it, only in its own next step: no object ever destroys the skill that holds it.

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

#include <vector>

class CounterTapSkill : public MiniGameBossSkillBase {
public:
    void Init(const Kestovan::TowerMonsterSkillData& skillData, const Ref<MiniGameBoss>& boss) override;
    /// Destroys the objects that still exist and empties the list.
    void Clear() override;
    /// The end action of every object: the skill is cleared once none is left standing.
    void Check();
    /// The template has an object to place, and somewhere to place it.
    void Check() const override;

    const std::vector<Ref<MiniGameSkillClicker>>& ClickObjList() const { return clickObjList; }
    /// Every object is broken: an empty list counts as all broken.
    bool AllBroken() const;

protected:
    /// The hit points of each object.
    virtual BigInt ObjectHp() const { return CalcHp(); }
    /// Sets the object `index` going once it has its hit points; Stroke sends it towards its unit.
    virtual void Launch(int /*index*/, const Ref<MiniGameSkillClicker>& /*clicker*/) {}
    /// Whether the threatened units warn as the objects appear, whatever the row says.
    virtual bool WarnsTargets() const { return true; }
    /// Whether a report counts only while the battle is being played: a bomb reports at the end of its fade.
    virtual bool ChecksOnlyWhilePlaying() const { return false; }

    void Update() override;

    std::vector<Ref<MiniGameSkillClicker>> clickObjList;
    Prototype<MiniGameSkillClicker> prefabObj;
    std::vector<Ref<Node>> spawnPoint;
    /// Cleared by the last object's report; the skill ends in its next step.
    bool cleared = false;
    TEMPLATE_FIELDS(prefabObj, spawnPoint)
};
