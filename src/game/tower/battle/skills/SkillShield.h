#pragma once

// The shield: it covers the boss, which takes no tap damage while it stands. Taps on the shield wear it down by the tap
// damage; once broken it fades and the skill is cleared. It has no time limit and cannot fail.

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Box.h"
#include "engine/scene/Fields.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/skills/Cracks.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

class SkillShield : public MiniGameBossSkillBase {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"TowerSkill/Shield"};

    void Init(const Kestovan::TowerMonsterSkillData& skillData, const Ref<MiniGameBoss>& boss) override;
    /// A tap on the shield itself. It never reaches the battle's taps.
    void OnClick() override;
    /// The boss is no longer shielded, also when a new skill ends this one.
    void OnSuccess() override;

    const BigInt& Hp() const { return hp; }
    const BigInt& MaxHp() const { return maxHp; }
    bool HalfCheck() const { return cracks.half; }
    bool TenPercentCheck() const { return cracks.tenth; }
    const Ref<Box>& ClickBlock() const { return clickBlock; }
    const Ref<SpriteRenderer>& ShieldImg() const { return shieldImg; }

    /// The touch area passes its taps on.
    void Check() const override;

private:
    void OnCreate() override;
    void PlayParticles() const;

    Ref<Box> clickBlock;
    Ref<SpriteRenderer> shieldImg;
    BigInt maxHp;
    BigInt hp;
    Vec2 defaultPos;
    Cracks cracks;
    /// The fade of a broken shield.
    Lifetime seq;
    Lifetime shakeSeq;
    TEMPLATE_FIELDS(clickBlock, shieldImg)
};
