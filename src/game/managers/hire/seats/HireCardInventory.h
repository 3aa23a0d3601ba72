#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/hire/seats/SeatCard.h"

/// A manager that the player may tick for a seat's search.
class HireCardInventory : public SeatCard {
public:
    void SetData(int idx) { ShowManager(idx); }
    /// A ticked box can always be cleared; another can be ticked while there is room.
    void ShowCheck(bool ticked, bool isFull) const;
    int ManagerIdx() const { return manageridx; }

    /// Is given the manager.
    Callback<int> OnClickCheck;
    Ref<Button> CheckBox_btn;

private:
    void OnCreate() override;

    Ref<Node> CheckMark;
    TEMPLATE_FIELDS(CheckBox_btn, CheckMark)
};
