#pragma once

// Whatever calls back later takes an `Owner` and is dropped once that owner's life has ended. A life is a
// `Lifetime`: every node and component has one, and a class may keep more as members to end a group of
// subscriptions, tweens or routines at a moment of its choosing.

#include "engine/base/SceneHeap.h"

#include <concepts>
#include <memory>

/// One span of life. It ends when it is destroyed or renewed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    /// Drops everything that was given this lifetime so far; work started from now on belongs to a new span.
    void Renew() {
        End();
        alive.reset();
    }

private:
    friend class Owner;

    void End() {
        if (alive)
            *alive = false;
    }

    /// Made on first use: most lifetimes are never asked for.
    mutable std::shared_ptr<bool> alive;
};

/// Tells whether one span of a `Lifetime` still lasts. An empty owner is dead.
class Owner {
public:
    Owner() = default;
    Owner(const Lifetime& lifetime) {
        if (!lifetime.alive)
            lifetime.alive = std::allocate_shared<bool>(SceneHeap::Allocator<bool>(), true);
        alive = lifetime.alive;
    }
    /// Lets anything with a `Life()` pass `this`.
    template <class T>
        requires requires(const T& object) { object.Life(); }
    Owner(const T* object) : Owner(object ? Owner(object->Life()) : Owner()) {}

    /// For a callback that captures nothing that can die.
    static Owner Forever() {
        Owner owner;
        owner.alive = std::allocate_shared<bool>(SceneHeap::Allocator<bool>(), true);
        return owner;
    }

    bool IsAlive() const { return alive && *alive; }

private:
    std::shared_ptr<const bool> alive;
};

/// Base of plain objects (systems, models) that pass `this` as an owner and can be held by `Ref`.
class Mortal {
public:
    const Lifetime& Life() const { return life; }

    // Nodes and components, and everything else that can be held by `Ref`, lie together.
    static void* operator new(std::size_t size) { return SceneHeap::Allocate(size); }
    static void operator delete(void* pointer, std::size_t size) noexcept { SceneHeap::Free(pointer, size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* pointer, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(pointer, size, alignment);
    }

protected:
    Mortal() = default;
    ~Mortal() = default;

    /// Ends the life ahead of destruction, so that nothing reaches a half-destroyed object.
    void EndLife() { life.Renew(); }

private:
    Lifetime life;
};
