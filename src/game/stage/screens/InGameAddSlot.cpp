/*
 * Passes presses of the plus button on to the `OnClick` callback and greys its pictures on
 * request.
 */
#include "game/stage/screens/InGameAddSlot.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(InGameAddSlot)

void InGameAddSlot::OnCreate() {
    plusBtn->OnClick.Subscribe(this, [this] { OnClickPlus(); });
}

void InGameAddSlot::SetBtnEnable(bool value) const {
    // Changes the look alone, so whoever sets `OnClick` must decide what a press does while grey.
    for (const Ref<Image>& image : enableImgs)
        image->GetNode().look = value ? Look::Normal : Look::Grey;
}
