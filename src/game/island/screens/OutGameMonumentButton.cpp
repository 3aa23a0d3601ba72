/*
 * Lays a button over a building and passes its presses to the caller's action.
 */
#include "game/island/screens/OutGameMonumentButton.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(OutGameMonumentButton)

namespace {

constexpr float CoveredShare = 0.85f;

} // namespace

void OutGameMonumentButton::OnCreate() {
    openBtn->OnClick.Subscribe(this, [this] { action(); });
}

void OutGameMonumentButton::Init(const Ref<Node>& parent, const Ref<SpriteRenderer>& /*rend*/, float sizeX, float sizeY,
                                 Callback<> _action) {
    Init(parent);
    // Both sides scale by the screen's width, which keeps the proportions: with a width of 1000
    // and a camera size of 10, 2 by 3 becomes 170 by 255.
    rect->SetSize(Vec2{sizeX, sizeY} * ScreenSize.x * CoveredShare / Camera::Main()->size);
    action = std::move(_action);
}
