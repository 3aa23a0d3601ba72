#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Scheduler;

/// Behaviour attached to a node. Its hooks run in this order:
///
///   OnCreate    once, inside the node's first activation (template fields are bound before that)
///   OnEnable    each time it becomes active and enabled
///   OnStart     once, before its first update
///   Update, Animate, LateUpdate    every frame while active and enabled
///   OnDisable   each time it stops being so
///   OnDestroy   once, if it was ever created
///
/// When a subtree is activated, all of it is created, children before parents, and then all of it is enabled, again
/// children first: a hook finds the pieces below it ready. A hook that throws is logged and the frame goes on.
class Graphic;

class Component : public Mortal, public TemplateFields {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// A class that sets this is written in a template as a child element that adds it to the parent's node.
    static constexpr bool AttachesToParent = false;
    /// A class that sets this makes `auto` the size of its node where a template gives none.
    static constexpr bool SizesToContent = false;

    Node& GetNode() const { return *node; }

    // The node's most used operations, so that `label->SetActive(false)` reads as it is meant.
    void SetActive(bool value) const { node->SetActive(value); }
    bool IsActive() const { return node->IsActive(); }
    bool IsActiveSelf() const { return node->IsActiveSelf(); }
    /// Its node is to be destroyed at the end of the frame. The component keeps this itself, so that a hook can ask
    /// without reading the node.
    bool IsCondemned() const { return condemned; }
    Vec2 Position() const { return node->Position(); }
    void SetPosition(Vec2 position) const { node->SetPosition(position); }
    template <class T>
    Ref<T> GetComponent() const {
        return node->GetComponent<T>();
    }

    /// A component that is not enabled gets no per-frame hooks and is not drawn; its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Active and enabled.
    bool IsRunning() const { return running; }

    /// An owner that dies when the node is next deactivated: one showing of a screen, one life of a pooled object.
    Owner WhileActive() const { return node->WhileActive(); }
    /// Runs until the node is deactivated. On an inactive node nothing starts.
    void StartRoutine(Routine routine) const;
    /// The same, and it also ends with `owner`.
    void StartRoutine(Owner owner, Routine routine) const;
    /// Runs `action` after `seconds` of game time, unless the node is deactivated first.
    void After(float seconds, Callback<> action) const;

    /// The component as what is drawn, or null. Drawing and taps ask every component of the tree each frame, which a
    /// cast would make costly.
    virtual const Graphic* AsGraphic() const { return nullptr; }

    /// Throws a `ContentError` for a mistake in its template that binding the fields does not show. `check-content`
    /// calls it on a bound instance that has never been active.
    virtual void Check() const {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    Declared DeclareAction(std::string_view name, Callback<const std::string&> action);

    /// A component that has nothing to do for a while rests: its per-frame hooks are skipped until it stops resting,
    /// and then run in their usual order. It rests on while it is inactive.
    void SetResting(bool value);

private:
    friend class Node;
    friend class Scheduler;

    using Mortal::EndLife;

    enum Phase { UpdatePhase, AnimatePhase, LatePhase, PhaseCount };

    // Most components override none of these. The default takes the component off that phase's list, so an idle
    // widget costs nothing per frame; they are private so that no override calls one by mistake.
    virtual void Update() { LeavePhase(UpdatePhase); }
    /// After routines and tweens: for animators and particles.
    virtual void Animate() { LeavePhase(AnimatePhase); }
    virtual void LateUpdate() { LeavePhase(LatePhase); }
    void LeavePhase(Phase phase);

    void RunHook(void (Component::*hook)());
    void Create();
    /// Runs `OnEnable` or `OnDisable` when the flags call for it.
    void SyncRunning();

    struct NamedAction {
        std::string_view name;
        Callback<const std::string&> run;
    };

    Node* node = nullptr;
    std::vector<NamedAction> actions;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool resting = false;
    bool condemned = false;
    bool wantsPhase[PhaseCount] = {true, true, true};
    /// Its place in each phase's list, or -1, and the scheduler of those lists.
    int phaseSlot[PhaseCount] = {-1, -1, -1};
    Scheduler* scheduler = nullptr;
};

/// Lets a template call a method by name, from an animation event, a tween or a button (see `Node::Send`). The
/// method takes nothing, or one `const std::string&`.
#define TEMPLATE_ACTION(Method)                                                                                        \
    [[maybe_unused, no_unique_address]] Declared Method##Action =                                                      \
        DeclareAction(#Method, [self = this](const auto& argument) {                                                   \
            [](auto* target, const std::string& text) {                                                                \
                if constexpr (requires { target->Method(text); })                                                      \
                    target->Method(text);                                                                              \
                else                                                                                                   \
                    target->Method();                                                                                  \
            }(self, argument);                                                                                         \
        });

/// A kind of component that templates can name.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*make)();
    bool attachesToParent;
    bool sizesToContent;

    static Maybe<const ComponentType> Find(std::string_view name);
    static std::vector<ComponentType> All();
    static bool Register(ComponentType type);
};

/// Lets a layer above learn of each kind of component that it cares about as the kind registers, by specialising this
/// for those kinds. The specialisation goes beside what the kinds share, so that it is seen wherever one registers.
template <class T>
struct ComponentRegistration {
    static void Note(std::string_view /*name*/) {}
};

/// Goes into the class's `.cpp`, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool registered##Class =                                                             \
        (::ComponentRegistration<Class>::Note(#Class),                                                                 \
         ComponentType::Register({#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); },    \
                                  Class::AttachesToParent, Class::SizesToContent}));
