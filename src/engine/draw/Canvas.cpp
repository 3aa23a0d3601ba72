#include "engine/draw/Canvas.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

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
    // Drawing asks this of every node in every frame. A canvas has no subclasses, so its exact type will do, which
    // costs much less than a cast of every component. Each program holds one description of the type, made with its
    // virtual functions here, so comparing where it lies also spares comparing the names of other types.
    const auto isScreenCanvas = [](const std::unique_ptr<Component>& component) {
        const Component& kind = *component;
        return &typeid(kind) == &typeid(Canvas) && static_cast<const Canvas&>(kind).space == Space::Screen;
    };
    return std::ranges::any_of(node.Components(), isScreenCanvas);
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

float Canvas::ScreenScale(const Node& node) {
    return LocalToScreen(node).yAxis.Length();
}
