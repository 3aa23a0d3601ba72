// One frame of each state of a walker. A moving state stands it at its ratio, asks whether it has arrived, and then
// advances the ratio.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/skills/ILumpet.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/UnSeenSkill.h"
#include "game/stage/InGamePath.h"
#include "game/stage/InGameStage.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/facilities/InGameFacilityStart.h"
#include "game/stage/facilities/InGameSlot.h"
#include "game/stage/walkers/InGameLumpet.h"

namespace {

constexpr float WaitLinePace = 0.1f;
constexpr float HandOverSeconds = 0.4f;

} // namespace

void InGameLumpet::Update() {
    if (lumpet)
        lumpet->UpdateSkill();
    if (!main_path)
        return;

    switch (state) {
    case State::Run: return StepRun();
    case State::WaitFacility: return StepWaitFacility();
    case State::EnterSlot: return StepEnterSlot();
    case State::OutSlot: return StepOutSlot();
    case State::GotoWait: return StepGotoWait();
    case State::EndRun: return StepEndRun();
    case State::Idle:
    case State::Wait:
    // It stands still until it is given another state, so it needs no more frames unless a skill does.
    case State::WaitQueue: return SetResting(!lumpet || !lumpet->Updates());
    }
}

// To a facility, and its wait line.

void InGameLumpet::StepRun() {
    if (WalkLane(*main_path) >= targetMainIdx && ReachFacility())
        return;
    deltaTime += Stride(1);
}

/// False when there is nothing to stop for.
bool InGameLumpet::ReachFacility() {
    if (FacilityOrder == 0 && targetMainIdx == StartPointIdx()) {
        if (targetFacility) {
            targetMainIdx = targetFacility->GetSlot(FacilitySlotOrder)->MainPathPoint;
            lumpet->SendTriggerCondition(SkillTrigger::StartRun);
        }
        return true;
    }

    targetFacility = ingameStage->GetFacility(FacilityOrder);
    subDeltaTime = 0;
    if (checkWait) {
        SetState(State::EnterSlot);
        return true;
    }
    if (!targetFacility->IsOpen)
        return false;

    const bool skillFired = lumpet->SendTriggerCondition(SkillTrigger::FacilityWaitingLine);
    if (skillFired && lumpet->HasSkillType<UnSeenSkill>()) {
        waitSlotRatio = InSlot;
        sub_path = targetFacility->GetSlot(FacilitySlotOrder)->Path;
        SetState(State::EnterSlot);
        return true;
    }

    BoundWaitLine(targetMainIdx);
    StartPacing();
    targetFacility->CheckWaiting(this);
    return true;
}

void InGameLumpet::BoundWaitLine(int end) {
    const Ref<InGameFacility> above = ingameStage->GetFacility(FacilityOrder - 1);
    targetMainIdxByWaitStart = above ? above->PathEndIdx : StartPointIdx();
    targetMainIdxByWaitEnd = end;
}

void InGameLumpet::StartPacing() {
    waitDirLeft = true;
    targetMainIdx = targetMainIdxByWaitStart;
    SetState(State::WaitFacility);
}

void InGameLumpet::StepWaitFacility() {
    const int index = WalkLane(*main_path);
    deltaTime += Time::Delta() * lumpet->MoveSpeed() * (waitDirLeft ? -WaitLinePace : WaitLinePace);
    if (waitDirLeft ? index > targetMainIdx : index < targetMainIdx)
        return;
    waitDirLeft = !waitDirLeft;
    targetMainIdx = waitDirLeft ? targetMainIdxByWaitStart : targetMainIdxByWaitEnd;
}

// In and out of a slot.

void InGameLumpet::StepEnterSlot() {
    if (subDeltaTime >= waitSlotRatio) {
        subDeltaTime = waitSlotRatio;
        SetState(State::WaitQueue);
        PlayClip(WaitClip);
        return;
    }

    WalkSlotPath();
    if (subDeltaTime < InSlot || waitSlotRatio < InSlot)
        return;
    StandOnSlotPath(InSlot);
    // Only the unseen come this far without having been given a place.
    if (checkWait)
        BeginWork();
    else
        WorkUnseen();
}

void InGameLumpet::BeginWork() {
    occupancySlot->ArrivedProduct();
    occupancySlot->LumpetSlotSpeed(lumpet->SlotSpeed());
    SetState(State::Wait);
    OnEnterSlot.RunOnce();
    lumpet->SendTriggerCondition(SkillTrigger::SlotIn);
}

/// It works beside whoever has the slot, and the slot never knows.
void InGameLumpet::WorkUnseen() {
    PlayClip(WorkClip);
    SetState(State::Wait);
    WaitTime(targetFacility->GetSlot(FacilitySlotOrder)->WorkingDuration(),
             [this, value = targetFacility->ObjectValue] {
                 lumpet->EndSkill(SkillEndTrigger::Special);
                 SetState(State::OutSlot);
                 Earn(value, lumpet->ValueAddtive());
                 PlayClip(RunClip);
             });
}

void InGameLumpet::StepOutSlot() {
    WalkSlotPath();
    if (subDeltaTime < BackOnLane)
        return;

    SetState(State::EndRun);
    TurnTo(1);
    targetFacility = ingameStage->GetFacility(FacilityOrder);
    if (targetFacility)
        targetMainIdx = targetFacility->PathEndIdx;
    checkWait = false;
    lumpet->SendTriggerCondition(SkillTrigger::EndRun);
    lumpet->EndSkill(SkillEndTrigger::SlotOutEnterLine);
}

void InGameLumpet::StepGotoWait() {
    if (subDeltaTime < BackOnLane) {
        WalkSlotPath();
        return;
    }

    const int index = WalkLane(*main_path);
    deltaTime -= Stride(1);
    if (index > targetMainIdx)
        return;
    StartPacing();
    OnArrivedWaitPoint.RunOnce(this);
}

// On to the next floor, and out.

void InGameLumpet::StepEndRun() {
    if (WalkLane(EndMode ? *end_path : *main_path) >= targetMainIdx) {
        if (!EndMode)
            LeaveFloor();
        else if (ReachExitStop())
            return;
    }
    deltaTime += Stride(EndMode ? ExitPathPace : 1);
}

void InGameLumpet::LeaveFloor() {
    targetFacility = OpenFacilityAt(++FacilityOrder);
    if (!targetFacility) {
        TakeExit();
        return;
    }
    FacilitySlotOrder = 0;
    targetMainIdx = FirstSlotPoint();
    SetState(State::Run);
    lumpet->SendTriggerCondition(SkillTrigger::StartRun);
}

/// From here on no floor is looked for again, whatever is built meanwhile.
void InGameLumpet::TakeExit() {
    EndMode = true;
    SkillEnd = false;
    targetFacility = nullptr;
    deltaTime = 0;
    targetMainIdx = ingameStage->facilityEnd->SkillEndPointIdx;
    SetState(State::EndRun);
}

/// The exit path has three stops: where skills end, where the money is dropped, and its end. False when it walks on.
bool InGameLumpet::ReachExitStop() {
    if (!SkillEnd) {
        SkillEnd = true;
        targetMainIdx = ingameStage->facilityEnd->EndPointIdx;
        lumpet->SendTriggerCondition(SkillTrigger::EndFacility);
        lumpet->EndSkill(SkillEndTrigger::EndFacility);
        return false;
    }
    if (const int last = end_path->GetPathIdxAtRatio(1, EndOfPath::Stop); targetMainIdx >= last)
        EndShift();
    else if (HandOverMoney())
        targetMainIdx = last;
    return true;
}

/// True once it is done.
bool InGameLumpet::HandOverMoney() {
    if (!waitDeltaTime) {
        waitDeltaTime = 0.0f;
        PlayClip(MoneyClip);
        return false;
    }
    *waitDeltaTime += Time::Delta();
    if (*waitDeltaTime < HandOverSeconds)
        return false;
    OnEndSub.RunOnce();
    PlayClip(RunClip);
    return true;
}

// Footwork.

/// Stands at its ratio of that path, and gives the vertex ahead.
int InGameLumpet::WalkLane(const InGamePath& path) {
    const InGamePath::Place place = path.GetPlaceByRatio(deltaTime, EndOfPath::Stop);
    MoveTo(place.position);
    SetOrder(laneOrder);
    return place.nextIdx;
}

void InGameLumpet::WalkSlotPath() {
    StandOnSlotPath(subDeltaTime > InSlot ? BackOnLane - subDeltaTime : subDeltaTime);
    subDeltaTime += Stride(SlotPathPace);
}

void InGameLumpet::StandOnSlotPath(float ratio) {
    MoveTo(sub_path->GetPathByRatio(ratio, EndOfPath::Stop));
    // The path leads away from the viewer.
    SetOrder(RoundToInt(Lerp(static_cast<float>(laneOrder), static_cast<float>(slotOrder), ratio)));
}

/// `Position` and `SetPosition`, with the placement of the stage above it worked out once.
void InGameLumpet::MoveTo(Vec2 point) {
    Node& node = GetNode();
    const Node* const parent = node.Parent().Get();
    const Affine toWorld = parent ? parent->LocalToWorld() : Affine{};
    const Vec2 local = node.LocalPosition() + node.Offset();
    const Vec2 from = parent ? toWorld.Apply(local) : local;
    // Only a step to the right faces right, so one that stands still turns left.
    TurnTo(point.x > from.x ? 1 : -1);
    if (point != from)
        node.SetLocalPosition((parent ? toWorld.Inverse().Apply(point) : point) - node.Offset());
}

void InGameLumpet::TurnTo(float towards) {
    if (std::exchange(facing, towards) != towards)
        CharacterRoot->SetScale({towards, 1});
}

void InGameLumpet::SetOrder(int order) {
    if (std::exchange(shownOrder, order) != order)
        GetNode().order = order;
}

/// The ratio that it covers this frame.
float InGameLumpet::Stride(float pace) const {
    return pace * Time::Delta() * feverValue * lumpet->MoveSpeed();
}

Ref<InGameFacility> InGameLumpet::OpenFacilityAt(int order) const {
    const Ref<InGameFacility> facility = ingameStage->GetFacility(order);
    return facility && facility->IsOpen ? facility : nullptr;
}

int InGameLumpet::StartPointIdx() const {
    return ingameStage->facilityStart->PathEndIdx;
}

int InGameLumpet::FirstSlotPoint() const {
    return targetFacility->GetSlot(0)->MainPathPoint;
}
