/*
 * Takes a component through creation, enabling and disabling, and keeps the table of component
 * types by name. Its node calls Create and then SyncRunning when activity changes, while
 * SetEnabled needs only SyncRunning. That method compares the wanted state with `running`, informs
 * the scheduler and then runs the matching hook.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"

#include <map>

namespace {

std::map<std::string_view, ComponentType>& Registry() {
    // Built on first use, because types register from static initialisers in other source files,
    // whose order is not fixed.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

} // namespace

Component::~Component() {
    if (scheduler)
        scheduler->Delist(*this);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before the component is attached only the flag is kept; Node::Attach acts on it later.
    if (node)
        SyncRunning();
}

void Component::StartRoutine(Routine routine) const {
    StartRoutine(this, std::move(routine));
}

void Component::StartRoutine(Owner owner, Routine routine) const {
    Engine::Current().GetScheduler().Start(std::move(routine), std::move(owner), node);
}

void Component::After(float seconds, Callback<> action) const {
    StartRoutine(Scheduler::Delayed(seconds, std::move(action)));
}

Component::Declared Component::DeclareAction(std::string_view name, Callback<const std::string&> action) {
    actions.push_back({name, std::move(action)});
    return {};
}

void Component::SetResting(bool value) {
    // Only a real change is reported, so setting the same value twice costs nothing.
    if (std::exchange(resting, value) != value && scheduler)
        scheduler->Rested(*this);
}

void Component::LeavePhase(Phase phase) {
    wantsPhase[phase] = false;
    if (scheduler)
        scheduler->Left(*this, phase);
}

void Component::RunHook(void (Component::*hook)()) {
    Log::Guarded([this] { return node->Path(); }, [&] { (this->*hook)(); });
}

void Component::Create() {
    if (created || !node->IsActive())
        return;
    // Set before the hook runs, so that a hook which switches its node off and on does not create
    // the component twice.
    created = true;
    RunHook(&Component::OnCreate);
}

void Component::SyncRunning() {
    const bool wanted = created && enabled && node->IsActive();
    if (wanted == running)
        return;
    // Also set before the hook: if OnEnable calls SetEnabled(false), the nested call sees a
    // running component and runs OnDisable at once.
    running = wanted;
    if (running)
        Engine::Current().GetScheduler().Enlist(*this);
    else if (scheduler)
        scheduler->Stopped(*this);
    RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

Maybe<const ComponentType> ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

std::vector<ComponentType> ComponentType::All() {
    std::vector<ComponentType> types;
    for (const auto& [name, type] : Registry())
        types.push_back(type);
    return types;
}

bool ComponentType::Register(ComponentType type) {
    // A name that is already taken keeps its first type, and the result is false.
    return Registry().emplace(type.name, type).second;
}
