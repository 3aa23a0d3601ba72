// The taps that answer a boss's counter-tap objects and its plank, each a real pointer event as a finger makes it.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Finger.h"
#include "drive/Session.h"
#include "drive/commands/TowerBattleCommands.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/SkillBalance.h"

namespace Drive {

namespace {

/// The first of the running skill's counter-tap objects (stars, cars, bombs, ice blocks, cages) that still stands.
Ref<MiniGameSkillClicker> Standing() {
    const Ref<MiniGameBossSkillBase> skill = Running<MiniGameBossSkillBase>();
    if (!skill)
        return {};
    for (const Ref<MiniGameSkillClicker>& clicker : skill->GetNode().GetComponentsInChildren<MiniGameSkillClicker>())
        if (clicker->IsInit() && !clicker->IsBroken() && clicker->GetNode().IsActive())
            return clicker;
    return {};
}

} // namespace

DRIVE_COMMAND("tap-skill-object",
              "taps the first of the boss skill's counter-tap objects that still stands; with none, lets a frame pass",
              [](Session& session) {
                  const Ref<MiniGameSkillClicker> clicker = Standing();
                  if (!clicker)
                      return session.Step();
                  const Vec2 point = Input::CenterOf(clicker->GetNode());
                  if (!Rect{{0, 0}, ScreenSize}.Contains(point))
                      Fail("the counter-tap object at {} {} is off screen", point.x, point.y);
                  Finger(session).Press(point, 0);
              });
DRIVE_COMMAND("tap-balance",
              "taps the half of the screen that brings the boss's plank back towards level, then rests "
              "a moment, as a player who watches it",
              [](Session& session) {
                  const Ref<SkillBalance> balance = Running<SkillBalance>();
                  if (!balance)
                      Fail("no plank of a boss skill is up");
                  // Where the plank will be in a moment: a tap on the left half turns it one way, the right the other.
                  const float ahead = balance->EulerAngle() + 0.4f * balance->AngularSpeed();
                  const Vec2 half = ahead > 0 ? Vec2{ScreenSize.x * 0.75f, 800} : Vec2{ScreenSize.x * 0.25f, 800};
                  Finger(session).Press(half, 0);
                  session.Wait(0.12);
              });
DRIVE_VALUE("tower-balance-angle", "the boss's plank's angle in degrees, counter-clockwise, 0 while none is up", [] {
    const Ref<SkillBalance> balance = Running<SkillBalance>();
    return balance ? balance->EulerAngle() : 0.0f;
});

} // namespace Drive
