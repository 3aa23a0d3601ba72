#pragma once

#include "engine/base/DateTime.h"

#include <deque>
#include <map>
#include <string>

namespace Drive {

class Session;

/// Where the autoplayer's time went, in seconds. The island visit that leads to a stage counts towards that stage; the
/// tower and the fair are booked apart, beside the stage that the player was on meanwhile.
class Timesheet {
public:
    enum class Place { Stage, Tower, Fair };

    struct Stage {
        /// On the stage and the island.
        double played = 0;
        double away = 0;
        /// The longest that it played on the stage without buying or claiming anything.
        double longestWait = 0;
        double tower = 0;
        double fair = 0;
    };

    explicit Timesheet(Session& timed);

    /// Books the time since the last call, and what follows as played on that stage.
    void Work(int stage);
    /// Books the time since the last call, and what follows as spent there, beside the stage of the moment.
    void Go(Place place);
    /// Books the time since the last call as a break.
    void Return();
    /// Something was bought or claimed.
    void Achieve(const std::string& what);
    void Note(const std::string& what);

    /// All the time in play, wherever it went.
    double Played() const { return played + Unbooked(); }
    /// What of that the stages and the island took.
    double OnStages() const { return onStages + (place == Place::Stage ? Unbooked() : 0); }
    double Waited() const { return Played() - lastAchievement; }
    const Stage& Of(int stage) { return stages[stage]; }
    std::string Summary(int stage);
    std::string LastNotes() const;

    /// Prints every note as it is made.
    bool isAloud = false;

private:
    double Unbooked() const;
    void Book();

    Session& session;
    DateTime booked;
    int current = 0;
    Place place = Place::Stage;
    double played = 0;
    double onStages = 0;
    double lastAchievement = 0;
    std::map<int, Stage> stages;
    std::deque<std::string> notes;
};

} // namespace Drive
