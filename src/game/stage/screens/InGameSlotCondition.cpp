#include "game/stage/screens/InGameSlotCondition.h"

#include "engine/base/Format.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/screens/PopupToastmessage.h"

REGISTER_COMPONENT(InGameSlotCondition)

void InGameSlotCondition::OnCreate() {
    stallBtn->OnClick.Subscribe(this, [this] { PopupToastmessage::Tell(Tr("str_locked_stall", levels)); });
}

void InGameSlotCondition::SetLvCnt(int count) {
    levels = count;
    text->SetText(Format("Lv.{0}", count));
}

void InGameSlotCondition::SetDir(bool left) const {
    const Vec2 scale{left ? 1.0f : -1.0f, 1};
    GetNode().SetScale(scale);
    for (const Ref<Node>& part : scaleComponents)
        part->SetScale(scale);
    layoutGroup->reverse = !left;
    layoutGroup->GetNode().InvalidateLayout();
}
