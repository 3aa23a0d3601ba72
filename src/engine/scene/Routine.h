#pragma once

// A routine is a coroutine that spans frames:
//
//     Routine Door::Open() {
//         co_await Wait::Seconds(0.5f);
//         co_await Swing();               // another routine, to its end
//     }
//     StartRoutine(Open());
//
// It runs to its first wait inside the call that starts it, and is dropped where it waits once its owner has died.
// Take parameters by value: references do not outlive the first wait.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// What a routine can wait for. Every wait but the frame's end lasts until the next frame at least.
class Wait {
public:
    static Wait NextFrame() { return Wait(Kind::Seconds, 0); }
    /// Game time.
    static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
    static Wait RealSeconds(float seconds) { return Wait(Kind::RealSeconds, seconds); }
    /// After this frame's layout.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame, 0); }
    /// Asks once a frame. It does not wait at all when the condition holds already.
    static Wait Until(std::function<bool()> condition) {
        Wait wait = NextFrame();
        wait.condition = std::move(condition);
        return wait;
    }

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    friend class Scheduler;
    enum class Kind { Seconds, RealSeconds, EndOfFrame };

    Wait(Kind waitKind, float duration) : kind(waitKind), seconds(duration) {}

    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

/// The return type of a routine. Nothing of it runs until it is started or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) const noexcept {
                return finished.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure)
            std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

/// Runs `routine` for as long as `owner` lives. To be able to stop it, give it a `Lifetime` and renew that.
void StartRoutine(Owner owner, Routine routine);
/// Runs `action` after `seconds` of game time, unless `owner` has died.
void After(Owner owner, float seconds, Callback<> action);
