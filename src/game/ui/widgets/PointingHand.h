#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <vector>

/// Hangs a hand under the middle of its node's lower edge, pointing up at it, or turned round over the upper edge where
/// the screen has no room below or where `above` asks for it, as over a button with another just beneath. Where the
/// hand or its ring would lie there over a text of what it points at, such as a badge on a button's edge, it takes the
/// first side that hides none: the other of those two, then the left and the right, so long as the screen has room for
/// it. Either way, what is written on the target stays in view.
class PointingHand : public Component {
public:
    /// Besides the texts whose middle lies in the node's rectangle, those of this node are kept in view, and only the
    /// texts of the screen that holds it count.
    void PointAt(Node& target);
    Ref<Node> PointedAt() const { return target; }

private:
    struct Side;

    void LateUpdate() override;
    void StandAt(const Side& side);
    bool HidesNone(const std::vector<Rect>& texts) const;
    std::vector<Rect> TextsOfTarget(const Rect& pointedAt) const;

    /// Where the finger touches; the hand and its ring lie below it.
    Ref<Node> tip;
    Ref<Node> hand;
    /// What of the ring shows: the part on the hand's side of the edge.
    Ref<Node> outside;
    /// How far the hand reaches down from the tip, in the node's lengths.
    float reach = 150;
    /// How far inside the edge the tip lies, so that a tap there lands on the target.
    float inset = 4;
    /// Over the upper edge even where there is room below.
    bool above = false;
    Ref<Node> target;
    int framesToLookAgain = 0;
    TEMPLATE_FIELDS(tip, hand, outside, reach, inset, above)
};
