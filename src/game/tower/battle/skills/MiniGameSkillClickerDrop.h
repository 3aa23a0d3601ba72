#pragma once

// A bomb that falls while its timer runs. It shows its hit points rather than its time, cracks as they go, and fades
// for 1.8 s once broken before it reports to its skill; it still takes taps while it fades.

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "game/tower/battle/skills/Cracks.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

class MiniGameSkillClickerDrop : public MiniGameSkillClicker {
public:
    void OnClick(Vec2 touchPosition) override;
    void ClickerDisable() override;
    void SetTimerText() override;

    bool HalfCheck() const { return cracks.half; }
    bool TenPercentCheck() const { return cracks.tenth; }
    bool IsFading() const { return fading; }

    static constexpr float FadeSeconds = 1.8f;

private:
    void Update() override;

    float dropSpeed = 2;
    float dropLine = -2;
    Ref<SpriteRenderer> dropImg;
    Cracks cracks;
    Lifetime seq;
    bool fading = false;
    TEMPLATE_FIELDS(dropSpeed, dropLine, dropImg)
};
