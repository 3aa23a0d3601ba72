#pragma once

// An animator plays one of its named states, each a set of keyframed tracks over the nodes below it:
//
//     <Animator>                                            the first state is the default
//       <State name="Init" next="Show"/>
//       <State name="Show" seconds="0.25" next="Idle">
//         <Track target="panel" property="scale" keys="0: 0.6 | 0.25: 1" ease="OutBack"/>
//         <Event at="0.1" action="PlaySound" argument="popup"/>
//       </State>
//       <State name="Idle" loop="true"><Transition trigger="Hide" to="Hide"/></State>
//     </Animator>
//
// Skeletal art is a tree of sprites under an animator; a `<Skin>` names the sprites that its nodes wear.

#include "engine/base/Lifetime.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/AnimatorGraph.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

class Animator : public Component {
public:
    static constexpr bool AttachesToParent = true;

    Animator();

    /// These report from the animator's own step, never from inside `Play`. After `Play` the old state reports its
    /// exit and no more updates. Deactivation reports nothing, and reactivation restarts the default state.
    Signal<const std::string&> OnStateEnter;
    /// The state and its normalised time, which keeps rising past 1.
    Signal<const std::string&, float> OnStateUpdate;
    Signal<const std::string&> OnStateExit;

    float speed = 1;

    /// Starts the state over, in its pose at once; on an inactive node, at the next activation. An unknown name is a
    /// logged error.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    const std::string& CurrentState() const;
    float NormalizedTime() const;
    /// Part-way through a state that ends, as a popup or a bubble is while it comes in or goes.
    bool IsPassing() const;
    float Duration(std::string_view state) const;

    /// A trigger stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    /// A state may name a float parameter as its speed.
    void SetFloat(std::string_view name, float value);

    bool HasSkin(std::string_view name) const;
    void SetSkin(std::string_view name);

    void Check() const override;

private:
    using State = AnimatorGraph::State;
    static constexpr int None = AnimatorGraph::None;

    /// A property that some state animates, and the value it has in the others.
    struct Channel {
        AnimatedProperty property;
        AnimatedProperty::Value authored;
        bool disturbed = false;
    };

    /// A state, and the seconds spent in it.
    struct Playhead {
        int state = None;
        double seconds = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    void Connect(AnimatorGraph::Track& track);
    void Open();
    void EnterRequested();
    void Enter(Playhead start);
    void SendEvents();
    int ChooseNextState();
    bool Take(const AnimatorGraph::Transition& transition);
    void ShowFirstPose(Playhead start);
    void RestoreAllBut(const State& state);
    void Pose(Playhead at);
    Playhead Upcoming() const;
    float Parameter(std::string_view name, float unset) const;

    AnimatorGraph graph;
    /// Runs whatever the time scale.
    bool unscaled = false;
    std::vector<Channel> channels;
    std::map<std::string, float, std::less<>> parameters;

    /// The state whose entry was reported last.
    Playhead current;
    /// The state to go to at the next step.
    Playhead requested;
    /// The default state's entry is still to be reported.
    bool opening = true;
    /// The events of the current state that are behind it, counted through its loops.
    long eventsPassed = 0;
    /// The moment of the clip that the nodes show, so that a finished clip is not applied again.
    std::optional<float> posedAt;
    /// Ends when the animator stops running, which any listener may bring about.
    Lifetime run;
};
