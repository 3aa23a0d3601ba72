/*
 * Runs a balancing challenge: a bar tilts under its own speed and acceleration, and taps on either
 * half of the screen push it back. `Init` loads the limits from the table and draws a random
 * start. `Click` changes only speed and acceleration, and `Update` turns those into the angle and
 * shows it. When the timer runs out, the angle of that frame decides the outcome, and `ShowResult`
 * holds the result on screen before the skill ends.
 */
#include "game/tower/battle/skills/SkillBalance.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/core/ConfigAsset.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

REGISTER_COMPONENT(SkillBalance)

namespace {

bool BattlePlaying() {
    const Ref<MiniGameTower> tower = TowerBattle();
    return tower && tower->State().Get() == MiniGameTower::TowerState::Playing;
}

// `bound` must not be negative, since `std::clamp` needs its lower limit to be no greater than its
// upper one.
float Bound(float value, float bound) {
    return std::clamp(value, -bound, bound);
}

/// 1 or -1, evenly.
float DrawSign() {
    return Dice().Inclusive(0, 1) == 1 ? 1.0f : -1.0f;
}

} // namespace

void SkillBalance::Init(const Kestovan::TowerMonsterSkillData& skillData_, const Ref<MiniGameBoss>& boss_) {
    // Must come first: it stores `skillData`, whose `type_value` picks the row below, and starts
    // the timer.
    MiniGameBossSkillBase::Init(skillData_, boss_);

    if (const auto row =
            Kestovan::Tables::GetTable<Kestovan::TowerMonsterBallanceSkill>()->GetData(skillData.type_value)) {
        balanceSkillData = *row;
        angularSpeedTheta = row->angularSpeedTheta;
        angularAccelTheta = row->angularAccelTheta;
        maxAngle = row->maxAngle;
        maxAngularSpeed = row->maxAngularSpeed;
        maxAngularAccel = row->maxAngularAccel;
        firstAngle = row->firstAngle;
        firstAngularSpeed = row->firstAngularSpeed;
        firstAngularAccel = row->firstAngularAccel;
        successAngle = row->successAngle;
    }

    if (const Ref<MiniGameTower> tower = TowerBattle())
        tower->Clicker().Subscribe({this, [this](Vec2 position) { Click(position); }});

    // The start angle falls anywhere within `firstAngle` either way, while speed and acceleration
    // have fixed sizes and draw only their signs, each on its own. The bar can therefore start out
    // speeding up or slowing down.
    eulerAngle = Dice().Between(-firstAngle, firstAngle);
    angularSpeed = firstAngularSpeed * DrawSign();
    angularAccel = firstAngularAccel * DrawSign();

    guideBar1->SetRotation(successAngle);
    guideBar2->SetRotation(-successAngle);
    face3->SetActive(false);
    SetTimerText();
    ShowAngle();
    isInit = true;
}

// Sets the motion directly but within the same limits as play, and shows it at once. The timer is
// left as it is.
void SkillBalance::SetMotion(float angle, float speed, float accel) {
    eulerAngle = Bound(angle, maxAngle);
    angularSpeed = Bound(speed, maxAngularSpeed);
    angularAccel = Bound(accel, maxAngularAccel);
    ShowAngle();
}

void SkillBalance::Click(Vec2 position) {
    if (!isInit || !BattlePlaying())
        return;
    // The middle column of the screen counts as its left half.
    const int half = static_cast<int>(ScreenSize.x) / 2;
    // A tap on the right pushes the angle down, one on the left pushes it up. Acceleration changes
    // too, so a tap goes on working in later frames, and a run of taps one way has to be
    // countered.
    if (position.x > static_cast<float>(half)) {
        angularSpeed -= angularSpeedTheta;
        angularAccel -= angularAccelTheta;
    } else {
        angularSpeed += angularSpeedTheta;
        angularAccel += angularAccelTheta;
    }
    angularSpeed = Bound(angularSpeed, maxAngularSpeed);
    angularAccel = Bound(angularAccel, maxAngularAccel);
}

void SkillBalance::SetTimerText() {
    timerText->SetText(std::to_string(std::max(0, static_cast<int>(std::trunc(timer)))));
}

void SkillBalance::ShowAngle() const {
    // The sign is flipped, so a positive angle moves the head towards negative x: at 30 degrees
    // the sine is -0.5, half of `HeadTravel`. The head's height is kept.
    const float radians = -eulerAngle * std::numbers::pi_v<float> / 180;
    headHolder->SetLocalPosition({std::sin(radians) * HeadTravel, headHolder->LocalPosition().y});
    headHolder->SetRotation(5 * eulerAngle);
    balanceBar->SetRotation(eulerAngle);
    hiddenBar->SetRotation(eulerAngle);

    // Both limits are exclusive: an angle of exactly `successAngle` shows as outside.
    const bool inside = -successAngle < eulerAngle && eulerAngle < successAngle;
    barColor->color = Config::GetTextColor(inside ? "Default_Green" : "Default_Red");
    face1->SetActive(inside);
    face2->SetActive(!inside);
}

void SkillBalance::Update() {
    if (!isInit || !BattlePlaying())
        return;
    const float dt = BattleDeltaTime();
    timer -= dt;
    SetTimerText();
    // Speed is updated before the angle, which then uses the new speed. With `dt` 0.1, speed 10
    // and acceleration 20, speed becomes 12 and the angle grows by 1.2, if no limit is met.
    angularSpeed = Bound(angularSpeed + dt * angularAccel, maxAngularSpeed);
    eulerAngle = Bound(eulerAngle + dt * angularSpeed, maxAngle);
    ShowAngle();

    if (timer <= 0) {
        // Cleared first, so that later frames and taps leave the judged angle alone and no second
        // result is started during the wait.
        isInit = false;
        const bool success = InBand();
        CheckSkill(success);
        // Started on `pending`, so a force-end during the wait stops this routine before it calls
        // `EndSkill` itself.
        StartRoutine(pending, ShowResult(success));
    }
}

Routine SkillBalance::ShowResult(bool success) {
    face1->SetActive(false);
    face2->SetActive(!success);
    face3->SetActive(success);
    co_await Wait::Seconds(ResultSeconds);
    // This destroys the skill's node, so it has to stay the last step.
    EndSkill();
}
