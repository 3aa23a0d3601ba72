/*
 * Builds paths from scene markup and checks the row of points each is turned into. A ratio is
 * mapped to a position and to an index in that row under the rule Stop, Loop or Reverse, and an
 * index is mapped back to a ratio. The node's own scale and position count in the points that come
 * out.
 */
#include "game/stage/InGamePath.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/MotionTest.h"

namespace {

using enum EndOfPath;

class InGamePathTest : public MotionTest {
protected:
    Ref<InGamePath> MakePath(const std::string& fields, const std::string& points = "") {
        return Make(R"(<Path component="InGamePath" )" + fields + ">" + points + "</Path>")->GetComponent<InGamePath>();
    }
};

TEST_F(InGamePathTest, EachRuleTurnsARatioIntoAPointAndAVertex) {
    const Ref<InGamePath> path = MakePath(R"(points="0 0 | 8 0" spacing="1")");
    ASSERT_EQ(path->GetPathIndexMax(), 9);
    // Eight units at spacing 1 make nine points, so a ratio is multiplied by 8 and the index is
    // rounded up: 0.55 gives 4.4 and index 5. Loop wraps -0.2 to 0.8, and Reverse folds 1.3 back
    // to 0.7.
    const std::tuple<float, EndOfPath, float, int> cases[] = {
        {0, Stop, 0, 0},    {0.5f, Stop, 4, 4},       {0.55f, Stop, 4.4f, 5}, {1, Stop, 8, 8},
        {3.7f, Stop, 8, 8}, {-0.2f, Stop, 0, 0},      {1, Loop, 0, 0},        {-0.2f, Loop, 6.4f, 7},
        {1, Reverse, 8, 8}, {1.3f, Reverse, 5.6f, 6}, {2, Reverse, 0, 0},
    };
    for (const auto& [ratio, rule, x, index] : cases) {
        EXPECT_THAT(path->GetPathByRatio(ratio, rule), IsAt(x, 0)) << ratio;
        EXPECT_EQ(path->GetPathIdxAtRatio(ratio, rule), index) << ratio;
    }
    // The result is the index of the nearest point, and 3.5, as near to 3 as to 4, goes to the
    // lower.
    EXPECT_EQ(path->GetRatioByIdx({3.5f, 100}), 3);
    // Index 9 is one past the end: its ratio falls back to 0 and its point to (5000, 0).
    EXPECT_EQ(path->GetTimebyIdx(9), 0);
    EXPECT_THAT(path->GetPathIndex(9), IsAt(5000, 0));

    const Ref<InGamePath> spot = MakePath(R"(points="2 3")");
    EXPECT_THAT(spot->GetPathByRatio(0.7f, Stop), IsAt(2, 3));
    EXPECT_EQ(spot->GetPathIdxAtRatio(1, Stop), 0);
}

TEST_F(InGamePathTest, CurvesAreDenseAndFollowTheirNode) {
    const Ref<InGamePath> path =
        MakePath(R"(corner="1")", R"(<Point at="0 0"/><Point at="4 0"/><Point at="4 4"/><Point at="9 9" in="-6 0"/>)");
    for (int index = 1; index < path->GetPathIndexMax(); ++index) {
        ASSERT_LE((path->GetPathIndex(index) - path->GetPathIndex(index - 1)).Length(), 0.201f);
        ASSERT_EQ(path->GetPathIdxAtRatio(path->GetTimebyIdx(index), Stop), index);
    }
    // With radius 1 the arc's centre is (3, 1). A straight cut across the corner would pass about
    // 0.71 from it, a sharp corner 1.41.
    EXPECT_NEAR((path->GetPathIndex(path->GetRatioByIdx({4, 0})) - Vec2{3, 1}).Length(), 1, 0.01)
        << "the corner is an arc";

    path->GetNode().SetScale({-1, 1});
    path->SetPosition({0, 10});
    EXPECT_THAT(path->GetPathLast(), IsAt(-9, 19));

    const Ref<InGamePath> ring = MakePath(R"(points="0 0 | 4 0 | 4 4" corner="1" closed="true")");
    EXPECT_EQ(ring->GetPathFirst(), ring->GetPathLast());
}

} // namespace
