#include "engine/base/SceneHeap.h"

#include <array>
#include <cstdint>
#include <mutex>

#include <sys/mman.h>

namespace SceneHeap {
namespace {

constexpr std::size_t Grain = alignof(std::max_align_t);
constexpr std::size_t Sizes = LargestPiece / Grain;
/// The size of a huge page, and the alignment the system needs to back a block with them.
constexpr std::size_t BlockBytes = std::size_t{2} << 20;

struct FreePiece {
    FreePiece* next;
};

class Heap {
public:
    void* Take(std::size_t size) {
        const std::size_t kind = KindOf(size);
        const std::size_t bytes = (kind + 1) * Grain;
        const std::lock_guard lock(mutex);
        inUse += bytes;
        if (FreePiece* const piece = freed[kind]) {
            freed[kind] = piece->next;
            return piece;
        }
        if (static_cast<std::size_t>(end - next) < bytes)
            NewBlock();
        void* const piece = next;
        next += bytes;
        return piece;
    }

    void Give(void* pointer, std::size_t size) {
        const std::size_t kind = KindOf(size);
        const std::lock_guard lock(mutex);
        inUse -= (kind + 1) * Grain;
        freed[kind] = new (pointer) FreePiece{freed[kind]};
    }

    std::size_t InUse() {
        const std::lock_guard lock(mutex);
        return inUse;
    }

private:
    static std::size_t KindOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Grain; }

    /// The rest of the current block is left unused: no piece is more than a two-thousandth of it.
    void NewBlock() {
        // Twice the size, so that an aligned block lies within; the rest is given back.
        const std::size_t reserved = 2 * BlockBytes;
        void* const mapped = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + BlockBytes - 1) & ~(BlockBytes - 1);
        if (aligned > start)
            munmap(mapped, aligned - start);
        if (const std::uintptr_t tail = start + reserved - (aligned + BlockBytes))
            munmap(reinterpret_cast<void*>(aligned + BlockBytes), tail);
        // Only advice: without huge pages the block still serves. The first block holds what a start makes, about a
        // quarter of it by the first screen, which a huge page would make take all of it at once; a crowd's pieces
        // come in the blocks after it.
        if (++blocks > 1)
            madvise(reinterpret_cast<void*>(aligned), BlockBytes, MADV_HUGEPAGE);
        next = reinterpret_cast<std::byte*>(aligned);
        end = next + BlockBytes;
    }

    std::mutex mutex;
    std::array<FreePiece*, Sizes> freed{};
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    int blocks = 0;
    std::size_t inUse = 0;
};

Heap& TheHeap() {
    // Never destroyed: pieces may be freed by destructors that run after those of this file's statics.
    static Heap* const heap = new Heap;
    return *heap;
}

} // namespace

void* Allocate(std::size_t size) {
    if (Pooled && size <= LargestPiece)
        return TheHeap().Take(size);
    return ::operator new(size);
}

std::size_t BytesInUse() {
    return Pooled ? TheHeap().InUse() : 0;
}

void Free(void* pointer, std::size_t size) noexcept {
    if (!pointer)
        return;
    if (Pooled && size <= LargestPiece)
        return TheHeap().Give(pointer, size);
    ::operator delete(pointer, size);
}

} // namespace SceneHeap
