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

#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

class Animator : public Component {
public:
    static constexpr bool AttachesToParent = true;

    /// These report from the animator's own step, never from inside `Play`. After `Play` the old state reports its
    /// exit and no more updates. Deactivation reports nothing, and reactivation restarts the default state.
    Signal<const std::string&> OnStateEnter;
    /// The state and its normalised time, which keeps rising past 1.
    Signal<const std::string&, float> OnStateUpdate;
    Signal<const std::string&> OnStateExit;

    float speed = 1;

    /// Starts the state over. An unknown name is a logged error.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    const std::string& CurrentState() const;
    float NormalizedTime() const;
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
};
