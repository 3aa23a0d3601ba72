/*
 * Plays one property of a node between two ends that are fixed when the component is created.
 * Animate() adds up time in `elapsed`, Show() turns it into an eased pose, and FinishLoop() counts
 * the loops and tells the listeners. Animate() puts the component to rest when nothing plays, so
 * Play() and Restart() have to wake it.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/base/ContentError.h"
#include "engine/base/Ref.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(TweenAnimation)

bool ParseValue(std::string_view text, TweenAnimation::End& end) {
    return AnimatedProperty::Parse(end.property, text, end.value.emplace());
}

TweenAnimation::TweenAnimation() {
    DeclareFields([this](FieldBinder& binder) {
        binder.BindAll("target, property", target, property);
        // ParseValue() reads an end according to its `property`, so this must come before `from`
        // and `to` are bound.
        from.property = to.property = property;
        binder.BindAll("from, to, seconds, delay, ease, loops, loop", from, to, seconds, delay, ease, loops, loop);
        binder.BindAll("autoPlay, unscaled, onStep, onComplete", autoPlay, unscaled, onStep, onComplete);
        elapsed = -delay;
    });
}

void TweenAnimation::Check() const {
    AnimatedProperty::Require(GetNode(), target, property);
}

void TweenAnimation::OnCreate() {
    animated = AnimatedProperty::Require(GetNode(), target, property);

    // A shake dies down from its strength, whichever end gives it, and a typewriter starts with nothing.
    if (property == AnimatedProperty::Kind::Shake && !from.value)
        std::swap(from, to);
    if (property == AnimatedProperty::Kind::Typewriter && !from.value)
        from.value = 0.0f;
    // From here on both ends hold a value, which Show() relies on. They are read once, so each
    // replay covers the same way.
    from.value = from.value.value_or(animated->Read());
    to.value = to.value.value_or(animated->Read());
}

void TweenAnimation::OnEnable() {
    if (autoPlay)
        Restart();
    else if (playing && elapsed <= 0)
        Show(0);
}

void TweenAnimation::Play() {
    // Stays false after the last loop, until Rewind() or Restart() clears the count.
    playing = loops == Tween::Endless || loopsDone < loops;
    SetResting(!playing);
}

void TweenAnimation::Pause() {
    playing = false;
}

void TweenAnimation::Restart() {
    Rewind();
    playing = true;
    SetResting(false);
}

void TweenAnimation::Rewind() {
    playing = false;
    loopsDone = 0;
    elapsed = -delay;
    Show(0);
}

void TweenAnimation::Animate() {
    // Most play once, when their node appears, and then wait for ever.
    if (!playing)
        return SetResting(true);
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Also catches a `seconds` of 0, so the division below never meets it.
    if (elapsed >= seconds)
        FinishLoop();
    else if (elapsed > 0)
        Show(elapsed / seconds);
}

void TweenAnimation::Show(float progress) const {
    if (!animated)
        return;
    const bool backward = loop == Tween::Loop::Yoyo && loopsDone % 2 == 1;
    animated->Write(AnimatedProperty::Blend(*from.value, *to.value, Eased(ease, backward ? 1 - progress : progress)));
}

/// The frame ends on the loop's last pose, so a listener that pauses holds it exactly there.
void TweenAnimation::FinishLoop() {
    // Before the count goes up, since Show() takes the direction of a yoyo from it.
    Show(1);
    ++loopsDone;
    // A frame counts one loop at most: 1.25 s with loops of 0.5 leaves 0.25.
    elapsed = seconds > 0 ? std::fmod(elapsed, seconds) : 0;
    playing = loops == Tween::Endless || loopsDone < loops;

    // A listener may destroy the node and this component with it, so what is needed after Emit()
    // is copied first.
    const Ref<Node> sender = &GetNode();
    const std::string action = playing ? onStep : onComplete;
    (playing ? OnStep : OnComplete).Emit();
    if (sender && !action.empty())
        sender->Send(action);
}
