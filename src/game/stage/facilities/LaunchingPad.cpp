#include "game/stage/facilities/LaunchingPad.h"

REGISTER_COMPONENT(LaunchingPad)

void LaunchingPad::OnCreate() {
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
