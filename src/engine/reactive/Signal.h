#pragma once

// Signals and the reactive values built on them deliver synchronously, in order of subscription, and may be
// re-entered. There is no unsubscribe: a subscription ends with its owner, so to end one early give it a `Lifetime`
// of its own and renew that.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

/// An event that any number of owners listen to. A listener that throws is logged and the others still run.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() = default;

    void Subscribe(Owner owner, Callback<Args...> listener) const {
        // A delivery under way keeps the list that it started with. Otherwise the list grows in place, and sheds the
        // listeners whose owners are gone once it has doubled: pooled objects subscribe anew in every life.
        if (!listeners || listeners.use_count() > 1 || listeners->size() >= shedAt) {
            auto next = std::make_shared<Listeners>();
            if (listeners)
                for (const Listener& existing : *listeners)
                    if (existing.owner.IsAlive())
                        next->push_back(existing);
            shedAt = std::max(MinShedAt, 2 * (next->size() + 1));
            listeners = std::move(next);
        }
        listeners->push_back({std::move(owner), std::move(listener)});
    }

    void Emit(Args... args) const {
        const auto delivering = listeners;
        if (!delivering)
            return;
        for (const Listener& listener : *delivering)
            if (listener.owner.IsAlive())
                Log::Guarded("a listener", [&] { listener.call(args...); });
    }

    /// Drops every listener.
    void Clear() { listeners.reset(); }

private:
    struct Listener {
        Owner owner;
        Callback<Args...> call;
    };
    using Listeners = std::vector<Listener>;
    static constexpr size_t MinShedAt = 8;

    mutable std::shared_ptr<Listeners> listeners;
    mutable size_t shedAt = MinShedAt;
};
