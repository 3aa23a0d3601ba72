#pragma once

#include "engine/machine/services/Reporting.h"

#include <memory>

enum class IngameEventType { None };

/// A place that events are reported to.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Event(IngameEventType eventType, std::string_view eventName, const AnalyticsParameters& args) = 0;
};

/// Sends events to one back end or to all of them.
class KsAnalyticsProp {
public:
    enum class Analytics { Firebase, Appsflyer };

    KsAnalyticsProp();

    void AllEvent(IngameEventType eventType, std::string_view eventName, const AnalyticsParameters& args = {}) const;
    /// Throws `std::out_of_range` for a target that is none of the back ends.
    void TargetEvent(Analytics target, IngameEventType eventType, std::string_view eventName,
                     const AnalyticsParameters& args = {}) const;

private:
    std::vector<std::unique_ptr<IAnalytics>> analyticsList;
};

/// The everyday `TargetEvent`, to the analytics service: `Track("m_quest_clear", {{"stage", 3}, {"place", "shop"}})`.
void Track(std::string_view eventName, const AnalyticsParameters& args = {});
/// Reports gems that have just been paid, as "m_use_Mana". In an event, `purchaseType` gets "event_" in front.
void TrackGemSpend(std::string_view purchaseType, int gems);

/// What reports give as "stage": that of the record set in play.
int TrackedStage();
/// What they give as "level": the mission level in an event, else -1.
int TrackedLevel();
/// `name`, with "event_" in front in an event.
std::string TrackedName(std::string_view name);
