/*
 * Checks that the world placement a node keeps equals one multiplied out from the root after each
 * kind of change to the node or to those above it. Each case builds a new tree, asks for the
 * placements so that there is something to go stale, applies one change and compares again. Afresh
 * is the reference and reads just the parent links and the local placements.
 */
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// The placement in the world worked out afresh, from the top of the tree down.
Affine Afresh(const Node& node) {
    // The parent stands on the left, so a point goes through the node's own placement first: for
    // the leaf this is top * middle * leaf, with whatever is above top in front. Swapping the
    // factors would give another result once rotation and uneven scale mix.
    return node.Parent() ? Afresh(*node.Parent()) * node.LocalToParent() : node.LocalToParent();
}

void ExpectSame(const Affine& kept, const Affine& afresh, const std::string& change) {
    // Compares exactly, without a tolerance, so the kept value must come from the same products in
    // the same order. The message shows the origins alone, though the axes count too.
    EXPECT_TRUE(kept.xAxis == afresh.xAxis && kept.yAxis == afresh.yAxis && kept.origin == afresh.origin)
        << "after " << change << ": kept " << kept.origin.x << " " << kept.origin.y << ", afresh " << afresh.origin.x
        << " " << afresh.origin.y;
}

/// `top` holds `middle`, which stretches across it, and `middle` holds `leaf` at its top right corner. `other` stands
/// apart.
struct Tree {
    Ref<Node> top;
    Ref<Node> middle;
    Ref<Node> leaf;
    Ref<Node> other;
};

class WorldPlacementTest : public EngineTest {
protected:
    Tree Build() {
        Tree tree;
        // The names are references into the tree, so assigning to them fills the value that is
        // returned.
        auto& [top, middle, leaf, other] = tree;
        top = AddNode("top");
        top->SetAnchoredPosition({3, -2});
        top->SetScale({2, 1.5f});
        top->SetRotation(30);
        top->SetSizeDelta({10, 6});
        middle = top->AddChild("middle");
        // Spans the full width of top and half of its height, 0.25 to 0.75, so resizing top must
        // also move what hangs on the middle's corner.
        middle->SetAnchors({{0, 0.25f}, {1, 0.75f}});
        middle->SetPivot({0.2f, 0.3f});
        middle->SetSizeDelta({-1, 2});
        leaf = middle->AddChild("leaf");
        leaf->SetAnchors({{1, 1}, {1, 1}});
        leaf->SetPivot({0, 0});
        leaf->SetAnchoredPosition({0.5f, 0.25f});
        other = AddNode("other");
        other->SetAnchoredPosition({-4, 7});
        other->SetRotation(-45);
        return tree;
    }
};

TEST_F(WorldPlacementTest, AKeptPlacementFollowsEveryChangeHereOrAbove) {
    const struct {
        const char* change;
        std::function<void(Tree&)> apply;
    } cases[] = {
        {"moving the top", [](Tree& t) { t.top->SetAnchoredPosition({-1, 5}); }},
        {"placing the top in the world", [](Tree& t) { t.top->SetPosition({8, 8}); }},
        {"scaling the top", [](Tree& t) { t.top->SetScale(-0.5f); }},
        {"turning the top", [](Tree& t) { t.top->SetRotation(90); }},
        {"shifting the top", [](Tree& t) { t.top->SetOffset({0.5f, 0.5f}); }},
        {"the top's pivot", [](Tree& t) { t.top->SetPivot({1, 0}); }},
        {"resizing the top, which stretches the middle", [](Tree& t) { t.top->SetSizeDelta({4, 20}); }},
        {"the middle's anchors", [](Tree& t) { t.middle->SetAnchors({{0.5f, 0}, {0.5f, 1}}); }},
        {"resizing the middle", [](Tree& t) { t.middle->SetSize({3, 3}); }},
        {"the middle's pivot", [](Tree& t) { t.middle->SetPivot({0.9f, 0.1f}); }},
        {"moving the leaf", [](Tree& t) { t.leaf->SetLocalPosition({-2, 1}); }},
        {"the leaf's anchors", [](Tree& t) { t.leaf->SetAnchors({{0, 0}, {0, 0}}); }},
        {"moving the leaf to another parent", [](Tree& t) { t.leaf->SetParent(t.other); }},
        {"moving the middle to another parent", [](Tree& t) { t.middle->SetParent(t.other); }},
        {"moving the leaf's new parent",
         [](Tree& t) {
             t.leaf->SetParent(t.other);
             // Asking here makes the leaf keep a placement under its new parent. Without it, the
             // change to other would have nothing kept to outdate.
             ExpectSame(t.leaf->LocalToWorld(), Afresh(*t.leaf), "moving the leaf to another parent");
             t.other->SetScale({1, -1});
         }},
    };
    for (const auto& [change, apply] : cases) {
        Tree tree = Build();
        const auto& [top, middle, leaf, other] = tree;
        // Asked for once before the change, so that it is kept.
        ExpectSame(leaf->LocalToWorld(), Afresh(*leaf), "setting up");
        ExpectSame(middle->LocalToWorld(), Afresh(*middle), "setting up");
        apply(tree);
        ExpectSame(leaf->LocalToWorld(), Afresh(*leaf), change);
        ExpectSame(middle->LocalToWorld(), Afresh(*middle), change);
        // A node's position leaves out its own scale and rotation: it is the local position plus
        // the offset, carried through the parent's placement.
        EXPECT_EQ(leaf->Position(), Afresh(*leaf->Parent()).Apply(leaf->LocalPosition() + leaf->Offset())) << change;
        // Both roots go, because some cases move the middle or the leaf under other.
        top->Destroy();
        other->Destroy();
    }
}

} // namespace
