/*
 * Labels a closed slot with the level it needs and answers taps on its stall. SetLvCnt feeds both,
 * as the tap reads `levels` only when it happens.
 */
#include "game/stage/screens/InGameSlotCondition.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/screens/PopupToastmessage.h"

REGISTER_COMPONENT(InGameSlotCondition)

void InGameSlotCondition::OnCreate() {
    stallBtn->OnClick.Subscribe(this, [this] {
        // Before the managers come there is no seat to put them in, so the stall names the stage that brings them.
        PopupToastmessage::Tell(InGameFacilityUI::OpenSeatCount() == 0
                                    ? Tr("str_locked_stall_later", InGameFacilityUI::FirstSeatStage, levels)
                                    : Tr("str_locked_stall", levels));
    });
}

void InGameSlotCondition::SetLvCnt(int count) {
    levels = count;
    text->SetText(Format("Lv.{0}", count));
}

void InGameSlotCondition::SetDir(bool left) const {
    const Vec2 scale{left ? 1.0f : -1.0f, 1};
    // The parts get the same scale as the whole, so the two cancel out: -1 times -1 is 1, and the
    // text is not mirrored.
    GetNode().SetScale(scale);
    for (const Ref<Node>& part : scaleComponents)
        part->SetScale(scale);
    // Mirroring also turns the order of the line around, and reversing it restores the order.
    layoutGroup->reverse = !left;
    layoutGroup->GetNode().InvalidateLayout();
}
