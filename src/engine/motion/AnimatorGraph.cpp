/*
 * Reads an animator's states, transitions and skins from its template and prepares them for
 * playing: events are put in order, lengths are derived and the names of target states are
 * checked. The fields are bound in a deliberate order, because later ones build on earlier ones.
 */
#include "engine/motion/AnimatorGraph.h"

#include "engine/base/ContentError.h"
#include "engine/scene/Fields.h"

bool ParseValue(std::string_view text, AnimatorGraph::Operand& operand) {
    if (text != "true" && text != "false")
        return ParseValue(text, operand.number);
    operand.number = text == "true" ? 1 : 0;
    return true;
}

AnimatorGraph::Track::Track() {
    DeclareFields([this](FieldBinder& binder) {
        // The keys come last, since reading them needs the property and the default ease.
        binder.BindAll("target, optional, property, ease, keys", target, optional, keys.property, keys.ease, keys);
        if (keys.keys.empty())
            throw ContentError("a track has no keys");
    });
}

AnimatorGraph::State::State() {
    DeclareFields([this](FieldBinder& binder) {
        binder.BindAll("Track, Event, Transition", tracks, events, transitions);
        // An insertion sort: each event is rotated into place among those before it, and events at
        // the same time keep their template order. `Animator` searches and counts events by this
        // order.
        for (auto event = events.begin(); event != events.end(); ++event)
            std::rotate(std::ranges::upper_bound(events.begin(), event, event->at, {}, &Event::at), event, event + 1);
        // The length defaults to the latest key or event: keys up to 0.25 and an event at 0.4 give
        // 0.4. A track without keys has already thrown, so `back` is valid.
        for (const Track& track : tracks)
            seconds = std::max(seconds, track.keys.keys.back().seconds);
        if (!events.empty())
            seconds = std::max(seconds, events.back().at);
        // Bound after the length is derived, so that a `seconds` in the template has the last
        // word, even when it is shorter.
        binder.BindAll("name, seconds, loop, next, speed, speedParameter, keepPose", name, seconds, loop, next, speed,
                       speedParameter, keepPose);
    });
}

AnimatorGraph::Skin::Skin() {
    DeclareFields([this](FieldBinder& binder) { binder.BindAll("name, Wear", name, wears); });
}

bool AnimatorGraph::Transition::Accepts(float value) const {
    // Without a comparison the parameter is a plain flag. Several comparisons must all hold: above
    // 1 and below 3 takes 2 but not 3.
    if (!equals && !differs && !above && !below)
        return value != 0;
    return (!equals || value == equals->number) && (!differs || value != differs->number) &&
           (!above || value > above->number) && (!below || value < below->number);
}

void AnimatorGraph::Bind(FieldBinder& binder) {
    binder.BindAll("State, Transition, Skin", states, fromAnyState, skins);

    // Checked once here, so the animator can use the looked-up index of such a name without
    // testing it.
    const auto require = [this](const std::string& name) {
        if (IndexOf(name) == None)
            throw ContentError("an animator leads to the state \"" + name + "\", which it does not have");
    };
    for (const Transition& transition : fromAnyState)
        require(transition.to);
    for (const State& state : states) {
        if (!state.next.empty())
            require(state.next);
        for (const Transition& transition : state.transitions)
            require(transition.to);
    }
}

// Of two states with the same name, the first is found.
int AnimatorGraph::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? None : static_cast<int>(found - states.begin());
}
