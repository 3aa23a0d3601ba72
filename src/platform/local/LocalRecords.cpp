/*
 * Turns calls to analytics, attribution and notifications into JSON objects and appends each as
 * one line to its service's file. Nothing is sent or scheduled; `Record` stamps the time and does
 * the writing for them all.
 */
#include "platform/local/LocalRecords.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/machine/Clock.h"
#include "engine/machine/FileSystem.h"
#include "engine/machine/services/Reporting.h"
#include "platform/local/ServiceFaults.h"
#include "platform/local/StandIn.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

RecordingStandIn::RecordingStandIn(const Locality& locality, Service kind)
    : StandIn(locality, kind), file(fmt::format("services/{}.jsonl", NameOf(kind))) {}

void RecordingStandIn::Record(const Json& line) const {
    // The ordered JSON type keeps insertion order, so the time leads each line.
    Json stamped{{"time", here.clock.UtcNow().ToString()}};
    stamped.update(line);
    // The indent of -1 keeps the object on one line, and the replace handler swaps invalid UTF-8
    // for a replacement character where dump would otherwise throw.
    if (IsFailing() || !here.files.Append(file, stamped.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n'))
        Log::Warning("a line of {} was lost", file);
}

void LocalAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    Json line{{"event", name}};
    // The "parameters" object comes into being with the first parameter, so an event without any
    // has no such key.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    Record(line);
}

void LocalAttribution::Start(const std::string& /*developerKey*/, const std::string& storeAppId) {
    Record({{"started", storeAppId}});
}

void LocalAttribution::SendEvent(std::string_view name) {
    Record({{"event", name}});
}

void LocalNotifications::Schedule(int id, const std::string& title, const std::string& text, int delaySeconds) {
    Record({{"schedule", id}, {"delay", delaySeconds}, {"title", title}, {"text", text}});
}

void LocalNotifications::Cancel(const std::vector<int>& ids) {
    Record({{"cancel", ids}});
}
