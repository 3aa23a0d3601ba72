#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/reactive/Signal.h"

/// A value that tells its subscribers when it changes. Setting an equal value tells nobody.
template <class T>
class Reactive {
public:
    Reactive() = default;
    explicit Reactive(T initial) : value(std::move(initial)) {}

    const T& Get() const { return value; }

    void Set(T next) {
        if (next == value)
            return;
        value = next;
        changed.Emit(next);
    }

    void Add(const T& amount) { Set(value + amount); }

    /// Delivers the current value at once, then every change.
    void Subscribe(const Owner& owner, const Callback<const T&>& listener) const {
        changed.Subscribe(owner, listener);
        if (owner.IsAlive())
            listener(T(value));
    }

    /// Delivers changes only.
    void OnChange(Owner owner, Callback<const T&> listener) const {
        changed.Subscribe(std::move(owner), std::move(listener));
    }

    /// Runs `action` once: now if `holds(value)`, or else at the first change that makes it so.
    template <class Predicate>
    void When(const Owner& owner, Predicate holds, Callback<> action) const {
        Subscribe(owner, [holds, action](const T& current) mutable {
            if (action && holds(current))
                action.RunOnce();
        });
    }

private:
    T value{};
    Signal<const T&> changed;
};
