#pragma once

// A tween is a sequence of moves, waits and callbacks in game time:
//
//     Tween::Start(this)
//         .Append(Tweens::Move(coin, target, 0.4f, Ease::InQuad))
//         .Join(Tweens::Scale(coin, {0.5f, 0.5f}, 0.4f))
//         .Call([this] { Land(); });
//
// Nothing happens inside the call: a step at 0 s runs at the next tween update. Each move reads its start value when
// it begins. A tween dies with its owner, and with any node that it moves.

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Graphic;
class Node;
class Text;

/// One move. `begin` reads the start value and gives the function that applies the eased progress.
struct TweenStep {
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    Owner target = Owner::Forever();
    std::function<std::function<void(float)>()> begin;
};

namespace Tweens {

TweenStep Move(const Ref<Node>& node, Vec2 position, float seconds, Ease ease = Ease::OutQuad);
TweenStep MoveLocal(const Ref<Node>& node, Vec2 localPosition, float seconds, Ease ease = Ease::OutQuad);
TweenStep MoveAnchored(const Ref<Node>& node, Vec2 anchoredPosition, float seconds, Ease ease = Ease::OutQuad);
TweenStep Scale(const Ref<Node>& node, Vec2 scale, float seconds, Ease ease = Ease::OutQuad);
TweenStep Rotate(const Ref<Node>& node, float degrees, float seconds, Ease ease = Ease::OutQuad);
TweenStep Fade(const Ref<Node>& node, float opacity, float seconds, Ease ease = Ease::OutQuad);
TweenStep Recolor(const Ref<Graphic>& graphic, Color color, float seconds, Ease ease = Ease::OutQuad);
TweenStep Shake(const Ref<Node>& node, float strength, float seconds);
TweenStep Typewrite(const Ref<Text>& label, std::string text, float seconds);
TweenStep Value(float from, float to, float seconds, Callback<float> apply, Ease ease = Ease::OutQuad);

} // namespace Tweens

class Tween : public Mortal {
public:
    enum class Loop { Restart, Yoyo };
    friend ENUM_NAMES(Loop, Restart, Yoyo)
    static constexpr int Endless = -1;

    /// Keep `Ref<Tween> handle = &Tween::Start(…)…` to control it later; the handle is false once it has ended.
    static Tween& Start(Owner owner);

    /// After everything so far.
    Tween& Append(TweenStep step);
    /// Together with the step appended last.
    Tween& Join(TweenStep step);
    Tween& Insert(float atSeconds, TweenStep step);
    Tween& Delay(float seconds);
    Tween& Call(Callback<> action);
    Tween& CallAt(float atSeconds, Callback<> action);
    Tween& Loops(int count, Loop mode = Loop::Restart);
    /// Runs whatever the time scale.
    Tween& Unscaled();
    /// At the end of each loop, the last included.
    Tween& OnStep(Callback<> action);
    Tween& OnComplete(Callback<> action);

    void Pause();
    void Play();
    bool IsPlaying() const;
    /// Jumps to the end, running the callbacks on the way.
    void Complete();
    /// Stops where it is; no callback runs.
    void Kill();

private:
    friend class TweenRunner;

    /// A move or a callback at its place on the timeline.
    struct Entry {
        float at = 0;
        TweenStep step;
        Callback<> action;
        std::function<void(float)> apply;
        /// The current loop has nothing more to do with it.
        bool passed = false;
    };

    explicit Tween(Owner tweenOwner) : owner(std::move(tweenOwner)) {}

    Tween& Add(Entry entry);
    bool IsLive() const;
    void Advance(float seconds);
    void SweepForward();
    void SweepBackward();
    void FinishLoop();
    bool RunsBackward() const { return loopMode == Loop::Yoyo && loopsDone % 2 == 1; }

    Owner owner;
    /// In order of their start.
    std::vector<Entry> entries;
    float duration = 0;
    float lastAppendedAt = 0;
    int loops = 1;
    Loop loopMode = Loop::Restart;
    bool unscaled = false;
    Callback<> onStep;
    Callback<> onComplete;

    /// Within the current loop.
    float elapsed = 0;
    int loopsDone = 0;
    bool paused = false;
    bool ended = false;
};

/// Owns the engine's tweens and advances them once a frame.
class TweenRunner {
public:
    Tween& Add(Owner owner);
    void Advance();

private:
    std::vector<std::unique_ptr<Tween>> tweens;
};
