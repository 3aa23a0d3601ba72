/*
 * Walks the node tree to find what lies under a point, then works out which pointer targets should
 * hear of it. The search compares drawing depth as well as tree order, and tests each node in
 * screen or world space depending on its canvas. Picking targets is a separate step that climbs
 * from the node that was hit, so a node can stop a tap although nothing answers it.
 */
#include "engine/input/HitTest.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Component.h"

namespace {

/// Where a node comes in the drawing, but for its place in the tree.
struct Depth {
    // Members are compared in the order they are declared, so this one must stay first: a screen
    // node of order -5 lies above a world node of order 100.
    bool onScreen = false;
    int order = 0;

    auto operator<=>(const Depth&) const = default;
};

// A graphic is judged by its `blocksTaps` alone; any other component counts if it is a pointer
// target.
bool StopsTaps(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const std::unique_ptr<Component>& component) {
        if (!component->IsRunning())
            return false;
        const Graphic* const graphic = component->AsGraphic();
        return graphic ? graphic->blocksTaps : dynamic_cast<const PointerTarget*>(component.get()) != nullptr;
    });
}

bool Holds(const Node& node, const Affine& toWorld, Vec2 point) {
    const Rect rect = node.LocalRect();
    // The point is brought into the node's own space, so the test also holds for turned and scaled
    // nodes.
    return !rect.IsEmpty() && rect.Contains(toWorld.Inverse().Apply(point));
}

/// One walk of the tree in drawing order, keeping the last node that holds the point.
struct Search {
    Vec2 screen;
    Node* found = nullptr;
    Depth foundDepth;

    // `depth` is passed by value: what a node sets reaches its descendants but not its siblings. A
    // node skipped here takes its whole subtree with it, and one with a zero scale has no inverse
    // to test with.
    void Visit(Node& node, const Affine& parentToWorld, Depth depth) {
        if (!node.IsActive() || !node.takesTaps || node.Scale().x == 0 || node.Scale().y == 0)
            return;
        if (Canvas::IsScreenCanvas(node))
            depth.onScreen = true;
        depth.order = node.order.value_or(depth.order);

        const Affine toWorld = parentToWorld * node.LocalToParent();
        // Outside a clipping node, its children cannot be hit either, even where their rectangles
        // reach beyond it.
        if (node.clips && !IsUnderPoint(node, toWorld, depth))
            return;
        // On equal depth the later node wins, as it is drawn over the earlier one. Children are
        // visited after their parent, so they win over it too.
        if ((!found || depth >= foundDepth) && StopsTaps(node) && IsUnderPoint(node, toWorld, depth)) {
            found = &node;
            foundDepth = depth;
        }
        for (const auto& child : node.ChildNodes())
            Visit(*child, toWorld, depth);
    }

    bool IsUnderPoint(const Node& node, const Affine& toWorld, Depth depth) const {
        if (depth.onScreen)
            return Holds(node, toWorld, screen);
        // With no main camera, nodes outside a screen canvas are under no point.
        const Ref<Camera> camera = Camera::Main();
        return camera && Holds(node, toWorld, camera->ScreenToWorld(screen));
    }
};

} // namespace

namespace HitTest {

Ref<Node> Topmost(Node& root, Vec2 screen) {
    Search search{screen};
    search.Visit(root, {}, {});
    return search.found;
}

bool IsInteractive(const Node& node) {
    return node.interactive && (!node.Parent() || IsInteractive(*node.Parent()));
}

std::vector<Ref<PointerTarget>> TargetsFrom(const Ref<Node>& hit) {
    std::vector<Ref<PointerTarget>> targets;
    if (!hit || !IsInteractive(*hit))
        return targets;
    for (Ref<Node> node = hit; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (auto* const target = dynamic_cast<PointerTarget*>(component.get()); target && target->IsRunning())
                targets.emplace_back(target);
    return targets;
}

std::vector<Ref<PointerTarget>> PressTargets(const Ref<Node>& hit) {
    std::vector<Ref<PointerTarget>> targets = TargetsFrom(hit);
    if (targets.empty())
        return targets;
    // The nearest interceptor wins alone, and is not asked whether it accepts the press.
    for (const Ref<PointerTarget>& target : targets)
        if (target->InterceptsPress())
            return {target};

    // The node is settled before `AcceptsPress` is asked, so a target that refuses leaves the list
    // empty instead of passing the press to its ancestors.
    const Node* const nearest = &targets.front()->GetNode();
    std::erase_if(targets, [nearest](const Ref<PointerTarget>& target) {
        return &target->GetNode() != nearest || !target->AcceptsPress();
    });
    return targets;
}

bool Covers(const Node& node, Vec2 point) {
    const Vec2 scale = node.WorldScale();
    // A zero scale is refused first because the transform could not be inverted.
    return scale.x != 0 && scale.y != 0 && Holds(node, node.LocalToWorld(), point);
}

} // namespace HitTest
