#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/ActiveSkill.h"

#include <vector>

/// Swallows walkers from the wait line, and after its own work lets them out beyond the slots, each with as much as
/// it earned there. It takes at least one, and fewer than its argument.
class AbsorbSkill : public ActiveSkill {
public:
    void End(SkillEndTrigger endTrigger, bool forceEnd) override;
    void Dispose() override;

    /// A quadratic curve from `p0` to `p2`.
    static Vec2 GetPointOnBezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, float t);

private:
    enum class Phase { Resting, Casting, Carrying, Releasing };

    void DoAction() override;
    void Swallow();
    void Release();
    float SpitOut();
    void LetOut(const Ref<InGameLumpet>& passenger, float ratio);
    /// Flies a star along a curve whose end may move.
    void FlyStar(Vec2 from, Vec2 over, const std::function<Vec2()>& to, const Callback<>& onArrived = {}) const;

    Phase phase = Phase::Resting;
    /// The slot has finished with its Lumpet ahead of the swallow.
    bool releaseDue = false;
    /// Those not let out yet. A handle is false once that walker's life has ended.
    std::vector<Ref<InGameLumpet>> lumpetList;
    BigInt earnMoney;
};
