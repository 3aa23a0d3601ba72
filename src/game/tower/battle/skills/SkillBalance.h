#pragma once

// A bar that tips on its own, faster and faster. A tap on the left half of the screen pushes it one way and a tap on
// the right half the other; the skill is cleared when the bar lies within the success band as its time runs out. The
// same taps still strike the boss.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

class SkillBalance : public MiniGameBossSkillBase {
public:
    static constexpr Kestovan::TowerBossSkillAttribute TowerBossSkill{"TowerSkill/Balance"};
    /// How far the head slides along the bar, in the bar's units, at a right angle.
    static constexpr float HeadTravel = 2.3f;
    /// How long the result's face shows before the skill goes.
    static constexpr float ResultSeconds = 1.5f;

    void Init(const Kestovan::TowerMonsterSkillData& skillData, const Ref<MiniGameBoss>& boss) override;
    /// A tap of the battle, in screen pixels.
    void Click(Vec2 position);
    void SetTimerText();

    float EulerAngle() const { return eulerAngle; }
    float AngularSpeed() const { return angularSpeed; }
    float AngularAccel() const { return angularAccel; }
    float SuccessAngle() const { return successAngle; }
    /// Within the band, its bounds included: what the time-out asks.
    bool InBand() const { return -successAngle <= eulerAngle && eulerAngle <= successAngle; }
    /// Puts the bar at `angle` with that speed and push, as a lesson or a test sets it up.
    void SetMotion(float angle, float speed, float accel);

private:
    void Update() override;
    /// Turns the bar, the head and the band's colour to the angle.
    void ShowAngle() const;
    Routine ShowResult(bool success);

    Ref<Node> balanceBar;
    Ref<Node> hiddenBar;
    Ref<SpriteRenderer> barColor;
    float eulerAngle = 0;
    float angularSpeed = 0;
    float angularAccel = 0;
    float angularSpeedTheta = 4.4f;
    float angularAccelTheta = 1.6f;
    float maxAngle = 45;
    float maxAngularSpeed = 18;
    float maxAngularAccel = 6;
    float firstAngle = 15;
    float firstAngularSpeed = 8;
    float firstAngularAccel = 3;
    float successAngle = 3;
    Ref<Text> timerText;
    Kestovan::TowerMonsterBallanceSkillData balanceSkillData;
    Ref<Node> guideBar1;
    Ref<Node> guideBar2;
    Ref<Node> headHolder;
    Ref<Node> face1;
    Ref<Node> face2;
    Ref<Node> face3;
    TEMPLATE_FIELDS(balanceBar, hiddenBar, barColor, timerText, guideBar1, guideBar2, headHolder, face1, face2, face3)
};
