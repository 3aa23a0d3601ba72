#pragma once

#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// Points at something that waits for a tap.
class InGameArrow : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/Arrow"};
};
