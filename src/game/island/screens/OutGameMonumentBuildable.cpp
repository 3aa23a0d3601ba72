#include "game/island/screens/OutGameMonumentBuildable.h"

REGISTER_COMPONENT(OutGameMonumentBuildable)

void OutGameMonumentBuildable::OnCreate() {
    btn->OnClick.Subscribe(this, [this] { action(); });
}

void OutGameMonumentBuildable::Init(const Ref<Node>& parent, Vec2 pos) {
    FollowTrans = parent;
    SetPosition(pos);
}

void OutGameMonumentBuildable::Init(const Ref<Node>& parent, Callback<> _action, Vec2 pos) {
    Init(parent, pos);
    action = std::move(_action);
}
