/*
 * Gives a test an engine that moves only when told to, with the clock and the engine advanced
 * together by the same fixed step.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/machine/SteppedClock.h"
#include "engine/scene/Node.h"
#include "platform/Locations.h"

#include <gtest/gtest.h>

#include <cmath>

/// A test with an engine of its own and no game, stepped by hand.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            clock.Advance(FrameSeconds);
            engine.Step(FrameSeconds);
        }
    }
    // Rounded, so that float error cannot drop a frame: one second is 60 steps.
    void StepSeconds(float seconds) { Step(RoundToInt(seconds / FrameSeconds)); }
    Ref<Node> AddNode(const std::string& name = "node", bool active = true) {
        return engine.Scene().AddChild(name, active);
    }

    SteppedClock clock{DateTime(2027, 1, 4, 12)};
    // Holds a pointer to the clock, which therefore has to be declared first.
    Engine engine{{.clock = &clock, .content = Locations::Content(), .baked = Locations::Baked(), .seed = 1}};
};
