#pragma once

// Three checked pointers. Each tests false when it has nothing and throws `NullReference` when dereferenced then,
// so a slip ends one callback instead of the run.

#include "engine/base/Lifetime.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// `where` is the signature of the dereferencing operator, which names the missing type.
[[noreturn]] void ThrowNullReference(const char* where);

/// A handle to a node, a component or any `Mortal` that someone else owns. It is false once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target), life(target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : object(other.Get()), life(other) {}
    /// For an interface: `target` is valid for as long as `owner` lives.
    Ref(T* target, Owner owner) : object(target), life(std::move(owner)) {}

    T* Get() const { return life.IsAlive() ? object : nullptr; }
    T* operator->() const {
        if (!life.IsAlive())
            ThrowNullReference(__PRETTY_FUNCTION__);
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life.IsAlive(); }
    /// Tells a handle whose object is gone from one that never had any.
    bool WasSet() const { return object != nullptr; }
    operator Owner() const { return life; }

    /// The same object as a `U`, or nothing when it is not one.
    template <class U>
    Ref<U> As() const {
        U* const cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, life) : Ref<U>();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    Owner life;
};

/// The result of a lookup in something that outlives the caller, such as a table row.
template <class T>
class Maybe {
public:
    Maybe() = default;
    Maybe(T* target) : object(target) {}

    T* Get() const { return object; }
    T* operator->() const {
        if (!object)
            ThrowNullReference(__PRETTY_FUNCTION__);
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return object != nullptr; }
    bool operator==(const Maybe&) const = default;

private:
    T* object = nullptr;
};

/// A `std::shared_ptr` that throws where that would crash. The player's records are held this way.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(std::shared_ptr<U> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T* operator->() const {
        if (!this->get())
            ThrowNullReference(__PRETTY_FUNCTION__);
        return this->get();
    }
    T& operator*() const { return *operator->(); }
};
