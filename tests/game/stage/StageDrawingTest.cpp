// How a busy stage is drawn on a large screen.

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "game/stage/InGameTycoon.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int PlainLumpet = 1;
constexpr int Crowd = 100;
constexpr int FillingSteps = 1800;

/// Six floors of three slots, all automated, and a hundred Lumpets spread over them, at a large phone's size.
class BusyStageTest : public GameTest {
protected:
    BusyStageTest() : GameTest({.width = 1080}) {}

    void Fill() {
        Play("stage 12\n floors 6");
        for (int facility = 1004; facility <= 1009; ++facility)
            Play(fmt::format("slots {} 3", facility));
        Play("automate");
        for (int step = 1; step <= FillingSteps; ++step) {
            InGameTycoon::Current()->MaxLumpetCnt.Set(Crowd * step / FillingSteps);
            Step();
        }
    }

    /// Whoever leaves is replaced at once.
    void Step() {
        InGameTycoon::Current()->CreateProduct(PlainLumpet);
        session.Step();
    }
};

/// The floors, the walkers, their bubbles and the bars share a page of the atlas, and the flat colours among them
/// join their runs, so that a software renderer draws the frame in a few batches rather than one for each change.
TEST_F(BusyStageTest, AFrameIsAFewBatches) {
    Fill();
    size_t most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        Engine::Current().Draw();
        most = std::max(most, Engine::Current().GetRenderer().LastFrame().batches.size());
    }
    EXPECT_LE(most, 30u);
}

} // namespace
