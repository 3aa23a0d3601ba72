/*
 * Drives a visitor down the main path from one open floor to the next and then along the exit
 * path, as a state machine stepped once a frame. `Init` picks the first leg; until it has set
 * `main_path`, `Update` does nothing. Both walking states go through `WalkAlong`, which takes
 * `deltaTime` as a ratio of the path and compares the index there with `targetMainIdx`, so a
 * change of path resets both.
 */
#include "game/stage/walkers/InGameRich.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/stage/InGamePath.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/facilities/InGameSlot.h"

REGISTER_COMPONENT(InGameRich)

namespace {

/// Shares of the path a second, whatever the game's speed.
constexpr float MainPathSpeed = 0.03f;
constexpr float ExitPathSpeed = 0.15f;

/// He stands before the middle slot.
int StandOf(const InGameFacility& facility) {
    return facility.GetSlot(1)->MainPathPoint;
}

} // namespace

void InGameRich::Init() {
    stage = InGameTycoon::Current()->curInGameStage;
    facilityOrder = 0;
    deltaTime = 0;
    main_path = stage->MainPath;
    end_path = stage->FacilityEnd()->EndPath;

    const auto first = OpenFacilityAhead();
    targetMainIdx = first ? StandOf(*first) : main_path->GetRatioByIdx(stage->GetEndPos(0));
}

void InGameRich::Update() {
    if (!main_path)
        return;
    switch (state) {
    case State::Run: UpdateRun(); break;
    case State::Skill: UpdateSkill(); break;
    case State::EndRun: UpdateEndRun(); break;
    }
}

void InGameRich::UpdateRun() {
    if (WalkAlong(*main_path)) {
        // Asked anew on arrival, so a floor that opened during this leg still gets its stop.
        if (const auto facility = OpenFacilityAhead()) {
            skillDeltaTime = 0;
            state = State::Skill;
            skillEffect->SetActive(true);
            walkingFigure->SetActive(false);
            facility->SetOzrik(true);
        } else {
            state = State::EndRun;
            targetMainIdx = end_path->GetPathIdxAtRatio(1, EndOfPath::Stop);
            deltaTime = 0;
        }
    }
    deltaTime += Time::Delta() * MainPathSpeed;
}

void InGameRich::UpdateSkill() {
    if (skillDeltaTime >= skillTime) {
        state = State::Run;
        // The order moves on before the look ahead, which then finds the next floor while
        // `current` is still the one to release.
        const auto current = stage->GetFacility(facilityOrder++);
        const auto next = OpenFacilityAhead();
        targetMainIdx = next ? StandOf(*next) : current->PathEndIdx;
        skillEffect->SetActive(false);
        walkingFigure->SetActive(true);
        current->SetOzrik(false);
    }
    skillDeltaTime += Time::Delta();
}

void InGameRich::UpdateEndRun() {
    // The state stays `EndRun` after arrival, so this is reached again on later frames.
    if (WalkAlong(*end_path))
        OnEnd.RunOnce();
    deltaTime += Time::Delta() * ExitPathSpeed;
}

bool InGameRich::WalkAlong(const InGamePath& path) const {
    const Vec2 next = path.GetPathByRatio(deltaTime, EndOfPath::Stop);
    // Needs the old position, so it comes before `SetPosition`.
    GetNode().SetScale({next.x > Position().x ? 1.0f : -1.0f, 1});
    SetPosition(next);
    return path.GetPathIdxAtRatio(deltaTime, EndOfPath::Stop) >= targetMainIdx;
}

Ref<InGameFacility> InGameRich::OpenFacilityAhead() const {
    const auto facility = stage->GetFacility(facilityOrder);
    return facility && facility->IsOpen ? facility : nullptr;
}
