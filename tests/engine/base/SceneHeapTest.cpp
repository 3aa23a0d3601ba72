/*
 * Fills heap pieces of many sizes with known bytes and looks for damage, overlap, misalignment and
 * lost accounting. Fill allocates and marks the pieces, Intact verifies them with the same round
 * number, and the tests hand each piece back with the size it was asked for. One test works on a
 * single thread, the other on four at once.
 */
#include "engine/base/SceneHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

struct Piece {
    std::byte* start;
    std::size_t size;
};

/// Pieces of every size up to the largest and beyond, each filled with its own byte.
std::vector<Piece> Fill(int round) {
    std::vector<Piece> pieces;
    // The sizes run 1, 8, 15, 22 and so on, past LargestPiece.
    for (std::size_t size = 1; size <= SceneHeap::LargestPiece + 40; size += 7) {
        auto* const start = static_cast<std::byte*>(SceneHeap::Allocate(size));
        std::memset(start, static_cast<int>(size + round) & 0xff, size);
        pieces.push_back({start, size});
    }
    return pieces;
}

/// Whether each piece still holds its byte, is aligned as `new` aligns, and none overlaps another.
testing::AssertionResult Intact(std::vector<Piece> pieces, int round) {
    for (const Piece& piece : pieces) {
        if (reinterpret_cast<std::uintptr_t>(piece.start) % alignof(std::max_align_t) != 0)
            return testing::AssertionFailure() << "a piece of " << piece.size << " bytes is not aligned";
        for (std::size_t i = 0; i < piece.size; ++i)
            if (piece.start[i] != static_cast<std::byte>((piece.size + round) & 0xff))
                return testing::AssertionFailure() << "a piece of " << piece.size << " bytes was written over";
    }
    // Once sorted by address, comparing neighbours is enough to find an overlap. The vector was
    // taken by value, so the caller's order stays.
    std::ranges::sort(pieces, {}, &Piece::start);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (pieces[i - 1].start + pieces[i - 1].size > pieces[i].start)
            return testing::AssertionFailure() << "two pieces overlap";
    return testing::AssertionSuccess();
}

TEST(SceneHeapTest, PiecesOfEverySizeKeepTheirBytesAndAFreedOneServesTheNextOfItsSize) {
    const std::size_t before = SceneHeap::BytesInUse();
    std::vector<Piece> pieces = Fill(0);
    EXPECT_TRUE(Intact(pieces, 0));
    std::size_t asked = 0;
    // Pieces above LargestPiece are left out of the sum, so nothing is demanded of how they are
    // counted.
    for (const Piece& piece : pieces)
        asked += piece.size <= SceneHeap::LargestPiece ? piece.size : 0;
    if (SceneHeap::Pooled)
        EXPECT_GE(SceneHeap::BytesInUse() - before, asked);

    // Index 3 is the piece of 1 + 3 * 7 = 22 bytes.
    const Piece freed = pieces[3];
    SceneHeap::Free(freed.start, freed.size);
    void* const again = SceneHeap::Allocate(freed.size);
    if (SceneHeap::Pooled)
        EXPECT_EQ(again, freed.start);
    pieces[3].start = static_cast<std::byte*>(again);
    // The pattern of round 0 is written again, since Intact compares this piece too and a new
    // allocation promises no contents.
    std::memset(again, static_cast<int>(freed.size) & 0xff, freed.size);
    EXPECT_TRUE(Intact(pieces, 0));

    for (const Piece& piece : pieces)
        SceneHeap::Free(piece.start, piece.size);
    EXPECT_EQ(SceneHeap::BytesInUse(), before);
}

TEST(SceneHeapTest, ThreadsThatAllocateAndFreeAtOnceGetPiecesOfTheirOwn) {
    constexpr int Rounds = 30;
    std::vector<std::thread> threads;
    std::array<bool, 4> intact{};
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([thread, &intact] {
            bool allIntact = true;
            for (int round = 0; round < Rounds; ++round) {
                // The round numbers run from 0 to 119 without repeats, so pieces of equal size get
                // different bytes in different threads and a shared one shows.
                const std::vector<Piece> pieces = Fill(thread * Rounds + round);
                allIntact = allIntact && Intact(pieces, thread * Rounds + round);
                for (const Piece& piece : pieces)
                    SceneHeap::Free(piece.start, piece.size);
            }
            // Each thread writes an element of its own, and the count below reads them after the
            // joins.
            intact[thread] = allIntact;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::ranges::count(intact, true), 4);
}

} // namespace
