/*
 * Converts between world units and screen pixels, with both directions and the view derived from
 * `Projection`, which is worked out anew on each call. Enabling a camera makes it the main one.
 */
#include "engine/draw/Camera.h"

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(Camera)

Ref<Camera> Camera::Main() {
    return Renderer::Current().MainCamera();
}

void Camera::OnEnable() {
    Renderer::Current().MakeMain(*this);
}

Affine Camera::Projection() const {
    // The view is 2 * `size` units high, so a `size` of 15 gives `ScreenSize.y` / 30 pixels a
    // unit.
    const float scale = ScreenSize.y / (2 * size);
    return Affine::From(ScreenSize * 0.5f - GetNode().LocalToWorld().origin * scale, 0, {scale, scale});
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return Projection().Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Projection().Inverse().Apply(screen);
}

Rect Camera::View() const {
    return {ScreenToWorld({}), ScreenToWorld(ScreenSize)};
}

Sprite Camera::Snapshot(bool blurred) const {
    return Renderer::Current().Snapshot(Engine::Current().Root(), *this, blurred);
}
