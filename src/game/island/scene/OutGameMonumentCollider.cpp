/*
 * Polls the pointer and runs `action` when a press begins on this node's own `Box`, unless `block`
 * is set.
 */
#include "game/island/scene/OutGameMonumentCollider.h"

#include "engine/base/Ref.h"
#include "engine/input/Box.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(OutGameMonumentCollider)

void OutGameMonumentCollider::Update() {
    if (block || !Input::PointerWentDown())
        return;
    if (const Ref<Box> box = Input::BoxUnder(Input::PointerPosition()); box && &box->GetNode() == &GetNode())
        action();
}
