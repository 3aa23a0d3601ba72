// How the quest panel's slots lay out what they show.

#include "engine/base/Math.h"
#include "engine/draw/Text.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace {

using QuestPanelTest = GameTest;

TEST_F(QuestPanelTest, ALongTitleStaysClearOfItsBar) {
    // Letters reach the edge of their box, so the box keeps a gap from the bar that the eye sees.
    constexpr float Gap = 4;
    // The Flower Shop's name is the longest of the second stage's, whose first line is left with its quest.
    Play("stage 2 2\n receive-quests 3\n until text quest0/questTitle contains \"Flower Shop\"\n wait 1");
    const Rect title = Find("quest0/questTitle")->WorldRect();
    const Rect bar = Find("quest0/questProgress")->WorldRect();
    EXPECT_GE(title.min.y - bar.max.y, Gap)
        << fmt::format("the title ends at {} and the bar at {}", title.min.y, bar.max.y);
}

} // namespace
