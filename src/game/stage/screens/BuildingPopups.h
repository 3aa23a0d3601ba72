#pragma once

#include "game/stage/screens/FullScreenUI.h"
#include "game/ui/UIBase.h"

/// The frames of a slot's and of a building's page. Slots open by themselves and floors are built from their panel,
/// so nothing in the game opens them.
class PopupBottomSlot : public FullScreenUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupBottomSlot"};
};

class PopupBuilding : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupBuilding"};
};
