#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/Effect.h"

#include <vector>

/// The number that rises from the boss after a hit. The battle lends it out of a pool and takes it back at its end.
class TowerDamage : public Component {
public:
    static constexpr const char* StateName = "Common_Text_Animation_Ingame";

    /// Shows `damage` in full and calls `_endAction` once its rise has played.
    void Init(const BigInt& damage, Callback<> _endAction);

    /// How many numbers can stand around the boss at once, each on a spot of its own.
    int SpotCount() const { return static_cast<int>(spot.size()); }
    /// Moves the number to the spot after the newest of `live`, passing over the spots that they hold, so that
    /// quick taps fill the spots in turn and never set one number on another. `live` holds fewer numbers than there
    /// are spots, oldest first.
    void TakeSpot(const std::vector<Ref<TowerDamage>>& live);
    /// Ends the number at once, as if its rise had played, to give up its spot to a newer one.
    void Finish() { endAction.RunOnce(); }

    const Ref<Text>& TextLabel() const { return text; }

private:
    void OnEnable() override;

    Ref<Text> text;
    Ref<Animator> anim;
    /// Holds the text, and stands on the number's spot.
    OptionalRef<Node> spread;
    /// Where the numbers may stand, in the order in which quick taps fill them.
    std::vector<Ref<Node>> spot;
    int spotIndex = -1;
    Lifetime disposable;
    Callback<> endAction;
    TEMPLATE_FIELDS(text, anim, spread, spot)
};

/// The burst at a tap on the battle.
class ClickEffectTower : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{"Effect/TowerClick", true};
};
