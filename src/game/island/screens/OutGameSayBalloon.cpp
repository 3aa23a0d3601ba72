/*
 * Shows a conversation over a figure: Init loads the lines and puts up the first, and each press
 * brings the next.
 */
#include "game/island/screens/OutGameSayBalloon.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(OutGameSayBalloon)

void OutGameSayBalloon::OnCreate() {
    btn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
}

void OutGameSayBalloon::Init(const Ref<Node>& parent, int conversationIdx, Callback<> _endAction) {
    Init(parent);
    TrackingPos = true;
    lines.Load(conversationIdx, std::move(_endAction));
    // An empty conversation runs its end action here, before Init returns.
    ActionQueue();
}

void OutGameSayBalloon::Update() {
    if (TrackingPos)
        UpdatePos();
}

void OutGameSayBalloon::UpdatePos() {
    if (FollowTrans)
        SetPosition(FollowTrans->Position() + Vec2{0, offsetY});
}
