#pragma once

#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// Shows that Lumpets are queueing, and that tapping the floor helps.
class InGameFacilityClickUI : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/FacilityClickUI"};
};
