#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/draw/Image.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/stage/StageLookups.h"
#include "game/stage/screens/PageNavigator.h"
#include "support/GameTest.h"

#include <cmath>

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

// The fair's coin machine has no row among the facilities, and still shows its own drawing, not an empty disc.
TEST_F(NavigatorTest, TheCoinMachineShowsItsOwnIcon) {
    Play("include setup/event.play\n tap eventBtn\n tap PopupEventEnter/enterBtn\n until stage-playable within 20\n"
         " until PageNavigator/naviBtn");
    const Sprite machine = Config::GetDynamicImg("FacilityRoulette");
    ASSERT_TRUE(machine);
    EXPECT_EQ(FacilityIcon(Config::RouletteIdx).Key(), machine.Key());
    EXPECT_EQ(Find("PageNavigator/naviBtn/icon")->GetComponent<Image>()->GetSprite().Key(), machine.Key());
}

// Each bound is half the page less its margin, both reckoned from the page's size. Taking the margin from the half
// first, as 0.5 - 0.2, would put every bound of the second page a hair out.
TEST(NavigatorArrowTest, EveryBoundIsHalfThePageLessItsMargin) {
    EXPECT_EQ(PageNavigator::BoundsOf({1080, 1920}), (Rect{{-324, -576}, {324, 384}}));
    EXPECT_EQ(PageNavigator::BoundsOf({720, 2436}), (Rect{{-216, -730.799988f}, {216, 487.199951f}}));
}

// A point beyond a side comes in along the line to the middle, by the share of the way that reaches the side, and may
// so end a hair inside it; then it is kept between the top and the bottom.
TEST(NavigatorArrowTest, APointBeyondASideComesInAlongTheLineToTheMiddle) {
    const Rect bounds{{-324, -576}, {324, 384}};
    const struct {
        Vec2 point;
        Vec2 arrow;
    } cases[] = {
        {{100, 200}, {100, 200}},
        {{-648, 100}, {-324, 50}},
        {{1296, 3000}, {324, 384}},
        {{-100, -2000}, {-100, -576}},
        {{-575, 100}, {std::nextafter(-324.0f, 0.0f), 100 * (-324.0f / -575.0f)}},
    };
    for (const auto& [point, arrow] : cases) {
        const Vec2 confined = PageNavigator::Confine(point, bounds);
        EXPECT_EQ(confined, arrow) << fmt::format("({}, {}) went to ({}, {})", point.x, point.y, confined.x,
                                                  confined.y);
    }
}

} // namespace
