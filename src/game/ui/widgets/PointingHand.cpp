#include "game/ui/widgets/PointingHand.h"

#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"

#include <array>
#include <vector>

/// An edge of the rectangle pointed at, and how the hand stands there: turned by 0, it hangs below and points up.
struct PointingHand::Side {
    Vec2 edge;
    Vec2 inward;
    float turn;
};

namespace {

constexpr int FramesBetweenLooks = 15;

bool IsDrawn(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent().Get())
        if (above->Opacity() <= 0 || above->Scale().x == 0 || above->Scale().y == 0)
            return false;
    return true;
}

} // namespace

void PointingHand::PointAt(Node& pointedAt) {
    if (target.Get() == &pointedAt)
        return;
    target = Ref<Node>(&pointedAt);
    framesToLookAgain = 0;
}

void PointingHand::LateUpdate() {
    // The side stays while the rectangle moves, and a look round the screen now and then finds the texts that have
    // come or gone and where the rectangle has come to.
    if (--framesToLookAgain > 0)
        return;
    framesToLookAgain = FramesBetweenLooks;
    const Rect pointedAt = Canvas::ScreenRect(GetNode());

    static constexpr Side Below{{0.5f, 0}, {0, 1}, 0};
    static constexpr Side Above{{0.5f, 1}, {0, -1}, 180};
    static constexpr Side Left{{0, 0.5f}, {1, 0}, -90};
    static constexpr Side Right{{1, 0.5f}, {-1, 0}, 90};
    const float length = Canvas::ScreenScale(*tip) * reach;
    const bool roomBelow = pointedAt.min.y >= length;
    const std::array<const Side*, 4> sides{above || !roomBelow ? &Above : &Below, above || !roomBelow ? &Below : &Above,
                                           &Left, &Right};
    const auto hasRoom = [&](const Side* side) {
        if (side == &Below)
            return roomBelow;
        if (side == &Left)
            return pointedAt.min.x >= length;
        if (side == &Right)
            return ScreenSize.x - pointedAt.max.x >= length;
        return true;
    };

    const std::vector<Rect> texts = TextsOfTarget(pointedAt);
    const Side* chosen = nullptr;
    for (const Side* side : sides) {
        if (!hasRoom(side))
            continue;
        StandAt(*side);
        if (!chosen)
            chosen = side;
        if (HidesNone(texts)) {
            chosen = side;
            break;
        }
    }
    StandAt(*chosen);
}

void PointingHand::StandAt(const Side& side) {
    tip->SetAnchors({side.edge, side.edge});
    tip->SetAnchoredPosition(side.inward * inset);
    tip->SetRotation(side.turn);
}

/// The hand lies wherever it hops, from where it rests up to the tip.
bool PointingHand::HidesNone(const std::vector<Rect>& texts) const {
    const Vec2 touch = Canvas::ScreenPosition(*tip);
    const Rect handAt = Canvas::ScreenRect(*hand).Union({touch, touch});
    const Rect ringAt = Canvas::ScreenRect(*outside);
    for (const Rect& text : texts)
        if (handAt.Overlaps(text) || ringAt.Overlaps(text))
            return false;
    return true;
}

/// Those of the screen that holds the target, if one does: what lies under a popup is not the popup's.
std::vector<Rect> PointingHand::TextsOfTarget(const Rect& pointedAt) const {
    const Ref<Kestovan::UIBase> screen = target ? target->GetComponentInParents<Kestovan::UIBase>() : nullptr;
    const Node& searched = screen ? screen->GetNode() : Engine::Current().Root();
    std::vector<Rect> found;
    for (const Ref<Text>& text : searched.GetComponentsInChildren<Text>()) {
        const Node& node = text->GetNode();
        if (!text->IsRunning() || text->GetText().empty() || !IsDrawn(node) || node.IsWithin(GetNode()))
            continue;
        const Rect rect = Canvas::ScreenRect(node);
        if (pointedAt.Contains(rect.Center()) || (target && node.IsWithin(*target)))
            found.push_back(rect);
    }
    return found;
}

REGISTER_COMPONENT(PointingHand)
