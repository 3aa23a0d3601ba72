#pragma once

#include <optional>

/// A time away from the stage that is long enough to be paid for.
struct Absence {
    /// Notes that the player leaves now. An absence that is still to be paid goes on instead: on the island, and
    /// until a stage that is loading has measured it.
    static void Begin();

    /// Since the record set in play was last left. Nothing when that is too short or unknown, while a tutorial runs,
    /// and before the first one.
    static std::optional<Absence> Measure();
    /// The most seconds that are paid in the current game type.
    static int MaxPaidSeconds();

    bool IsCapped() const { return paidSeconds >= MaxPaidSeconds(); }

    int seconds = 0;
    int paidSeconds = 0;
};
