#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

class Clock;

/// Keeps the frame's time and calls what is due in each of its phases. The engine drives it.
class Scheduler {
public:
    explicit Scheduler(const Clock& machineClock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void BeginFrame(float seconds);
    void RunStartHooks();
    void RunUpdates() { RunPhase(Component::UpdatePhase, &Component::Update); }
    void RunRoutines() { ResumeDue(false); }
    void RunAnimation() { RunPhase(Component::AnimatePhase, &Component::Animate); }
    void RunLateUpdates() { RunPhase(Component::LatePhase, &Component::LateUpdate); }
    void RunEndOfFrameRoutines() { ResumeDue(true); }
    void DestroyCondemned();

    // What a component tells of itself: it starts running, stops, starts or stops resting, has no hook for a phase,
    // and is destroyed.
    void Enlist(Component& component);
    void Stopped(Component& component);
    void Rested(const Component& component);
    void Left(Component& component, Component::Phase phase);
    void Delist(Component& component);
    void Condemn(Ref<Node> node) { condemned.push_back(std::move(node)); }

    /// With a `host`, the routine also ends when that node is deactivated.
    void Start(Routine routine, Owner owner, const Ref<Node>& host);
    void Suspend(Wait wait, std::coroutine_handle<> waiting);
    void DropRoutines() { tasks.clear(); }
    /// A routine's wait is over already, and it resumes in the next frame however soon that comes.
    bool HasRoutineDue() const;
    static Routine Delayed(float seconds, Callback<> action);

    double RealTime() const;

    long frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    double gameTime = 0;

private:
    /// A started routine and what it waits for.
    struct Task {
        Routine routine;
        Owner owner;
        Owner hostActive;
        Ref<Node> host;
        std::coroutine_handle<> resumeAt;
        Wait wait = Wait::NextFrame();
        long suspendedInFrame = 0;
        double dueAt = 0;

        bool IsLive() const { return owner.IsAlive() && hostActive.IsAlive() && !routine.frame.done(); }
    };

    /// A component in a phase's order. The flags are the component's own, kept here so that a pass visits only the
    /// hooks that it calls.
    struct Listed {
        Component* component = nullptr;
        bool resting = false;
        bool running = false;
    };
    struct PhaseList {
        /// Those that leave make holes, so that the others keep their places until the list is compacted.
        std::vector<Listed> listed;
        int holes = 0;
        /// Those that stopped running since the last pass. They leave at its end unless they run again by then.
        std::vector<Ref<Component>> stopped;
    };

    void RunPhase(Component::Phase phase, void (Component::*hook)());
    void Leave(PhaseList& list, Component& component, Component::Phase phase);
    void Compact(PhaseList& list, Component::Phase phase);
    void ResumeDue(bool endOfFrame);
    bool IsDue(const Task& task, bool endOfFrame) const;
    void Resume(Task& task);

    const Clock& clock;
    double clockAtStart;

    std::vector<Ref<Component>> awaitingStart;
    PhaseList phases[Component::PhaseCount];
    std::vector<std::unique_ptr<Task>> tasks;
    Task* runningTask = nullptr;
    std::vector<Ref<Node>> condemned;
};
