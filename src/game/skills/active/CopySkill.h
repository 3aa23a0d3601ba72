#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/skills/HeldEffect.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/ActiveSkill.h"

#include <deque>

class SpriteAnimation;

/// Each firing adds a twin that follows its Lumpet's trail and earns what it earns. They pay up at the exit.
class CopySkill : public ActiveSkill {
public:
    void End(SkillEndTrigger endTrigger, bool forceEnd) override;
    void OnUpdate() override;
    bool Updates() const override { return true; }
    void Dispose() override;
    void EarnMoney(const BigInt& money);

private:
    /// The frames of the trail, and those between two twins on it.
    static constexpr int MaxSaveCnt = 280;
    static constexpr int IntervalIndex = 8;

    /// One frame of the trail.
    struct SaveData {
        std::string aniName;
        Vec2 position;
        /// Mirrored when it faced left.
        Vec2 facing;
    };

    struct Twin {
        Ref<SpriteAnimation> figure;
        BigInt earned;
        HeldEffect label;
    };

    void DoAction() override;
    void AddTwin(const Ref<SpriteAnimation>& figure);
    float ShowEarnings();
    float GatherTwins();
    float PayUp();
    void DismissTwins();

    std::deque<Twin> copys;
    /// Oldest first.
    std::deque<SaveData> saveDatas;
    /// The closing act has begun, or there was nothing to close.
    bool end = false;
};
