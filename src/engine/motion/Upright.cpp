#include "engine/motion/Upright.h"

#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <string>
#include <string_view>

REGISTER_COMPONENT(Upright)

namespace {

Ref<Node> Required(Node& origin, std::string_view target) {
    const Ref<Node> found = FindTarget(origin, target);
    if (!found)
        throw ContentError("the target \"" + std::string(target) + "\" is not under " + origin.Path());
    return found;
}

} // namespace

void Upright::Check() const {
    Required(GetNode(), target);
}

void Upright::OnCreate() {
    turned = Required(GetNode(), target);
}

// After the tweens and animators have turned what lies above it.
void Upright::LateUpdate() {
    const Ref<Node> parent = turned->Parent();
    if (!parent)
        return;
    constexpr float DegreesPerRadian = 57.29578f;
    const Vec2 across = parent->LocalToWorld().xAxis;
    const float degrees = -std::atan2(across.y, across.x) * DegreesPerRadian;
    if (degrees == turned->Rotation())
        return;
    // Turned about its pivot, the middle would swing away; the offset brings it back.
    const Vec2 middle = (Vec2{0.5f, 0.5f} - turned->Pivot()) * turned->Size() * turned->Scale();
    turned->SetRotation(degrees);
    turned->SetOffset(middle - Affine::From({}, degrees, {1, 1}).Turn(middle));
}
