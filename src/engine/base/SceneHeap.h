#pragma once

// Nodes, components and their lives are many and small, and a step over a crowd reads a few of them for each walker.
// They come from this heap rather than from the general one: from large blocks that the system may back with huge
// pages, handed out in the order they are asked for, so that what one walker is made of lies together on few pages.
// A freed piece is kept for the next of its size; the blocks are never given back.

#include <cstddef>
#include <memory>
#include <new>

namespace SceneHeap {

// The sanitizers watch the general heap for use after free and overruns; under them every piece comes from there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
constexpr bool Pooled = !__has_feature(address_sanitizer);
#else
constexpr bool Pooled = true;
#endif

/// Pieces up to this size come from the blocks; larger ones from the general heap.
constexpr std::size_t LargestPiece = 1024;

/// At least `size` bytes, aligned as `new` aligns. Never null: it throws `std::bad_alloc` as `new` does.
void* Allocate(std::size_t size);
/// `size` is the one it was allocated with.
void Free(void* pointer, std::size_t size) noexcept;

/// The bytes of the pieces that are out, rounded as the blocks round them; those from the general heap are not counted.
std::size_t BytesInUse();

/// For `std::allocate_shared`.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) {}
    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* pointer, std::size_t count) noexcept { Free(pointer, count * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const {
        return true;
    }
};

} // namespace SceneHeap
