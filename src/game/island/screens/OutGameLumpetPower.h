/*
 * Gives the gauge an Init that places it and subscribes it, after which ShowPower keeps it
 * current.
 */
#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// A floating gauge of the Lumpets' total power.
class OutGameLumpetPower : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/OutGame/LumpetPower"};

    void Init(const Ref<Node>& parent) override;

private:
    void ShowPower();

    // Renewed for each slide, and handed to its tween.
    Lifetime slide;

    Ref<Text> lumpetPowerText;
    Ref<Slider> lumpetPowerSlider;
    // Added to the parent's position when Init places the gauge.
    Vec2 offset;
    TEMPLATE_FIELDS(lumpetPowerText, lumpetPowerSlider, offset)
};
