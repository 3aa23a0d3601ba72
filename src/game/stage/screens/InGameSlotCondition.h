#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LineLayout.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// The label on a closed slot: the summed level of managers that opens it. A tap on the slot says so in words.
class InGameSlotCondition : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/SlotCondition"};

    void SetLvCnt(int count);
    /// Mirrors the label with its slot, while what it says reads the same.
    void SetDir(bool left) const;

protected:
    void OnCreate() override;

private:
    int levels = 0;
    Ref<Button> stallBtn;
    Ref<Text> text;
    std::vector<Ref<Node>> scaleComponents;
    Ref<LineLayout> layoutGroup;
    TEMPLATE_FIELDS(stallBtn, text, scaleComponents, layoutGroup)
};
