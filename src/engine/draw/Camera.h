#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// Looks at the world from its node's position.
class Camera : public Component {
public:
    /// Half the view's height, in world units.
    float size = 15;
    Color background;

    /// The camera enabled last that still runs.
    static Ref<Camera> Main();

    /// From the world to the screen.
    Affine Projection() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The part of the world that is seen.
    Rect View() const;
    /// A picture of the world as seen now; blurred, it has a quarter of the resolution. None when nothing is being
    /// drawn.
    Sprite Snapshot(bool blurred) const;

private:
    void OnEnable() override;

    TEMPLATE_FIELDS(size, background)
};
