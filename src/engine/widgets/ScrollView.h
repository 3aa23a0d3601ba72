#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/reactive/Signal.h"

/// Shows its `content` through its own rectangle; it is dragged, with inertia, or turned by the wheel.
class ScrollView : public PointerTarget {
public:
    bool horizontal = false;
    bool vertical = true;
    /// Pixels a second.
    Vec2 velocity;
    /// The new normalised position, whatever moved the content.
    Signal<Vec2> OnScrolled;

    Ref<Node> Content() const { return content; }
    /// 0 is the left and the bottom, 1 the right and the top.
    Vec2 NormalizedPosition() const;
    /// These lay the content out first, clamp, and stop the inertia.
    void SetHorizontalPosition(float normalized);
    void SetVerticalPosition(float normalized);
    /// Scrolls no further than it must to show `item`.
    void Reveal(const Node& item);

private:
    Ref<Node> content;
    TEMPLATE_FIELDS(content, horizontal, vertical)
};
