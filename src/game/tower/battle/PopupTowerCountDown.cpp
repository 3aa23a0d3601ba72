/*
 * Passes the count to the animator as its `Count` parameter, and on hiding switches the listed
 * images off.
 */
#include "game/tower/battle/PopupTowerCountDown.h"

#include "engine/scene/Component.h"

REGISTER_COMPONENT(PopupTowerCountDown)

void PopupTowerCountDown::Init(int _count) {
    count = _count;
    anim->SetInteger("Count", count);
}

void PopupTowerCountDown::Hide() {
    UIBase::Hide();
    for (const Ref<Node>& img : imgList)
        if (img)
            img->SetActive(false);
}
