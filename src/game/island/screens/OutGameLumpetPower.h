#pragma once

#include "engine/draw/Text.h"
#include "engine/widgets/Slider.h"
#include "game/ui/InGameFloatingUI.h"

/// A floating gauge of the Lumpets' total power.
class OutGameLumpetPower : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/OutGame/LumpetPower", false, true};

    void Init(const Ref<Node>& parent) override;

private:
    void ShowPower();

    Lifetime slide;

    Ref<Text> lumpetPowerText;
    Ref<Slider> lumpetPowerSlider;
    Vec2 offset;
    TEMPLATE_FIELDS(lumpetPowerText, lumpetPowerSlider, offset)
};
