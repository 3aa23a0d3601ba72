/*
 * Splits elapsed clock time into totals per stage and keeps a short log of notes. Time since
 * `booked` belongs to the current stage and place, so each switch settles it before changing
 * either. Readers add that open span to the settled totals, so they are current without booking.
 */
#include "drive/autoplay/Timesheet.h"

#include "drive/Session.h"

#include <fmt/format.h>

namespace Drive {

namespace {

constexpr size_t NotesKept = 12;

std::string Clock(double seconds) {
    // Drops the fraction: 3725.9 becomes 3725 and prints as 1:02:05.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace

Timesheet::Timesheet(Session& timed) : session(timed), booked(timed.Machine().clock.UtcNow()) {}

double Timesheet::Unbooked() const {
    return (session.Machine().clock.UtcNow() - booked).TotalSeconds();
}

void Timesheet::Book() {
    const double seconds = Unbooked();
    // Creates a zeroed entry on first use; time before the first Work goes to stage 0.
    Stage& stage = stages[current];
    switch (place) {
    case Place::Stage:
        stage.played += seconds;
        onStages += seconds;
        break;
    case Place::Tower: stage.tower += seconds; break;
    case Place::Fair: stage.fair += seconds; break;
    }
    played += seconds;
    booked = session.Machine().clock.UtcNow();
}

void Timesheet::Work(int stage) {
    // Must come before the switch, or the old stage's time would land on the new one.
    Book();
    current = stage;
    place = Place::Stage;
}

void Timesheet::Go(Place there) {
    Book();
    place = there;
}

void Timesheet::Return() {
    // Breaks stay out of `played`, so they don't lengthen Waited. Play before the break must
    // already be booked through Work or Go, or it counts as away.
    stages[current].away += Unbooked();
    booked = session.Machine().clock.UtcNow();
}

void Timesheet::Achieve(const std::string& what) {
    // Measured before the reset below, which would make the wait zero.
    if (place == Place::Stage)
        stages[current].longestWait = std::max(stages[current].longestWait, Waited());
    lastAchievement = Played();
    Note(what);
}

void Timesheet::Note(const std::string& what) {
    const Stage& stage = stages[current];
    // The tower and the fair say which stage they came between, when there is one.
    std::string where = place == Place::Stage || current == 0 ? "" : fmt::format("stage {}, ", current);
    switch (place) {
    case Place::Stage: where = fmt::format("stage {} at {}", current, Clock(stage.played + Unbooked())); break;
    case Place::Tower: where += fmt::format("tower at {}", Clock(stage.tower + Unbooked())); break;
    case Place::Fair: where += fmt::format("fair at {}", Clock(stage.fair + Unbooked())); break;
    }
    notes.push_back(fmt::format("  {}: {}", where, what));
    if (isAloud)
        fmt::print("{}\n", notes.back());
    // A thirteenth note pushes out the oldest.
    if (notes.size() > NotesKept)
        notes.pop_front();
}

std::string Timesheet::Summary(int stage) {
    // Looking up a stage never booked adds it with zero times.
    const Stage& times = Of(stage);
    return fmt::format("stage {:2}: played {}, away {}, longest wait {:.0f} s, tower {}, fair {}", stage,
                       Clock(times.played), Clock(times.away), times.longestWait, Clock(times.tower),
                       Clock(times.fair));
}

std::string Timesheet::LastNotes() const {
    return fmt::format("{}", fmt::join(notes, "\n"));
}

} // namespace Drive
