#pragma once

#include "engine/base/DateTime.h"

#include <deque>
#include <map>
#include <string>

namespace Drive {

class Session;

/// Where the autoplayer's time went, in seconds. The island visit that leads to a stage counts towards that stage.
class Timesheet {
public:
    struct Stage {
        double played = 0;
        double away = 0;
        /// The longest that it played on without buying or claiming anything.
        double longestWait = 0;
    };

    explicit Timesheet(Session& timed);

    /// Books the time since the last call as played on that stage.
    void Work(int stage);
    /// Books the time since the last call as a break.
    void Return();
    /// Something was bought or claimed.
    void Achieve(const std::string& what);
    void Note(const std::string& what);

    double Played() const { return played + Unbooked(); }
    double Waited() const { return Played() - lastAchievement; }
    const Stage& Of(int stage) { return stages[stage]; }
    std::string Summary(int stage);
    std::string LastNotes() const;

    /// Prints every note as it is made.
    bool isAloud = false;

private:
    double Unbooked() const;

    Session& session;
    DateTime booked;
    int current = 0;
    double played = 0;
    double lastAchievement = 0;
    std::map<int, Stage> stages;
    std::deque<std::string> notes;
};

} // namespace Drive
