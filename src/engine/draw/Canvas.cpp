#include "engine/draw/Canvas.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"

REGISTER_COMPONENT(Canvas)

namespace {

Affine LocalToScreen(const Node& node) {
    const Ref<Camera> camera = Canvas::IsOnScreen(node) ? nullptr : Camera::Main();
    return camera ? camera->Projection() * node.LocalToWorld() : node.LocalToWorld();
}

} // namespace

void Canvas::OnCreate() {
    Node& self = GetNode();
    if (space == Space::World) {
        self.SetScale(self.Scale() / PixelsPerUnit);
        return;
    }
    self.SetSize(ScreenSize);
    self.SetPosition(ScreenSize * self.Pivot());
}

bool Canvas::IsScreenCanvas(const Node& node) {
    const Ref<Canvas> canvas = node.GetComponent<Canvas>();
    return canvas && canvas->space == Space::Screen;
}

bool Canvas::IsOnScreen(const Node& node) {
    return IsScreenCanvas(node) || (node.Parent() && IsOnScreen(*node.Parent()));
}

Rect Canvas::ScreenRect(const Node& node) {
    return LocalToScreen(node).Apply(node.LocalRect());
}

Vec2 Canvas::ScreenPosition(const Node& node) {
    return LocalToScreen(node).origin;
}
