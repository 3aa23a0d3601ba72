#include "drive/autoplay/Timesheet.h"

#include "drive/Session.h"

#include <fmt/format.h>

namespace Drive {

namespace {

constexpr size_t NotesKept = 12;

std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace

Timesheet::Timesheet(Session& timed) : session(timed), booked(timed.Machine().clock.UtcNow()) {}

double Timesheet::Unbooked() const {
    return (session.Machine().clock.UtcNow() - booked).TotalSeconds();
}

void Timesheet::Work(int stage) {
    stages[current].played += Unbooked();
    played += Unbooked();
    booked = session.Machine().clock.UtcNow();
    current = stage;
}

void Timesheet::Return() {
    stages[current].away += Unbooked();
    booked = session.Machine().clock.UtcNow();
}

void Timesheet::Achieve(const std::string& what) {
    stages[current].longestWait = std::max(stages[current].longestWait, Waited());
    lastAchievement = Played();
    Note(what);
}

void Timesheet::Note(const std::string& what) {
    notes.push_back(fmt::format("  stage {} at {}: {}", current, Clock(stages[current].played + Unbooked()), what));
    if (isAloud)
        fmt::print("{}\n", notes.back());
    if (notes.size() > NotesKept)
        notes.pop_front();
}

std::string Timesheet::Summary(int stage) {
    const Stage& times = Of(stage);
    return fmt::format("stage {:2}: played {}, away {}, longest wait {:.0f} s", stage, Clock(times.played),
                       Clock(times.away), times.longestWait);
}

std::string Timesheet::LastNotes() const {
    return fmt::format("{}", fmt::join(notes, "\n"));
}

} // namespace Drive
