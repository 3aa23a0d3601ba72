#pragma once

#include "engine/base/EnumNames.h"

#include <map>
#include <set>

/// The stand-ins, under the names that scripts call them by.
enum class Service { adverts, store, review, analytics, attribution, notifications, cloud, remote, signin, documents };
ENUM_NAMES(Service, adverts, store, review, analytics, attribution, notifications, cloud, remote, signin, documents)

/// How the stand-ins have been told to misbehave.
struct ServiceFaults {
    std::set<Service> failing;
    /// Seconds that each answer is held back.
    std::map<Service, float> delays;
};
