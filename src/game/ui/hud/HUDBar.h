#pragma once

// The bars stand round the play area for as long as their mode lasts. The screen system slides them out of the way of a
// full-screen popup, or lifts them above it. A bar's template is a `<Bar>` (Kit/Bar.xml), whose tween goes there and
// back: the bar waits off screen by pausing it halfway, and a request made while it moves is honoured at the next stop.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// Base of every HUD bar.
class HUDBar : public Kestovan::UIBase, public Kestovan::IScreenAction {
public:
    std::span<const HUDType> HudType() const override { return aniType; }
    bool IsScreenAction() const override { return screenAction; }
    void ScreenAction(bool value) override;
    bool IsScreenTopOn() const override;
    void ScreenTopOn(bool value) override;
    void CustomSortingOrder() override { ScreenTopOn(false); }
    /// Its sorting order while nothing lifts it.
    int NormalOrder() const { return normalOrder; }

    /// How far it has slid from its place.
    Vec2 SlideOffset() const { return appearTween.front()->GetNode().Offset(); }

    /// The tween has taken the bar away, and has brought it back.
    void OnScreenActionStep();
    void OnScreenActionComplete();

private:
    void ForEachTween(void (TweenAnimation::*step)()) const;

    /// The bar last stopped in its place.
    bool appear = true;
    bool screenAction = true;

    /// The groups that it answers to.
    std::vector<HUDType> aniType;
    std::vector<Ref<TweenAnimation>> appearTween;
    int normalOrder = 100;
    TEMPLATE_FIELDS(aniType, appearTween, normalOrder)
    TEMPLATE_ACTION(OnScreenActionStep)
    TEMPLATE_ACTION(OnScreenActionComplete)
};
