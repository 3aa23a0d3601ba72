#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// A label with a production time.
class InGameFacilityTimeUI : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/TimeUI"};

    void SetTime(float seconds) const;
    /// After a short wait the label swells, and changes at its largest.
    void ShowAni(float seconds);
    void OnPlay() const { SetTime(nextTime); }

private:
    void Update() override;

    Ref<Text> text;
    Ref<TweenAnimation> tween;
    TEMPLATE_FIELDS(text, tween)
    TEMPLATE_ACTION(OnPlay)

    float nextTime = 0;
    float deltaTime = 0;
    bool waiting = false;
};
