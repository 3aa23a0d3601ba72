/*
 * Builds timelines of moves and callbacks and plays them frame by frame. The functions in Tweens
 * pack each move into a `begin` that captures the start value and returns the function that writes
 * the blend. Append() and the other builders sort the steps into `entries`; TweenRunner then calls
 * Advance(), which moves `elapsed`, sweeps the entries in the loop's direction and closes the loop
 * at `duration`. An ended tween is only marked, and the runner drops it after its pass.
 */
#include "engine/motion/Tween.h"

#include "engine/Engine.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Time.h"

namespace {

using Kind = AnimatedProperty::Kind;

TweenStep Change(const Ref<Node>& node, Kind kind, AnimatedProperty::Value to, float seconds, Ease ease) {
    return {seconds, ease, node, [=] {
                // Read here and not when the step is built, so a move that follows another starts
                // from where that one left the node.
                const AnimatedProperty property(node, kind);
                return [=, from = property.Read()](float t) { property.Write(AnimatedProperty::Blend(from, to, t)); };
            }};
}

TweenStep Travel(const Ref<Node>& node, Vec2 (Node::*read)() const, void (Node::*write)(Vec2), Vec2 to, float seconds,
                 Ease ease) {
    return {seconds, ease, node,
            [=] { return [=, from = (*node.*read)()](float t) { (*node.*write)(Lerp(from, to, t)); }; }};
}

} // namespace

namespace Tweens {

TweenStep Move(const Ref<Node>& node, Vec2 position, float seconds, Ease ease) {
    return Travel(node, &Node::Position, &Node::SetPosition, position, seconds, ease);
}

TweenStep MoveLocal(const Ref<Node>& node, Vec2 localPosition, float seconds, Ease ease) {
    return Travel(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, seconds, ease);
}

TweenStep MoveAnchored(const Ref<Node>& node, Vec2 anchoredPosition, float seconds, Ease ease) {
    return Change(node, Kind::Position, anchoredPosition, seconds, ease);
}

TweenStep Scale(const Ref<Node>& node, Vec2 scale, float seconds, Ease ease) {
    return Change(node, Kind::Scale, scale, seconds, ease);
}

TweenStep Rotate(const Ref<Node>& node, float degrees, float seconds, Ease ease) {
    return Change(node, Kind::Rotation, degrees, seconds, ease);
}

TweenStep Fade(const Ref<Node>& node, float opacity, float seconds, Ease ease) {
    return Change(node, Kind::Opacity, opacity, seconds, ease);
}

TweenStep Recolor(const Ref<Graphic>& graphic, Color color, float seconds, Ease ease) {
    return {seconds, ease, graphic,
            [=] { return [=, from = graphic->color](float t) { graphic->color = Lerp(from, color, t); }; }};
}

TweenStep Shake(const Ref<Node>& node, float strength, float seconds) {
    // It ends on no offset, not on the one it found, so that a shake begun during another does not leave the node
    // askew.
    return {seconds, Ease::Linear, node, [=] {
                return [=, shake = AnimatedProperty(node, Kind::Shake)](float t) { shake.Write(strength * (1 - t)); };
            }};
}

TweenStep Typewrite(const Ref<Text>& label, std::string text, float seconds) {
    return {seconds, Ease::Linear, label, [label, text = std::move(text)] {
                label->SetText(text);
                return [typed = AnimatedProperty(&label->GetNode(), Kind::Typewriter)](float t) { typed.Write(t); };
            }};
}

TweenStep Value(float from, float to, float seconds, Callback<float> apply, Ease ease) {
    return {seconds, ease, Owner::Forever(), [=] { return [=](float t) { apply(Lerp(from, to, t)); }; }};
}

} // namespace Tweens

Tween& Tween::Start(Owner owner) {
    return Engine::Current().GetTweens().Add(std::move(owner));
}

Tween& Tween::Append(TweenStep step) {
    lastAppendedAt = duration;
    return Join(std::move(step));
}

Tween& Tween::Join(TweenStep step) {
    return Insert(lastAppendedAt, std::move(step));
}

Tween& Tween::Insert(float atSeconds, TweenStep step) {
    return Add({.at = atSeconds, .step = std::move(step)});
}

Tween& Tween::Delay(float seconds) {
    // A Join() after the wait starts with it, not after it: with 0.4 s before a wait of 1 s,
    // Join() lands at 0.4 and Append() at 1.4.
    lastAppendedAt = duration;
    duration += std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::Call(Callback<> action) {
    return CallAt(duration, std::move(action));
}

Tween& Tween::CallAt(float atSeconds, Callback<> action) {
    return Add({.at = atSeconds, .action = std::move(action)});
}

Tween& Tween::Add(Entry entry) {
    entry.step.seconds = std::max(entry.step.seconds, 0.0f);
    duration = std::max(duration, entry.at + entry.step.seconds);
    // This puts it behind entries with the same start, so they run in the order they were added.
    // SweepForward() relies on the sorting to stop at the first entry that lies ahead.
    const auto place = std::ranges::upper_bound(entries, entry.at, {}, &Entry::at);
    entries.insert(place, std::move(entry));
    return *this;
}

Tween& Tween::Loops(int count, Loop mode) {
    loops = count;
    loopMode = mode;
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled = true;
    return *this;
}

Tween& Tween::OnStep(Callback<> action) {
    onStep += std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Callback<> action) {
    onComplete += std::move(action);
    return *this;
}

void Tween::Pause() {
    paused = true;
}
void Tween::Play() {
    paused = false;
}
bool Tween::IsPlaying() const {
    return !paused && IsLive();
}

void Tween::Complete() {
    // An endless tween has no end to jump to, so its current loop becomes its last.
    if (loops == Endless)
        loops = loopsDone + 1;
    // Advance() returns early when a callback pauses the tween, and after one loop when the
    // duration is 0, so it is called until the tween has ended.
    while (IsLive()) {
        paused = false;
        Advance(std::numeric_limits<float>::infinity());
    }
}

void Tween::Kill() {
    ended = true;
    EndLife();
}

bool Tween::IsLive() const {
    // One lost target ends the whole tween, even when its own step is already over.
    return !ended && owner.IsAlive() &&
           std::ranges::all_of(entries, [](const Entry& entry) { return entry.step.target.IsAlive(); });
}

// Carries what is left of the time into the next loop: with a duration of 0.5 and loops to spare,
// 1.2 s finish two loops and stand 0.2 into the third.
void Tween::Advance(float seconds) {
    while (IsPlaying()) {
        const float left = duration - elapsed;
        const int loop = loopsDone;
        elapsed = seconds >= left ? duration : elapsed + seconds;
        if (RunsBackward())
            SweepBackward();
        else
            SweepForward();
        // A callback may have paused or ended the tween, or finished the loop itself; closing the
        // loop here as well would count it twice.
        if (seconds < left || !IsPlaying() || loopsDone != loop)
            return;

        seconds -= left;
        FinishLoop();
        // A loop of no length uses up no time, so an endless tween would never leave this `while`;
        // it gets one loop per call.
        if (duration <= 0)
            return;
    }
}

void Tween::SweepForward() {
    // By index, since a callback may add to the tween.
    for (size_t i = 0; i < entries.size() && entries[i].at <= elapsed; ++i) {
        Entry& entry = entries[i];
        if (entry.passed)
            continue;
        if (!IsPlaying())
            return;

        // Set before the callback runs: if that inserts an earlier step, this entry moves one
        // index on, and `passed` keeps it from running again.
        entry.passed = elapsed >= entry.at + entry.step.seconds;
        if (!entry.step.begin) {
            const float at = entry.at;
            Log::Guarded("a tween's callback", entry.action);
            // Time goes back to the callback: paused at 1 s in a frame that reached 1.05, the
            // tween resumes from 1.
            if (paused)
                elapsed = at;
            continue;
        }
        // Kept for later loops, so each repeat starts from the value read the first time.
        if (!entry.apply)
            entry.apply = entry.step.begin();
        entry.apply(entry.passed ? 1 : Eased(entry.step.ease, (elapsed - entry.at) / entry.step.seconds));
    }
}

/// The way back of a yoyo undoes the moves and runs no callbacks.
void Tween::SweepBackward() {
    // Runs from `duration` down to 0. With a duration of 1, a move that lasts from 0.2 to 0.6 is
    // at moment 0.4 when `elapsed` is 0.6, which is progress 0.5.
    const float moment = duration - elapsed;
    for (size_t i = entries.size(); i-- > 0 && IsPlaying();) {
        Entry& entry = entries[i];
        if (entry.passed || !entry.apply || moment > entry.at + entry.step.seconds)
            continue;
        entry.passed = moment <= entry.at;
        entry.apply(entry.passed ? 0 : Eased(entry.step.ease, (moment - entry.at) / entry.step.seconds));
    }
}

void Tween::FinishLoop() {
    ++loopsDone;
    elapsed = 0;
    for (Entry& entry : entries)
        entry.passed = false;

    const bool last = loops != Endless && loopsDone >= loops;
    // Ended before the callbacks, so that a handle to the tween is already false when they run.
    if (last)
        Kill();
    onStep();
    if (last && owner.IsAlive())
        onComplete();
}

Tween& TweenRunner::Add(Owner owner) {
    // Each tween has its own allocation, so the references handed out survive the growth of the
    // list.
    return *tweens.emplace_back(new Tween(std::move(owner)));
}

void TweenRunner::Advance() {
    // Those that are started during the pass wait for the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        try {
            tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
        } catch (const std::exception& fault) {
            Log::Error("a tween: {}", fault.what());
            tween.Kill();
        }
    }
    // Only after the pass: erasing during it would shift the indices and could free a tween whose
    // callback is still running.
    std::erase_if(tweens, [](const std::unique_ptr<Tween>& tween) { return !tween->IsLive(); });
}
