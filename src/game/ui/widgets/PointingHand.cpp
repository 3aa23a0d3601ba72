#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <optional>

/// Hangs a hand under the middle of its node's lower edge, pointing up at it, or turned round over the upper edge where
/// the screen has no room below or where `above` asks for it, as over a button with another just beneath. Either way,
/// what is written on the target stays in view.
class PointingHand : public Component {
    void LateUpdate() override {
        const bool below = !above && Canvas::ScreenRect(GetNode()).min.y >= Canvas::ScreenScale(*tip) * reach;
        if (below == hangsBelow)
            return;
        hangsBelow = below;
        const Vec2 edge{0.5f, below ? 0.f : 1.f};
        tip->SetAnchors({edge, edge});
        tip->SetAnchoredPosition({0, below ? inset : -inset});
        tip->SetScale(below ? 1.f : -1.f);
    }

    /// Where the finger touches; the hand and its ring lie below it.
    Ref<Node> tip;
    /// How far the hand reaches down from the tip, in the node's lengths.
    float reach = 150;
    /// How far inside the edge the tip lies, so that a tap there lands on the target.
    float inset = 4;
    /// Over the upper edge even where there is room below.
    bool above = false;
    std::optional<bool> hangsBelow;
    TEMPLATE_FIELDS(tip, reach, inset, above)
};
REGISTER_COMPONENT(PointingHand)
