#pragma once

// The plain counter-tap object with a timer, which dents as its hit points go.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

class MiniGameSkillClickerDamas : public MiniGameSkillClicker {
public:
    void OnClick(Vec2 touchPosition) override;

    bool HalfCheck() const { return halfCheck; }
    bool TenPercentCheck() const { return tenPercentCheck; }

private:
    void Update() override;

    bool halfCheck = true;
    bool tenPercentCheck = true;
    Ref<SpriteRenderer> damasImg;
    int clickCount = 0;
    TEMPLATE_FIELDS(damasImg)
};
