#pragma once

#include "engine/base/Lifetime.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

/// A stored function that is safe to call when unset, and that may replace or clear itself while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
    Callback(F body) : function(std::make_shared<std::function<void(Args...)>>(std::move(body))) {}
    /// Does nothing once `owner` has died: the form for handing `this` to something that may outlive it.
    Callback(Owner owner, Callback body)
        : Callback([owner = std::move(owner), body = std::move(body)](Args... args) {
              if (owner.IsAlive())
                  body(args...);
          }) {}

    void operator()(Args... args) const {
        if (const auto running = function)
            (*running)(args...);
    }

    /// Clears the callback and then runs it, so it fires once however it is re-entered.
    void RunOnce(Args... args) { std::exchange(*this, nullptr)(args...); }

    /// Runs `next` after whatever is set already.
    Callback& operator+=(Callback next) {
        if (!function)
            return *this = std::move(next);
        return *this = [first = *this, next = std::move(next)](Args... args) {
            first(args...);
            next(args...);
        };
    }

    explicit operator bool() const { return function != nullptr; }

private:
    std::shared_ptr<const std::function<void(Args...)>> function;
};
