#pragma once

// A cage over a unit. It loses one of its pillars for each ninth of its hit points that the taps take off, and tells
// the unit it is free once broken.

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

#include <vector>

class MiniGameLumpet;

class MiniGameSkillClickerJail : public MiniGameSkillClicker {
public:
    void Init(const BigInt& hp, float timer, Callback<> endAction) override;
    void OnClick(Vec2 touchPosition) override;
    void ClickerDisable() override;

    /// The unit in the cage.
    void InitTarget(const Ref<MiniGameLumpet>& unit);

    int Count() const { return count; }
    int Interval() const { return interval; }
    const std::vector<Ref<Node>>& Pillar() const { return pillar; }

private:
    void Update() override;

    int count = 0;
    int interval = 1;
    std::vector<Ref<Node>> pillar;
    std::vector<Ref<Animator>> hitAni;
    Ref<MiniGameLumpet> target;
    TEMPLATE_FIELDS(pillar, hitAni)
};
