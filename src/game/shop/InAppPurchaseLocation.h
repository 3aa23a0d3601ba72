#pragma once

#include "engine/base/EnumNames.h"

/// Where a purchase was started, for analytics.
enum class InAppPurchaseLocation { none = -1, shop, popup, hire, upgrade };
ENUM_NAMES(InAppPurchaseLocation, none, shop, popup, hire, upgrade)
