#pragma once

#include "game/ui/UIBase.h"

/// The notice of a prize from the wheel, which its template lays out.
class PopupEventRouletteReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventRouletteReward"};
};
