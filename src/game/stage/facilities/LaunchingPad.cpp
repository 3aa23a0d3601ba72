/*
 * Greys or restores a springboard's pictures and plays its throw, running the caller's callback
 * `delayTime` seconds after the animation starts.
 */
#include "game/stage/facilities/LaunchingPad.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

REGISTER_COMPONENT(LaunchingPad)

void LaunchingPad::OnCreate() {
    // The first picture's look stands for them all: SetEnable gives this one look back to each.
    // Without pictures the default stays.
    if (!renderers.empty())
        originLook = renderers.front()->look;
    SetActive(false);
}

void LaunchingPad::SetEnable(bool on) const {
    for (const Ref<Node>& picture : renderers)
        picture->look = on ? originLook : Look::Grey;
}

void LaunchingPad::Shot(Callback<> callback) const {
    ani->Play("Shot");
    ::After(this, delayTime, std::move(callback));
}
