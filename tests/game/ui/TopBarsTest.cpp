#include "engine/draw/Graphic.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"

namespace {

using TopBarsTest = GameTest;

/// The bar's own height: the world below it may be pressed.
constexpr float BarHeight = 130;

/// The top bars have a backing across the whole screen, so that no press or drag there reaches the world behind them,
/// which the player sees only below them.
TEST_F(TopBarsTest, TheWorldIsNeverPressedThroughTheTopBar) {
    for (const std::string mode : {"stage 8", "island 3"}) {
        Play(mode + "\n wait 1");
        int open = 0;
        for (float y = ScreenSize.y - BarHeight; y < ScreenSize.y; y += 6)
            for (float x = 0; x < ScreenSize.x; x += 6)
                open += Input::IsOverInterface({x, y}) ? 0 : 1;
        EXPECT_EQ(open, 0) << "points of the top bar reach the world in " << mode;
    }
}

} // namespace
