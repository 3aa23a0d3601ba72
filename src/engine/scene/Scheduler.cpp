/*
 * Runs components' hooks phase by phase and resumes waiting routines, against a game time that
 * advances once a frame and a real time read on demand. A component waits for its start hook
 * first, then holds a slot in the list of each phase that it wants; `phaseSlot` and the lists must
 * always agree. A routine runs inside `Resume` until a `Wait` calls `Suspend`, which records in
 * the running task when and where to go on. The free functions at the end reach the current
 * engine's scheduler.
 */
#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/machine/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace {

Scheduler& Current() {
    return Engine::Current().GetScheduler();
}

} // namespace

Scheduler::Scheduler(const Clock& machineClock) : clock(machineClock), clockAtStart(machineClock.Seconds()) {}

double Scheduler::RealTime() const {
    return clock.Seconds() - clockAtStart;
}

// The scale is read only here, so a change in mid-frame leaves this frame's times alone. At scale
// 0.5, a frame of 0.02 s adds 0.01 to game time.
void Scheduler::BeginFrame(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    delta = seconds * timeScale;
    gameTime += delta;
}

Scheduler::~Scheduler() {
    for (const PhaseList& list : phases)
        for (const Listed& entry : list.listed)
            if (entry.component)
                entry.component->scheduler = nullptr;
}

void Scheduler::Enlist(Component& component) {
    if (!component.started) {
        awaitingStart.emplace_back(&component);
        return;
    }
    component.scheduler = this;
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (!component.wantsPhase[phase])
            continue;
        std::vector<Listed>& listed = phases[phase].listed;
        if (const int slot = component.phaseSlot[phase]; slot >= 0) {
            // It stopped and runs again before the pass that would have removed it, so it takes
            // back its old place instead of being listed twice.
            listed[slot].running = true;
            continue;
        }
        component.phaseSlot[phase] = Count(listed);
        listed.push_back({&component, component.resting, true});
    }
}

void Scheduler::Stopped(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        if (const int slot = component.phaseSlot[phase]; slot >= 0) {
            phases[phase].listed[slot].running = false;
            phases[phase].stopped.emplace_back(&component);
        }
    }
}

void Scheduler::Left(Component& component, Component::Phase phase) {
    if (component.phaseSlot[phase] >= 0)
        Leave(phases[phase], component, phase);
}

void Scheduler::Rested(const Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
        if (const int slot = component.phaseSlot[phase]; slot >= 0)
            phases[phase].listed[slot].resting = component.resting;
}

void Scheduler::Delist(Component& component) {
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
        if (component.phaseSlot[phase] >= 0)
            Leave(phases[phase], component, static_cast<Component::Phase>(phase));
}

void Scheduler::Leave(PhaseList& list, Component& component, Component::Phase phase) {
    // The entry is emptied, not erased: the slots of later components stay valid, and so does the
    // index of a pass under way.
    list.listed[std::exchange(component.phaseSlot[phase], -1)] = {};
    ++list.holes;
}

void Scheduler::RunStartHooks() {
    // A start hook may activate more components; they start in the same pass.
    while (!awaitingStart.empty()) {
        for (const Ref<Component>& component : std::exchange(awaitingStart, {})) {
            // One that has stopped meanwhile stays unstarted and can be enlisted again. One that
            // was queued twice is skipped the second time, as `started` is then set.
            if (!component || !component->running || std::exchange(component->started, true))
                continue;
            Enlist(*component);
            component->RunHook(&Component::OnStart);
        }
    }
}

void Scheduler::RunPhase(Component::Phase phase, void (Component::*hook)()) {
    // A hook may append to this list and move its storage, so the loop goes by index and copies
    // each entry.
    PhaseList& list = phases[phase];
    // Those that join during the pass wait for the next frame.
    for (size_t i = 0, count = list.listed.size(); i < count; ++i)
        if (const Listed entry = list.listed[i]; entry.component && entry.running && !entry.resting)
            entry.component->RunHook(hook);

    for (const Ref<Component>& component : std::exchange(list.stopped, {}))
        if (component && !component->running && component->phaseSlot[phase] >= 0)
            Leave(list, *component, phase);
    // With 5 entries, 2 holes are left alone and 3 are closed, which spares most passes the cost
    // of renumbering.
    if (list.holes > Count(list.listed) / 2)
        Compact(list, phase);
}

/// Closes the holes, keeping the order.
void Scheduler::Compact(PhaseList& list, Component::Phase phase) {
    int kept = 0;
    for (const Listed& entry : list.listed) {
        if (!entry.component)
            continue;
        entry.component->phaseSlot[phase] = kept;
        // `kept` never overtakes the entry being read, so moving in place loses nothing. From A,
        // hole, B, B goes from slot 2 to slot 1.
        list.listed[kept++] = entry;
    }
    list.listed.resize(kept);
    list.holes = 0;
}

void Scheduler::DestroyCondemned() {
    // Destroying a node may condemn others. They join the emptied member, not the list being
    // walked, and the outer loop takes them next.
    while (!condemned.empty())
        for (const Ref<Node>& node : std::exchange(condemned, {}))
            if (node)
                node->DestroyNow();
}

void Scheduler::Start(Routine routine, Owner owner, const Ref<Node>& host) {
    // Read before the move below, which leaves `routine` without its frame.
    const std::coroutine_handle<> start = routine.frame;
    Owner hostActive = host ? host->WhileActive() : owner;
    // Tasks are allocated one by one because the routine may start others while it runs: `tasks`
    // may then grow, but this reference must hold.
    Task& task =
        *tasks.emplace_back(new Task{std::move(routine), std::move(owner), std::move(hostActive), host, start});
    if (task.IsLive())
        Resume(task);
}

void Scheduler::Suspend(Wait wait, std::coroutine_handle<> waiting) {
    Task& task = *Maybe(runningTask);
    // This is the innermost routine that waits, which may be one that the task's own routine
    // awaits.
    task.resumeAt = waiting;
    task.suspendedInFrame = frame;
    // A wait of 0.5 s begun at game time 10 is due at 10.5. One for the next frame is due at once,
    // and `suspendedInFrame` holds it back.
    task.dueAt = (wait.kind == Wait::Kind::RealSeconds ? RealTime() : gameTime) + wait.seconds;
    task.wait = std::move(wait);
}

bool Scheduler::HasRoutineDue() const {
    return std::ranges::any_of(tasks, [this](const std::unique_ptr<Task>& task) {
        const Wait& wait = task->wait;
        // Conditions are left out, since nothing tells whether they hold without calling them.
        return task->IsLive() && !wait.condition && wait.kind != Wait::Kind::EndOfFrame &&
               (wait.kind == Wait::Kind::RealSeconds ? RealTime() : gameTime) >= task->dueAt;
    });
}

Routine Scheduler::Delayed(float seconds, Callback<> action) {
    co_await Wait::Seconds(seconds);
    action();
}

void Scheduler::ResumeDue(bool endOfFrame) {
    // Routines started during the pass have already run to their first wait, so they are not
    // visited until the next pass.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (!task.IsLive())
            continue;
        try {
            if (IsDue(task, endOfFrame))
                Resume(task);
        } catch (const std::exception& fault) {
            Log::Error("{}: a routine's condition: {}", task.host ? task.host->Path() : "", fault.what());
            // A task without a living owner is no longer live, so the sweep below drops it and its
            // condition is not asked again.
            task.owner = {};
        }
    }
    std::erase_if(tasks, [](const std::unique_ptr<Task>& task) { return !task->IsLive(); });
}

bool Scheduler::IsDue(const Task& task, bool endOfFrame) const {
    // Each kind of pass resumes only its own waits. An end-of-frame wait skips the frame check
    // below, so it can end in the frame that began it.
    if (endOfFrame || task.wait.kind == Wait::Kind::EndOfFrame)
        return endOfFrame && task.wait.kind == Wait::Kind::EndOfFrame;
    if (task.suspendedInFrame == frame)
        return false;
    if (task.wait.condition)
        return task.wait.condition();
    return (task.wait.kind == Wait::Kind::RealSeconds ? RealTime() : gameTime) >= task.dueAt;
}

void Scheduler::Resume(Task& task) {
    // A routine may start another, which resumes inside this call. Restoring the outer task makes
    // the outer routine's next wait land in its own task.
    Task* const outer = std::exchange(runningTask, &task);
    task.resumeAt.resume();
    runningTask = outer;
    // The promise has kept any exception that left the routine; `await_resume` rethrows it here,
    // inside the guard.
    if (task.routine.frame.done())
        Log::Guarded([&] { return task.host ? task.host->Path() : "a routine"; }, [&] { task.routine.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Current().Suspend(std::move(*this), waiting);
}

void StartRoutine(Owner owner, Routine routine) {
    Current().Start(std::move(routine), std::move(owner), nullptr);
}

void After(Owner owner, float seconds, Callback<> action) {
    StartRoutine(std::move(owner), Scheduler::Delayed(seconds, std::move(action)));
}

namespace Time {

float Delta() {
    return Current().delta;
}

float UnscaledDelta() {
    return Current().unscaledDelta;
}

double Game() {
    return Current().gameTime;
}

double Real() {
    return Current().RealTime();
}

long Frame() {
    return Current().frame;
}

float Scale() {
    return Current().timeScale;
}

void SetScale(float scale) {
    Current().timeScale = scale;
}

} // namespace Time
