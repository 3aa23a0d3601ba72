/*
 * Moves its node from where it stood at `Init` to a given point, advancing only while the battle
 * plays.
 */
#include "game/tower/battle/skills/MoveClicker.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

REGISTER_COMPONENT(MoveClicker)

void MoveClicker::Init(Vec2 endPos_, int sec_) {
    startPos = GetNode().Position();
    endPos = endPos_;
    sec = sec_;
    deltaTime = 0;
    moving = true;
    if (arrow) {
        arrow->SetActive(true);
        // The arrow's picture points along +x: it is turned to face the unit.
        const Vec2 way = endPos - startPos;
        arrow->SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
    }
}

void MoveClicker::Update() {
    const Ref<MiniGameTower> tower = TowerBattle();
    if (!moving || !tower || tower->State().Get() != MiniGameTower::TowerState::Playing)
        return;
    deltaTime += tower->GetDeltaTime();
    // After 1 s of a 4 s trip `t` is 0.25. A `sec` of 0 or less skips the division and puts the
    // object at its goal on the first playing frame.
    const float t = sec > 0 ? std::clamp(deltaTime / static_cast<float>(sec), 0.0f, 1.0f) : 1.0f;
    // `moving` stays set after arrival, so the object is held at `endPos` on later playing frames.
    SetPosition(startPos + (endPos - startPos) * t);
    if (deltaTime > ArrowSeconds && arrow)
        arrow->SetActive(false);
}
