/*
 * Reports game events to two back ends behind one interface: Firebase gets the name and the
 * parameters, Appsflyer the name alone. `AllEvent` goes to both and `TargetEvent` to one, while
 * `Track` is the short way to Firebase through the plugin system. The `Tracked` helpers read the
 * current mode, so that reports describe the stage, level and event in the same way.
 */
#include "game/services/KsAnalyticsProp.h"

#include "engine/machine/services/OutsideServices.h"
#include "engine/machine/services/Reporting.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/services/PluginSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/StageData.h"

namespace {

/// Logs an event with its parameters.
class KsFirebaseProp : public IAnalytics {
public:
    void Event(IngameEventType /*eventType*/, std::string_view eventName, const AnalyticsParameters& args) override {
        Services().analytics.LogEvent(eventName, args);
    }
};

/// Passes on only an event's name.
class KsAppsflyerProp : public IAnalytics {
public:
    void Event(IngameEventType /*eventType*/, std::string_view eventName,
               const AnalyticsParameters& /*args*/) override {
        Services().attribution.SendEvent(eventName);
    }
};

bool IsInEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

} // namespace

KsAnalyticsProp::KsAnalyticsProp() {
    // The order must match `Analytics`, because `TargetEvent` uses the enum's value as an index:
    // Firebase is 0 and Appsflyer 1. A new back end needs its place in both.
    analyticsList.push_back(std::make_unique<KsFirebaseProp>());
    analyticsList.push_back(std::make_unique<KsAppsflyerProp>());
}

void KsAnalyticsProp::AllEvent(IngameEventType eventType, std::string_view eventName,
                               const AnalyticsParameters& args) const {
    // Each back end decides for itself what to use, so the parameters given here reach only
    // Firebase.
    for (const auto& backEnd : analyticsList)
        backEnd->Event(eventType, eventName, args);
}

void KsAnalyticsProp::TargetEvent(Analytics target, IngameEventType eventType, std::string_view eventName,
                                  const AnalyticsParameters& args) const {
    analyticsList.at(static_cast<size_t>(target))->Event(eventType, eventName, args);
}

void Track(std::string_view eventName, const AnalyticsParameters& args) {
    // Both back ends ignore the event type, so `None` loses nothing.
    GameRoot::Instance().PluginSystem->AnalyticsProp->TargetEvent(KsAnalyticsProp::Analytics::Firebase,
                                                                  IngameEventType::None, eventName, args);
}

void TrackGemSpend(std::string_view purchaseType, int gems) {
    // The balance is read at this moment, so call it after the payment: 30 gems spent out of 100
    // are reported with 70 left.
    Track("m_use_Mana", {{"stage", TrackedStage()},
                         {"purchase_type", TrackedName(purchaseType)},
                         {"level", TrackedLevel()},
                         {"use_mana_count", gems},
                         {"possessed_mana", UserData().Cash.Get()}});
}

int TrackedStage() {
    return CurMode().StageData->StageIdx;
}

int TrackedLevel() {
    // The -1 marks a report from outside an event, where the event record isn't read.
    return IsInEvent() ? CurMode().EventData->QuestLevel.Get() : -1;
}

std::string TrackedName(std::string_view name) {
    // "shop" becomes "event_shop" in an event and stays "shop" elsewhere.
    return fmt::format("{}{}", IsInEvent() ? "event_" : "", name);
}
