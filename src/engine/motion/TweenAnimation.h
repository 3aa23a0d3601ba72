#pragma once

#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"

/// A tween of one property of its node, declared in a template:
/// `<TweenAnimation id="appearTween" property="offset" to="0 400" seconds="0.3" loops="2" loop="Yoyo" autoPlay="false"
///                  onStep="OnScreenActionStep" onComplete="OnScreenActionComplete"/>`
class TweenAnimation : public Component {
public:
    static constexpr bool AttachesToParent = true;

    /// At the end of each loop but the last.
    Signal<> OnStep;
    Signal<> OnComplete;

    /// Goes on from where it stands.
    void Play();
    void Pause();
    void Restart();
    /// Back to the start, paused.
    void Rewind();
    bool IsPlaying() const;
};
