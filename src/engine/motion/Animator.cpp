/*
 * Steps an animator through its states: it writes their keyframed tracks to the nodes, sends their
 * events and reports entries, updates and exits. Callers leave their wishes in `requested` and
 * `parameters`, and the next `Animate` acts on them, though `Play` on a running animator shows the
 * new pose at once. Within a step a state is entered, posed, run through its events and asked for
 * a successor, and this repeats while there is one. Listeners may call `Play` or deactivate the
 * node at almost any of these points, so the stages keep checking `requested` and the `run`
 * lifetime.
 */
#include "engine/motion/Animator.h"

#include "engine/base/ContentError.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/AnimatorGraph.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(Animator)

namespace {

/// States that lead to each other without taking time go on in the next frame instead of hanging this one.
constexpr int MostStatesPerStep = 16;

} // namespace

Animator::Animator() {
    DeclareFields([this](FieldBinder& binder) {
        binder.BindAll("speed, unscaled", speed, unscaled);
        graph.Bind(binder);
    });
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = graph.IndexOf(state);
    if (index == None)
        return Log::Error("{}: the animator has no state \"{}\"", GetNode().Path(), state);
    // Normalised time becomes seconds here: 0.5 in a state of 0.25 seconds starts it at 0.125, and
    // in a state without length it means half a second.
    requested = {index, normalizedTime * graph.states[index].Period()};
    // Otherwise the request just waits, and `OnEnable` finds it through `Upcoming`.
    if (IsRunning())
        ShowFirstPose(requested);
}

bool Animator::HasState(std::string_view state) const {
    return graph.IndexOf(state) != None;
}

// Returns a reference, so the answer for a graph without states needs a string that outlives the
// call.
const std::string& Animator::CurrentState() const {
    static const std::string none;
    return graph.states.empty() ? none : graph.states[Upcoming().state].name;
}

// Loops are not wrapped: 0.6 seconds into a loop of 0.25 gives 2.4.
float Animator::NormalizedTime() const {
    const Playhead at = Upcoming();
    return graph.states.empty() ? 0 : static_cast<float>(at.seconds / graph.states[at.state].Period());
}

bool Animator::IsPassing() const {
    const Playhead at = Upcoming();
    if (at.state == None)
        return false;
    const State& state = graph.states[at.state];
    // A loop has no end to wait for and a state without length has no middle, so neither counts.
    return !state.loop && state.seconds > 0 && at.seconds < state.Period();
}

float Animator::Duration(std::string_view state) const {
    const int index = graph.IndexOf(state);
    return index == None ? 0 : graph.states[index].seconds;
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetInteger(name, value ? 1 : 0);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}
// Triggers, flags and integers all end up here as floats in one map, so a trigger and a parameter
// with the same name share a value. A trigger counts as set while its value is not 0.
void Animator::SetFloat(std::string_view name, float value) {
    parameters[std::string(name)] = value;
}

bool Animator::HasSkin(std::string_view name) const {
    return std::ranges::count(graph.skins, name, &AnimatorGraph::Skin::name) > 0;
}

void Animator::SetSkin(std::string_view name) {
    const auto skin = std::ranges::find(graph.skins, name, &AnimatorGraph::Skin::name);
    if (skin == graph.skins.end())
        return Log::Error("{}: the animator has no skin \"{}\"", GetNode().Path(), name);

    for (const AnimatorGraph::Wear& wear : skin->wears) {
        const auto picture = AnimatedProperty::Require(GetNode(), wear.target, AnimatedProperty::Kind::Sprite);
        picture.Write(wear.sprite);
        // The sprite is also the one to go back to now; without this, leaving a state that
        // animates the picture would bring back the old skin.
        if (const auto channel = std::ranges::find(channels, picture, &Channel::property); channel != channels.end())
            channel->authored = wear.sprite;
    }
    // The current state may animate one of these pictures itself. Forgetting the shown moment
    // makes the next step write its pose again, even if its clip has finished.
    posedAt.reset();
}

void Animator::Check() const {
    // An optional track may lack its node, but once the node is found it must have the property
    // too. The pictures of a skin have no such exception.
    for (const State& state : graph.states)
        for (const AnimatorGraph::Track& track : state.tracks)
            if (!track.optional || FindTarget(GetNode(), track.target))
                AnimatedProperty::Require(GetNode(), track.target, track.keys.property);
    for (const AnimatorGraph::Skin& skin : graph.skins)
        for (const AnimatorGraph::Wear& wear : skin.wears)
            AnimatedProperty::Require(GetNode(), wear.target, AnimatedProperty::Kind::Sprite);
}

void Animator::OnCreate() {
    // A track that fails to connect keeps the channel `None`, and `Pose` passes over it.
    for (State& state : graph.states)
        for (AnimatorGraph::Track& track : state.tracks)
            Log::Guarded([this] { return GetNode().Path(); }, [&] { Connect(track); });
}

void Animator::Connect(AnimatorGraph::Track& track) {
    if (track.optional && !FindTarget(GetNode(), track.target))
        return;

    const auto property = AnimatedProperty::Require(GetNode(), track.target, track.keys.property);
    // Tracks of different states that move the same property share one channel. When the search
    // finds nothing, the distance equals the number of channels, which is just the index that
    // `push_back` fills next.
    track.channel = static_cast<int>(std::ranges::find(channels, property, &Channel::property) - channels.begin());
    // `Pose` skips tracks without a channel, so the value read here has not yet been changed by
    // this property's tracks.
    if (track.channel == Count(channels))
        channels.push_back({property, property.Read()});
}

// Shows the pose without reporting anything; the entry is reported by `Open` in the first step.
void Animator::OnEnable() {
    if (!graph.states.empty())
        ShowFirstPose(Upcoming());
}

void Animator::OnDisable() {
    // Ends the lifetime that a step in progress holds a copy of, so a listener that deactivates
    // the node also stops the rest of that step.
    run.Renew();
    opening = true;
    current = requested = {};

    // A trigger that nobody took must not fire after reactivation. Parameters that are not used as
    // triggers keep their values.
    const auto forgetTriggers = [this](const std::vector<AnimatorGraph::Transition>& transitions) {
        for (const AnimatorGraph::Transition& transition : transitions)
            parameters.erase(transition.trigger);
    };
    forgetTriggers(graph.fromAnyState);
    for (const State& state : graph.states)
        forgetTriggers(state.transitions);
}

void Animator::Animate() {
    if (graph.states.empty())
        return;

    const Owner thisRun = run;
    // False as soon as a listener has asked for another state or stopped the animator; what is
    // left of the current state's turn is then skipped.
    const auto undisturbed = [&] { return thisRun.IsAlive() && requested.state == None; };
    // Time does not advance on the opening step, so the default state starts exactly where it was
    // asked to, nor when a request is waiting, since the current state is about to be left.
    if (opening) {
        Open();
    } else if (requested.state == None) {
        const State& state = graph.states[current.state];
        const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
        // A speed parameter that has not been set counts as 1, so the state runs at its own speed
        // instead of standing still.
        current.seconds += delta * speed * state.speed * Parameter(state.speedParameter, 1);
    }

    // Each pass deals with one state, so a chain of states without length is walked within one
    // frame. If the limit is hit, the next state stays in `requested` and the following step
    // enters it.
    for (int visited = 0; visited < MostStatesPerStep && thisRun.IsAlive(); ++visited) {
        if (requested.state != None)
            EnterRequested();
        if (undisturbed())
            Pose(current);
        if (undisturbed())
            SendEvents();
        if (undisturbed())
            OnStateUpdate.Emit(graph.states[current.state].name, NormalizedTime());
        // The successor starts at 0 seconds; time spent beyond the end of the old state is not
        // carried over. With no successor `requested` stays empty, and the check below ends the
        // step.
        if (undisturbed())
            requested = {ChooseNextState()};
        if (undisturbed())
            return;
    }
}

void Animator::Open() {
    // Cleared before `Enter`, because `ShowFirstPose` looks ahead to later states while it is set,
    // and `Upcoming` would go on ignoring `current`.
    opening = false;
    // Asking for the default state must not enter it twice.
    Enter(requested.state == 0 ? std::exchange(requested, {}) : Playhead{0});
}

void Animator::EnterRequested() {
    const Owner thisRun = run;
    // The exit comes before the next pose, so a screen that closes on it is never seen to snap back.
    OnStateExit.Emit(graph.states[current.state].name);
    // Deactivation during the exit report empties `requested`, which leaves no state to enter. If
    // the listener called `Play` instead, the newer request is the one taken.
    if (thisRun.IsAlive())
        Enter(std::exchange(requested, {}));
}

void Animator::Enter(Playhead start) {
    const Owner thisRun = run;
    const State& state = graph.states[start.state];
    current = start;
    posedAt.reset();

    // Events before the starting point count as passed, while one exactly at it is still due. In a
    // loop of 2 seconds with events at 0.5 and 1.5, starting at 5 means two loops done and 1
    // second into the third, so 2 * 2 + 1 = 5 events are behind.
    const double loopsDone = state.loop ? std::floor(start.seconds / state.Period()) : 0;
    const auto firstDue = std::ranges::lower_bound(state.events, start.seconds - loopsDone * state.Period(), {},
                                                   &AnimatorGraph::Event::at);
    eventsPassed = std::max(0L, Saturate<long>(loopsDone)) * Count(state.events) + (firstDue - state.events.begin());

    // With a request waiting, this state is about to be left again, so its pose is not shown.
    if (requested.state == None)
        ShowFirstPose(start);
    if (thisRun.IsAlive())
        OnStateEnter.Emit(state.name);
}

void Animator::SendEvents() {
    const State& state = graph.states[current.state];
    const long perLoop = Count(state.events);
    if (perLoop == 0)
        return;

    const Owner thisRun = run;
    // Catches up on all that became due during a long frame, in order and across loops. With
    // events at 0.5 and 1.5 in a loop of 2 seconds, a count of 5 picks the second event of the
    // third loop, due at 2 * 2 + 1.5 = 5.5 seconds.
    while (thisRun.IsAlive() && requested.state == None && (state.loop || eventsPassed < perLoop)) {
        const AnimatorGraph::Event& event = state.events[eventsPassed % perLoop];
        const long loopsDone = eventsPassed / perLoop;
        if (static_cast<double>(loopsDone) * state.Period() + event.at > current.seconds)
            return;
        // Counted before it is sent, so whatever the receiver does, this event is already behind.
        ++eventsPassed;
        GetNode().Send(event.action, event.argument);
    }
}

int Animator::ChooseNextState() {
    // The first match wins: transitions from any state, then the state's own in template order,
    // then `next` once its length has passed. A looping state with a `next` therefore leaves after
    // one round. `AnimatorGraph::Bind` has checked that the names exist.
    const State& state = graph.states[current.state];
    for (const AnimatorGraph::Transition& transition : graph.fromAnyState) {
        // A condition that goes on holding would restart its state for ever; only a trigger may do that.
        const bool restartsItself = transition.to == state.name && transition.trigger.empty();
        if (!restartsItself && Take(transition))
            return graph.IndexOf(transition.to);
    }
    for (const AnimatorGraph::Transition& transition : state.transitions)
        if (Take(transition))
            return graph.IndexOf(transition.to);
    return !state.next.empty() && current.seconds >= state.seconds ? graph.IndexOf(state.next) : None;
}

bool Animator::Take(const AnimatorGraph::Transition& transition) {
    const bool unconditional = transition.trigger.empty() && transition.parameter.empty();
    // Without any condition a transition waits for the end of the state; with one it may go at
    // once, unless it names an exit time. An exit time of 0.5 in a state of 0.25 seconds opens it
    // at 0.125.
    const float exitTime = transition.exitTime.value_or(unconditional ? 1 : 0);
    if (current.seconds < exitTime * graph.states[current.state].seconds)
        return false;
    if (!transition.parameter.empty() && !transition.Accepts(Parameter(transition.parameter, 0)))
        return false;
    if (transition.trigger.empty())
        return true;
    // The trigger is looked at last and used up only when all else holds, so one that is set
    // before the exit time waits for it.
    if (Parameter(transition.trigger, 0) == 0)
        return false;
    ResetTrigger(transition.trigger);
    return true;
}

/// A node that has just been activated may be drawn before its first step, so it looks past states without length.
void Animator::ShowFirstPose(Playhead start) {
    // In a chain like `Init`, `Show` where `Init` has no length, the nodes end up in the first
    // pose of `Show`. The limit stops a ring of such states.
    for (int visited = 0; visited < MostStatesPerStep; ++visited) {
        const State& state = graph.states[start.state];
        if (!state.keepPose)
            RestoreAllBut(state);
        posedAt.reset();
        Pose(start);
        // Forgotten before the pose so that it is surely written, and afterwards so that the next
        // step writes it again over anything that touched the nodes in between.
        posedAt.reset();
        if (state.seconds > 0 || state.next.empty() || !opening)
            return;
        start = {graph.IndexOf(state.next)};
    }
}

void Animator::RestoreAllBut(const State& state) {
    for (int index = 0; index < Count(channels); ++index) {
        Channel& channel = channels[index];
        // Properties that the new state animates are left for its pose to write. Those not
        // disturbed since their last restore are left alone too, so values that other code gave
        // them survive.
        if (!channel.disturbed || std::ranges::count(state.tracks, index, &AnimatorGraph::Track::channel) > 0)
            continue;
        channel.disturbed = false;
        channel.property.Write(channel.authored);
    }
}

void Animator::Pose(Playhead at) {
    const State& state = graph.states[at.state];
    if (state.tracks.empty())
        return;

    const double period = state.Period();
    // A loop wraps, so 0.6 seconds in a loop of 0.25 shows 0.1; any other state stops at its last
    // moment.
    const auto moment = static_cast<float>(state.loop ? at.seconds - std::floor(at.seconds / period) * period
                                                      : std::min<double>(at.seconds, state.seconds));
    // An empty `posedAt` equals no moment, so a reset forces a write.
    if (std::exchange(posedAt, moment) == moment)
        return;
    for (const AnimatorGraph::Track& track : state.tracks) {
        if (track.channel == None)
            continue;
        channels[track.channel].disturbed = true;
        channels[track.channel].property.Write(track.keys.At(moment));
    }
}

/// Where the animator is as its callers see it, which is ahead of what it has reported.
Animator::Playhead Animator::Upcoming() const {
    if (requested.state != None)
        return requested;
    return opening ? Playhead{0} : current;
}

// The caller decides what an unset name means: 1 for a speed factor, 0 for a condition or a
// trigger.
float Animator::Parameter(std::string_view name, float unset) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? unset : found->second;
}
