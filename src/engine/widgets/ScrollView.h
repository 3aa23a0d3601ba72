#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/PointerTarget.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Axis.h"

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

    bool InterceptsPress() const override;
    void OnPointerDown(const PointerEvent&) override { velocity = {}; }
    bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { drag.reset(); }
    bool OnWheel(float notches) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// Called before `OnScrolled` fires.
    virtual void OnContentMoved() {}

    /// How far the view is from the content's top left corner, rightwards and downwards.
    Vec2 Scrolled() const;

private:
    /// Where the finger and the content were when the drag began.
    struct Drag {
        Vec2 pointer;
        Vec2 scrolled;
    };

    void LateUpdate() override;

    bool Scrolls(Axis axis) const { return axis == Axis::X ? horizontal : vertical; }
    /// The content moves within its parent, which need not be this node.
    const Node& View() const { return *content->Parent(); }
    /// The most that `Scrolled` can be at rest.
    Vec2 Range() const;
    Vec2 ToView(Vec2 screen) const;
    /// Hangs the content by its top or left edge, which therefore stays where it is when the content grows.
    void HangContent();
    void SetScrolled(Axis axis, float distance);
    void JumpTo(Axis axis, float distance);
    void Coast(Axis axis, float seconds);
    void ReportMove();

    std::optional<Drag> drag;
    /// What the wheel has asked for and the content has yet to travel.
    Vec2 wheelTravel;
    Vec2 lastRange;
    Vec2 lastFramePosition;
    Vec2 reportedPosition;

    Ref<Node> content;
    TEMPLATE_FIELDS(content, horizontal, vertical)
};
