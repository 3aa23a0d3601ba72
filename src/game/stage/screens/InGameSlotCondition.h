#pragma once

#include "engine/draw/Text.h"
#include "engine/widgets/LineLayout.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// The label on a closed slot: the summed level of managers that opens it.
class InGameSlotCondition : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/SlotCondition"};

    void SetLvCnt(int count) const;
    /// Mirrors the label with its slot, while what it says reads the same.
    void SetDir(bool left) const;

private:
    Ref<Text> text;
    std::vector<Ref<Node>> scaleComponents;
    Ref<LineLayout> layoutGroup;
    TEMPLATE_FIELDS(text, scaleComponents, layoutGroup)
};
