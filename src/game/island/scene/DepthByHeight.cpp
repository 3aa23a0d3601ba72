#include "game/island/scene/DepthByHeight.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(DepthByHeight)

namespace {

/// These keep the whole island between the ground and the clouds.
constexpr int OrderAtMiddle = 400;
constexpr float OrdersPerUnit = 10;

} // namespace

void DepthByHeight::LateUpdate() {
    GetNode().order = OrderAtMiddle - RoundToInt(Position().y * OrdersPerUnit);
    SetEnabled(moves);
}
