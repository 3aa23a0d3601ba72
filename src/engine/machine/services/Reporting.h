#pragma once

// The services that only listen. None of them tells how a report fared.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A named whole number or text: `{"stage", 3}`, `{"place", "shop"}`.
struct AnalyticsParameter {
    AnalyticsParameter(std::string_view key, int64_t number) : name(key), value(number) {}
    AnalyticsParameter(std::string_view key, std::string_view text) : name(key), value(std::string(text)) {}

    std::string name;
    std::variant<int64_t, std::string> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Records what players do.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

/// Records which installations are worth advertising for.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& developerKey, const std::string& storeAppId) = 0;
    virtual void SendEvent(std::string_view name) = 0;
};

/// Watches how smoothly the game runs.
class PerformanceTuner {
public:
    virtual ~PerformanceTuner() = default;

    virtual void Start() = 0;
};
