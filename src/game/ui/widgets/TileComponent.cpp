/*
 * Works the offset out afresh from game time in each update, so the frame rate does not change the
 * speed.
 */
#include "game/ui/widgets/TileComponent.h"

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(TileComponent)

void TileComponent::Update() {
    const bool fromLeft = direction == moveDir::LeftTop_To_RightBottom || direction == moveDir::LeftBottom_To_RightTop;
    const bool fromTop = direction == moveDir::LeftTop_To_RightBottom || direction == moveDir::RightTop_To_LeftBottom;
    const auto tiles = static_cast<float>(Time::Game() * moveSpeed);
    // At speed 0.1, 20 seconds make 2 tiles: the default direction gives {-2, 2}.
    targetImg->tileOffset = {fromLeft ? -tiles : tiles, fromTop ? tiles : -tiles};
}
