/*
 * Moves an islander along a path by one running number and reports when the walk is over; Init
 * resets the whole state, so the same citizen can walk again.
 */
#include "game/island/scene/OutGameCitizen.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/stage/InGamePath.h"

REGISTER_COMPONENT(OutGameCitizen)

namespace {

// At this rate a whole path takes 125 seconds one way, whatever its length.
constexpr float PathsPerSecond = 0.008f;
constexpr float ThereAndBack = 2;

} // namespace

void OutGameCitizen::Init(const Ref<InGamePath>& _mainPath, int endIdx, Callback<> _endAction) {
    mainPath = _mainPath;
    endAction = std::move(_endAction);
    deltaTime = 0;
    returnPath = false;
    end = false;
    lastPoint = endIdx;
    figure->sprite = looks.at(Flair().Exclusive(0, Count(looks)));
}

void OutGameCitizen::Update() {
    if (end || !mainPath)
        return;
    if (!returnPath && mainPath->GetPathIdxAtRatio(deltaTime, EndOfPath::Stop) >= lastPoint) {
        returnPath = true;
        // Turning at 0.4 jumps to 1.6, which Reverse maps to the same spot, and the walk ends at
        // 2.
        deltaTime = ThereAndBack - deltaTime;
    }
    if (deltaTime >= ThereAndBack) {
        // Set before the action runs, so that an action which calls Init is not undone.
        end = true;
        endAction.RunOnce();
        return;
    }

    const Vec2 next = mainPath->GetPathByRatio(deltaTime, EndOfPath::Reverse);
    GetNode().SetScale({next.x > Position().x ? 1.0f : -1.0f, 1});
    SetPosition(next);
    deltaTime += Time::Delta() * PathsPerSecond;
}
