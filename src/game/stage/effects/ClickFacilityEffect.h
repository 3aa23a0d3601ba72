#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "game/ui/Effect.h"

/// A few words that float up from a point of the world.
class ClickFacilityEffect : public Effect {
public:
    static constexpr EffectPathAttribute EffectPath{.Path = "Effect/ClickFacility", .InWorldUI = true};

    /// Plays a pooled one, which returns by itself.
    static void Say(Vec2 worldPos, const std::string& words);

    void SetText(const std::string& words) const;

private:
    Ref<Animator> ani;
    Ref<Text> text;
    TEMPLATE_FIELDS(ani, text)
};
