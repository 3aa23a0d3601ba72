#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <limits>
#include <vector>

/// A component that sizes and places its node's children. After changing a field, invalidate the node's layout.
class LayoutGroup : public Component {
public:
    static constexpr bool SizesToContent = true;

    /// Start is the left or the top.
    enum class Align { Start, Center, End };
    friend ENUM_NAMES(Align, Start, Center, End)
    enum class Justify { Start, Center, End, SpaceBetween };
    friend ENUM_NAMES(Justify, Start, Center, End, SpaceBetween)

    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    Insets padding;

    /// The node's enabled group, if it has one.
    static const LayoutGroup* Of(const Node& node);
    /// Whether a child counts for its parent's size, and is placed by its parent's group.
    static bool IsInFlow(const Node& child);

    // What the children ask for, with the padding; see `Measure`.
    virtual float Width() const = 0;
    virtual float MinWidth() const = 0;
    virtual float Height(float width) const = 0;
    /// Sizes and places the children in the node's rectangle as it is now.
    virtual void Arrange() const = 0;

protected:
    /// Where a run of children begins, and what is added to each gap, to use up spare room.
    struct Spread {
        float lead = 0;
        float extraGap = 0;
    };

    static Spread SpreadOut(Justify justify, float spare, int count);
    static float Lead(Align align, float spare);

    std::vector<Node*> Items() const;
    /// The node's size less the padding.
    Vec2 InnerSize() const;
    /// `corner` is that of the child's margin, rightwards and downwards from the top left inside the padding.
    void Place(Node& child, Vec2 corner, Vec2 size) const;

private:
    void OnEnable() override { GetNode().InvalidateLayout(); }
    void OnDisable() override { GetNode().InvalidateLayout(); }

    TEMPLATE_FIELDS(padding)
};
