#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/skills/SkillTypes.h"

#include <functional>
#include <string>
#include <vector>

class InGameLumpet;
namespace Kestovan {
struct LumpetSkillData;
}

/// What a host asks of its skills.
class ISkill {
public:
    virtual ~ISkill() = default;

    virtual void Init(int skillIdx, const Ref<InGameLumpet>& unit) = 0;
    /// Fires if this is its trigger and it wins its roll, and tells whether it did.
    virtual bool Active(SkillTrigger trigger) = 0;
    virtual void End(SkillEndTrigger endTrigger, bool forceEnd) = 0;
    virtual void OnUpdate() = 0;
};

/// One row of the skill table at work on one walker. A skill that follows a stat has a level, raises that stat and
/// never fires; any other stays at level 0 and fires.
class Skill : public ISkill, public Mortal {
public:
    void Init(int skillIdx, const Ref<InGameLumpet>& unit) override;
    bool Active(SkillTrigger trigger) override;
    void End(SkillEndTrigger /*endTrigger*/, bool /*forceEnd*/) override { activing = false; }
    void OnUpdate() override {}
    /// Whether `OnUpdate` does anything: the host calls only those that do, once a frame.
    virtual bool Updates() const { return false; }
    /// Drops whatever it has under way: nothing of it may reach the pooled walker's next life.
    virtual void Dispose() { EndLife(); }

    /// Takes its level from the player's record of that Lumpet. Without a record it is locked.
    void SetSkillLevel(int lumpetIdx);
    /// What its level adds to that stat, in the table's units.
    int GetLumpetStatValue(LumpetStat stat) const;
    /// Per mille.
    int Probability() const { return probability + GetLumpetStatValue(LumpetStat::Probability); }
    /// Makes one roll.
    bool IsActiveChance() const;
    bool IsActive() const { return activing; }
    bool IsLock() const { return Level > 0; }

    int Level = 0;

protected:
    Skill() = default;

    virtual void DoAction() { activing = true; }
    /// Runs `ActionQueue` from its first step, which runs inside the call.
    void StartAction() { NextAction(); }
    /// Only a skill that has a row can fire.
    const Kestovan::LumpetSkillData& Row() const;

    int skill_idx = 0;
    SkillType skillType = SkillType::None;
    Ref<InGameLumpet> targetLumpet;
    /// The steps of a closing act. Each gives the seconds until the next.
    std::vector<std::function<float()>> ActionQueue;

private:
    void NextAction();

    SkillTrigger triggerCondition = SkillTrigger::None;
    int probability = 0;
    int incValue = 0;
    /// A `LumpetStat`, or any other number for none.
    int followStatType = 0;
    bool activing = false;
};

/// Does nothing but raise a stat.
class PassiveSkill : public Skill {};
