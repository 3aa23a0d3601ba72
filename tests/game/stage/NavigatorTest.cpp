#include "support/GameTest.h"

namespace {

using NavigatorTest = GameTest;

// The arrow keeps to the page less a margin: a fifth of each side, and three tenths at the top, where the quests are.
TEST_F(NavigatorTest, TheArrowStopsAFifthOfThePageAboveItsMiddle) {
    Play("stage 2\n floors 3\n grant 1 9999 50\n wait 1\n look-at 200\n until PageNavigator/naviBtn");
    const Vec2 page = Find("PageNavigator")->Size();
    ASSERT_EQ(page, (Vec2{1080, 1920}));
    const float top = Find("PageNavigator/naviBtn")->LocalPosition().y;
    EXPECT_EQ(top, 384) << fmt::format("{}", top);
}

} // namespace
