#pragma once

#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// A tween of one property of its node, declared in a template:
/// `<TweenAnimation id="appearTween" property="offset" to="0 400" seconds="0.3" loops="2" loop="Yoyo" autoPlay="false"
///                  onStep="OnScreenActionStep" onComplete="OnScreenActionComplete"/>`
class TweenAnimation : public Component {
public:
    static constexpr bool AttachesToParent = true;

    TweenAnimation();

    /// At the end of each loop but the last.
    Signal<> OnStep;
    Signal<> OnComplete;

    /// Goes on from where it stands.
    void Play();
    void Pause();
    void Restart();
    /// Back to the start, paused.
    void Rewind();
    bool IsPlaying() const { return playing; }
    bool Scales() const { return property == AnimatedProperty::Kind::Scale; }

    /// An end of the move, which a template may leave to the node's own value.
    struct End {
        AnimatedProperty::Kind property = AnimatedProperty::Kind::Offset;
        std::optional<AnimatedProperty::Value> value;
    };

    void Check() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Animate() override;

    void Show(float progress) const;
    void FinishLoop();

    std::string target;
    AnimatedProperty::Kind property = AnimatedProperty::Kind::Offset;
    End from;
    End to;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    bool autoPlay = true;
    bool unscaled = false;
    ActionName onStep;
    ActionName onComplete;

    std::optional<AnimatedProperty> animated;
    bool playing = false;
    int loopsDone = 0;
    /// Within the current loop; negative during the delay.
    float elapsed = 0;
};

bool ParseValue(std::string_view text, TweenAnimation::End& end);
