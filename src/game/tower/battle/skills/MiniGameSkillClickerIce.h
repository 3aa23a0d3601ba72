#pragma once

// An ice block over a frozen unit. It takes one hit point a tap, whatever the damage, and keeps the number it started
// with; its badge tells how many taps it still asks. Once broken it thaws the unit by taking its freezing effect off
// it. The block keeps a copy of that effect and the unit's handle, so an effect that has run out or a unit that has
// gone is simply not found.

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/skills/Cracks.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

#include <optional>

class MiniGameLumpet;

class MiniGameSkillClickerIce : public MiniGameSkillClicker {
public:
    void Init(const BigInt& hp, float timer, Callback<> endAction) override;
    void OnClick(Vec2 touchPosition) override;
    void ClickerDisable() override;

    /// The unit that the block holds and the effect that freezes it.
    void InitEffect(const Ref<MiniGameLumpet>& unit, const TowerSkillEffect& freeze);

    bool HalfCheck() const { return cracks.half; }
    bool TenPercentCheck() const { return cracks.tenth; }
    const Ref<MiniGameLumpet>& Target() const { return target; }

private:
    void Update() override;
    /// The badge shows the pieces still to break, one a tap.
    void ShowPiecesLeft() const;

    Cracks cracks;
    Ref<SpriteRenderer> iceImg;
    OptionalRef<Text> piecesText;
    Ref<MiniGameLumpet> target;
    std::optional<TowerSkillEffect> effect;
    TEMPLATE_FIELDS(iceImg, piecesText)
};
