/*
 * Holds the speed, direction and image of a scroll, which the template fills in and `Update` reads
 * each time, so a change shows at the next update.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// Scrolls the tiled image of its node diagonally.
class TileComponent : public Component {
public:
    enum class moveDir {
        LeftTop_To_RightBottom,
        RightTop_To_LeftBottom,
        LeftBottom_To_RightTop,
        // Matches neither test in `Update`, so both of its signs are the opposite of the first
        // direction's.
        RightBottom_To_LeftlTop
    };
    // A new direction has to be added here as well as to the enum, and to the tests in `Update`.
    friend ENUM_NAMES(moveDir, LeftTop_To_RightBottom, RightTop_To_LeftBottom, LeftBottom_To_RightTop,
                      RightBottom_To_LeftlTop)

private:
    void Update() override;

    /// Tiles a second.
    float moveSpeed = 0.1f;
    moveDir direction = moveDir::LeftTop_To_RightBottom;
    Ref<Image> targetImg;
    TEMPLATE_FIELDS(moveSpeed, direction, targetImg)
};
