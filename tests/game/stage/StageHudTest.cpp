// The stage's bars over the floors that move beneath them.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace {

using StageHudTest = GameTest;

TEST_F(StageHudTest, TheInviteButtonNeverPassesOverTheExchangeBooth) {
    Play("stage 12");
    for (int floors = 2; floors <= 6; ++floors) {
        SCOPED_TRACE(fmt::format("{} floors", floors));
        Play(fmt::format("floors {}\n wait 1", floors));
        const Ref<Node> button = Find("HUDBottom/Ozrik_btn");
        const Ref<Node> booth = Find("exchangeObj");
        const auto apart = [&] { return Canvas::ScreenRect(*booth).Intersection(button->WorldRect()).IsEmpty(); };
        // Down to the bottom of the stage and back up, looking at every step.
        bool passedBy = false;
        for (const char* drag : {"540 500 540 1100", "540 1100 540 500"}) {
            for (int step = 0; step < 12; ++step) {
                Play(fmt::format("drag {} 0.2\n wait 0.1", drag));
                EXPECT_TRUE(apart()) << "at step " << step << " of " << drag;
                const Rect shown = Canvas::ScreenRect(*booth);
                passedBy |= shown.min.y < button->WorldRect().max.y && shown.max.y > button->WorldRect().min.y;
            }
        }
        // The booth was at the button's height, so the check above saw it go by.
        EXPECT_TRUE(passedBy);
    }
}

} // namespace
