#pragma once

// The plain counter-tap object with a timer, which dents as its hit points go.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "game/tower/battle/skills/Cracks.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

class MiniGameSkillClickerDamas : public MiniGameSkillClicker {
public:
    void OnClick(Vec2 touchPosition) override;

    bool HalfCheck() const { return cracks.half; }
    bool TenPercentCheck() const { return cracks.tenth; }

private:
    void Update() override;

    Cracks cracks;
    Ref<SpriteRenderer> damasImg;
    int clickCount = 0;
    TEMPLATE_FIELDS(damasImg)
};
