#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillTypes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Each walker has a host for one life. The host knows its three stats and owns its skills: three passive ones, whose
// levels raise the stats, and perhaps an active one (skills/active/). The walker reports the moments of its walk as
// triggers, and an active skill that wins its roll then acts back on the walker and the stage.
//
// Walking speed is a share of the main path a second, slot speed the share of the working time that is saved, and the
// value additive the share that is added to every earning.

/// The stats of a Lumpet on the move.
class ILumpetBase {
public:
    virtual ~ILumpetBase() = default;

    virtual int Idx() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual float SlotSpeed() const = 0;
    virtual float BuffRange() const = 0;
};

/// The stats and skills of one Lumpet. One without a table row has neither.
class ILumpet final : public ILumpetBase {
public:
    ILumpet(int lumpetIdx, const Ref<InGameLumpet>& unit);
    /// For a fighter in the tower, which has none of these skills.
    explicit ILumpet(int lumpetIdx);

    /// Takes the owner's levels as they are now.
    void RefreshSkillLevel();
    /// Ends the casts and takes back their effects, with the walker's life.
    void Dispose();

    int Idx() const override { return idx; }
    float MoveSpeed() const override { return moveSpeed + add_moveSpeed; }
    float SlotSpeed() const override { return slotSpeed + add_slotSpeed; }
    float ValueAddtive() const { return valueAddtive + add_valueAddtive; }
    float BuffMoveSpeed() const { return buff_moveSpeed; }
    float BuffSlotSpeed() const { return buff_slotSpeed; }
    float BuffValueAddtive() const { return buff_valueAddtive; }
    float BuffRange() const override { return buffRange; }
    /// The template of its figure.
    const std::string& LoadPath() const { return loadPath; }
    int GetLumpetStatValueBySkill(LumpetStat stat) const;

    /// Asks every skill, and tells whether any fired.
    bool SendTriggerCondition(SkillTrigger trigger);
    void EndSkill(SkillEndTrigger endTrigger);
    void ForceEnd();
    void UpdateSkill();
    /// Whether `UpdateSkill` has anything to do.
    bool Updates() const { return !updating.empty(); }

    /// Whether it has a `T` that is not locked.
    template <class T>
    bool HasSkillType() const {
        return std::ranges::any_of(Skills, [](const auto& skill) { return Is<T>(skill) && !skill->IsLock(); });
    }
    /// Whether its first `T` is running.
    template <class T>
    bool IsActiveSkillType() const {
        const auto first = std::ranges::find_if(Skills, Is<T>);
        return first != Skills.end() && (*first)->IsActive();
    }

    /// Additions never add up: the largest since the last `ClearStat` holds.
    void ChangeStat(LumpetStat statType, float additive);
    void ClearStat();

    /// The area skills that have reached it, by their rows.
    void AddSkillBuff(int skillIdx);
    void RemoveSkillBuff(int skillIdx) { std::erase(lumpetBuffList, skillIdx); }
    bool HasSkillBuff(int skillIdx) const { return std::ranges::count(lumpetBuffList, skillIdx) > 0; }

    /// Value, move, slot, and then the active one.
    std::vector<std::unique_ptr<Skill>> Skills;
    /// It carries an aura of `BuffRange`. No Lumpet does so far.
    bool HaveRange = false;

private:
    template <class T>
    static bool Is(const std::unique_ptr<Skill>& skill) {
        return dynamic_cast<const T*>(skill.get()) != nullptr;
    }

    void Init(int lumpetIdx);
    void Init(int lumpetIdx, const Ref<InGameLumpet>& unit);
    void AllocSkill(int skillIdx, const Ref<InGameLumpet>& unit);

    /// Those of `Skills` that update, beside what a step of its walk reads.
    std::vector<Skill*> updating;
    /// Its own, with its passive skills; the value additive is that of the whole roster.
    float moveSpeed = 0;
    float slotSpeed = 0;
    float valueAddtive = 0;
    /// From active skills.
    float add_moveSpeed = 0;
    float add_slotSpeed = 0;
    float add_valueAddtive = 0;
    /// Its aura.
    float buff_moveSpeed = 0;
    float buff_slotSpeed = 0;
    float buff_valueAddtive = 0;
    float buffRange = 0;
    int idx = 0;
    std::string loadPath;
    std::vector<int> lumpetBuffList;
    Lifetime disposables;
};
