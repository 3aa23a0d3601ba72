#pragma once

#include <vector>

namespace Drive {

/// One manager going to one seat.
struct SeatMove {
    int manager = 0;
    int facility = 0;
    int seat = 0;
};

/// The move that would help the running stage and its quests most, followed by one that fills the seat it empties;
/// none when the managers sit well.
std::vector<SeatMove> BestSeatMoves();

} // namespace Drive
