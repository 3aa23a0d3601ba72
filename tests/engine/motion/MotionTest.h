/*
 * Gives the motion tests a way to put a node into the scene from template text, and a matcher that
 * compares points with a small tolerance.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

/// Builds the thing that moves from a few lines of template.
class MotionTest : public EngineTest {
protected:
    // Each call takes a new key, so a test can build several templates without one standing in for
    // another.
    Ref<Node> Make(std::string xml) {
        const std::string key = "Test/Motion" + std::to_string(++made);
        Assets::AddTemplate(key, std::move(xml));
        return Assets::InstantiateNow(key, &engine.Scene());
    }

private:
    int made = 0;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << " " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}
