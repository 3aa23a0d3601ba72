#pragma once

// The stand-ins whose job is to keep a record: each appends lines of JSON to a file in the data folder.

#include "engine/machine/services/Notifications.h"
#include "engine/machine/services/Reporting.h"
#include "platform/local/ServiceFaults.h"
#include "platform/local/StandIn.h"

#include <nlohmann/json_fwd.hpp>

/// Base of a stand-in that writes "services/<name of the service>.jsonl".
class RecordingStandIn : public StandIn {
protected:
    RecordingStandIn(const Locality& locality, Service kind);

    /// Adds the time to the line. A failing service loses it.
    void Record(const nlohmann::ordered_json& line) const;

private:
    std::string file;
};

class LocalAnalytics : public AnalyticsService, private RecordingStandIn {
public:
    explicit LocalAnalytics(const Locality& locality) : RecordingStandIn(locality, Service::analytics) {}

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
};

class LocalAttribution : public AttributionService, private RecordingStandIn {
public:
    explicit LocalAttribution(const Locality& locality) : RecordingStandIn(locality, Service::attribution) {}

    void Start(const std::string& developerKey, const std::string& storeAppId) override;
    void SendEvent(std::string_view name) override;
};

class LocalNotifications : public NotificationService, private RecordingStandIn {
public:
    explicit LocalNotifications(const Locality& locality) : RecordingStandIn(locality, Service::notifications) {}

    void CreateChannel() override {}
    void Schedule(int id, const std::string& title, const std::string& text, int delaySeconds) override;
    void Cancel(const std::vector<int>& ids) override;
};

/// Nobody is there to read its measurements, so it takes none.
class LocalTuner : public PerformanceTuner {
public:
    void Start() override {}
};
