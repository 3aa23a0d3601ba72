#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

/// The top of a tree of widgets, whose lengths are pixels. A screen canvas covers the screen and is drawn over the
/// world; a world canvas is scaled to `PixelsPerUnit` and is part of the world.
class Canvas final : public Component {
public:
    enum class Space { Screen, World };
    friend ENUM_NAMES(Space, Screen, World)

    Space space = Space::Screen;

    static bool IsScreenCanvas(const Node& node);
    /// Whether the node's positions are screen positions.
    static bool IsOnScreen(const Node& node);
    /// The node's rectangle and position on the screen, through the main camera when it is in the world.
    static Rect ScreenRect(const Node& node);
    static Vec2 ScreenPosition(const Node& node);
    /// How many pixels of the screen one of the node's own lengths takes, upright.
    static float ScreenScale(const Node& node);

private:
    void OnCreate() override;

    TEMPLATE_FIELDS(space)
};
