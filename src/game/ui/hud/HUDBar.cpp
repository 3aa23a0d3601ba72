/*
 * Slides a bar away and back with one set of tweens, where screenAction is the wanted state and
 * appear the last stop reached. Requests that cannot act at once are settled by the two tween
 * callbacks.
 */
#include "game/ui/hud/HUDBar.h"

#include "engine/base/Ref.h"
#include "engine/motion/TweenAnimation.h"
#include "game/ui/UISystem.h"

using Kestovan::UISystem;

void HUDBar::ScreenAction(bool value) {
    screenAction = value;
    if (value && !appear)
        ForEachTween(&TweenAnimation::Play);
    else if (!value && appear)
        ForEachTween(&TweenAnimation::Restart);
}

void HUDBar::OnScreenActionStep() {
    appear = false;
    // If the bar was asked back while sliding out, no pause happens and the tween simply carries
    // on home.
    if (!screenAction)
        ForEachTween(&TweenAnimation::Pause);
}

void HUDBar::OnScreenActionComplete() {
    appear = true;
    if (!screenAction)
        ForEachTween(&TweenAnimation::Restart);
}

void HUDBar::ForEachTween(void (TweenAnimation::*step)()) const {
    for (const Ref<TweenAnimation>& tween : appearTween)
        (*tween.*step)();
}

bool HUDBar::IsScreenTopOn() const {
    return GetNode().order == UISystem::START_TOP_SORTING_NUMBER;
}

void HUDBar::ScreenTopOn(bool value) {
    GetNode().order = value ? UISystem::START_TOP_SORTING_NUMBER : normalOrder;
}
