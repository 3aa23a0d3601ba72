/*
 * Takes a pooled walker from birth to removal and carries out what facilities, slots and skills
 * ask of it. `BeginLife` resets the object, `Embody` gives it skills and loads its figure, and
 * `EndShift` takes both down. Requests mostly set a state, a target vertex and a path ratio, from
 * which the walk then goes on. `SetState` also ends a pause, so code that needs the paused state
 * has to read `saveState` first. Renewing `life` or `effectWanted` keeps late callbacks of an
 * earlier life or effect from reaching the current one.
 */
#include "game/stage/walkers/InGameLumpet.h"

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/skills/FeverSystem.h"
#include "game/skills/ILumpet.h"
#include "game/skills/SkillTypes.h"
#include "game/stage/InGameStage.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/stage/facilities/InGameSlot.h"
#include "game/stage/walkers/SpeechBubble.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/SpriteAnimation.h"

REGISTER_COMPONENT(InGameLumpet)

using Kestovan::Utility::CalculateMoneyToString;

namespace {
constexpr int Percent = 100;
}

InGameLumpet::InGameLumpet() {
    BIND_FIELDS(CharacterRoot, SubRoot, RangeObj, bubble, workRangeColor, rangeColor, laneOrder, slotOrder);
}

InGameLumpet::~InGameLumpet() = default;

void InGameLumpet::OnCreate() {
    // Subscribed once per object, not per life. `BeginLife` leaves `feverValue` alone, so a walker
    // reused during fever keeps the raised value.
    GameRoot::Instance().FeverSystem->FeverTime.Subscribe(
        this, [this](bool on) { feverValue = on ? GameRoot::Instance().FeverSystem->FeverValue : 1; });
}

void InGameLumpet::OnDestroy() {
    life.Renew();
    effectWanted.Renew();
    if (lumpet)
        lumpet->Dispose();
}

// Life.

void InGameLumpet::Init(const Ref<InGameStage>& stage, int lumpetIdx) {
    BeginLife(stage, lumpetIdx);
    // Set at once, so it can walk before its figure has loaded. `Load` instead sets it in the
    // figure's callback and holds the walker still until then.
    main_path = stage->MainPath;
    SetState(State::Run);
    OpenFirstFacility();
    Embody([this] { lumpet->SendTriggerCondition(SkillTrigger::Born); });
}

// Resets what the last life left in the fields. It sets no state, so callers do that next, and
// they fill in `main_path` themselves.
void InGameLumpet::BeginLife(const Ref<InGameStage>& stage, int lumpetIdx) {
    ingameStage = stage;
    pickLumpetIdx = lumpetIdx;
    main_path = nullptr;
    end_path = stage->facilityEnd->EndPath;
    targetFacility = nullptr;
    occupancySlot = nullptr;
    Value = 0;
    FacilityOrder = FacilitySlotOrder = 0;
    deltaTime = subDeltaTime = 0;
    waitDeltaTime.reset();
    checkWait = EndMode = SkillEnd = false;

    GetNode().SetScale(1);
    // `shownOrder` and `facing` mirror what the node and figure were last given. They have to
    // change together, or a later step would take a stale value as already shown.
    GetNode().order = shownOrder = laneOrder;
    CharacterRoot->SetScale(facing = 1);
    SubRoot->DestroyChildren();
    InitAni();
}

/// Gives it its skills and its figure; `onLoaded` runs once the figure is there.
void InGameLumpet::Embody(const Callback<>& onLoaded) {
    // Comes first, because the figure's path and the range below are read from it.
    lumpet = std::make_unique<ILumpet>(pickLumpetIdx, Ref(this));
    lumpet->RefreshSkillLevel();
    SetResting(false);
    Assets::Instantiate(lumpet->LoadPath(), CharacterRoot, life, [this, onLoaded](const Ref<Node>& figure) {
        LoadCharactorInst = figure;
        curProductAni = figure->GetComponent<SpriteAnimation>();
        PlayClip(RunClip);
        onLoaded();
    });

    RangeObj->SetActive(IsRange());
    RangeObj->color = lumpet->BuffSlotSpeed() > 0 ? workRangeColor : rangeColor;
    RangeObj->GetNode().SetScale(Range() / 2);
}

void InGameLumpet::EndShift() {
    // Runs before anything is taken down, so the callback still finds the facility, the figure and
    // the money.
    OnEnd.RunOnce();
    SetState(State::Idle);
    // The field is emptied before the call, so whatever `Forget` sets off already sees a walker
    // without a facility.
    if (const Ref<InGameFacility> facility = std::exchange(targetFacility, nullptr))
        facility->Forget(this);
    Assets::Release(std::exchange(LoadCharactorInst, nullptr));
    curProductAni = nullptr;
    if (lumpet)
        lumpet->Dispose();
    RemoveEffect();

    life.Renew();
    OnEndSub = nullptr;
    OnEnterSlot = nullptr;
    OnEarnMoney = nullptr;
    OnArrivedWaitPoint = nullptr;
}

void InGameLumpet::ForceDelete() {
    EndShift();
    // Cleared only now, so `OnEnd` could still read the amount.
    Value = 0;
}

// Unlike `ForceDelete`, leaves `Value` as it was until the next life resets it.
void InGameLumpet::TutoKill() {
    EndShift();
}

void InGameLumpet::SetState(State next) {
    state = next;
    saveState.reset();
    SetResting(false);
}

// What facilities and slots ask.

void InGameLumpet::OpenFirstFacility() {
    // One that has a floor or is leaving ignores the call. If no facility is open yet, the target
    // stays empty and a later call can try again.
    if (targetFacility || EndMode)
        return;
    targetMainIdx = StartPointIdx();
    targetFacility = OpenFacilityAt(FacilityOrder);
}

// Needs a target facility. It first runs along the lane to the slot's vertex; the place on the
// slot's own path is only noted here for later.
void InGameLumpet::GotoSlotQueue(int slotIdx, float place) {
    const Ref<InGameSlot> slot = targetFacility->GetSlot(slotIdx);
    waitSlotRatio = place;
    FacilitySlotOrder = slotIdx;
    checkWait = true;
    targetMainIdx = slot->MainPathPoint;
    sub_path = slot->Path;
    SetState(State::Run);
    lumpet->SendTriggerCondition(SkillTrigger::SlotWait);
}

void InGameLumpet::MoveSlotQueue(float place, float step) {
    waitSlotRatio = place;
    // Judged by what it did before any pause. One still on its way only gets the new place, and
    // its pause goes on.
    if (const State doing = saveState.value_or(state); doing == State::Run || doing == State::EnterSlot)
        return;
    // With `place` 0.8 and `step` 0.2 it starts from 0.6 and walks up.
    subDeltaTime = place - step;
    SetState(State::EnterSlot);
    PlayClip(RunClip);
}

void InGameLumpet::ComebackWaitPoint(Callback<Ref<InGameLumpet>> onArrived) {
    const bool onLane = saveState.value_or(state) == State::Run;
    // Mirrors its spot from the way in to the way out: 0.3 becomes 1.7, the same point heading
    // back. From the lane it becomes 2, already back. `onLane` is read above because `SetState`
    // clears `saveState`.
    subDeltaTime = BackOnLane - (onLane ? 0 : subDeltaTime);
    OnArrivedWaitPoint = std::move(onArrived);
    checkWait = false;
    BoundWaitLine(FirstSlotPoint());
    targetMainIdx = targetMainIdxByWaitEnd;
    SetState(State::GotoWait);
    PlayClip(RunClip);
}

void InGameLumpet::StartWorking() const {
    PlayClip(WorkClip);
}

void InGameLumpet::GotoOutSlot(const BigInt& value) {
    // Set before the payment, so the callback and the skill triggers already find it leaving;
    // `StartSlot` relies on this to see that it has been paid.
    SetState(State::OutSlot);
    OnEarnMoney(Earn(value, lumpet->ValueAddtive()));
    PlayClip(RunClip);
    lumpet->SendTriggerCondition(SkillTrigger::SlotOut);
    lumpet->EndSkill(SkillEndTrigger::SlotOut);
}

/// Pockets the value with that bonus, and says so. A bonus below nothing takes nothing away.
BigInt InGameLumpet::Earn(const BigInt& value, float bonus) {
    bonus = std::max(bonus, 0.0f);
    // The bonus is a fraction turned into whole percent: 200 with 0.25 gives 200 + 200 * 25 / 100
    // = 250. Dividing last keeps small values from losing their bonus.
    BigInt earned = value + value * Saturate(bonus * Percent) / Percent;
    Value += earned;
    ShowTextMessage("+" + CalculateMoneyToString(earned) + (bonus > 0 ? "(+" + FormatPercent(bonus) + ")" : ""));
    return earned;
}

void InGameLumpet::StartSlot() {
    if (!occupancySlot)
        return;
    occupancySlot->StartWorking();
    // Finished work has just been paid by the slot.
    if (state != State::OutSlot)
        GotoOutSlot(targetFacility->ObjectValue);
}

void InGameLumpet::StopSlot() {
    // By now the slot that it last worked in may be serving another.
    if (occupancySlot && occupancySlot->Serves(this))
        occupancySlot->ForceStop();
}

// What skills ask.

void InGameLumpet::AddValue(const BigInt& amount) {
    // No bonus applies, and `OnEarnMoney` does not run, as this is not a slot's earning.
    Earn(amount, 0);
}

void InGameLumpet::ShowTextMessage(const std::string& text) const {
    bubble->Show(text);
}

void InGameLumpet::InitAni() const {
    bubble->Clear();
}

void InGameLumpet::Pause(bool extinction) {
    // A second pause keeps the first saved state; otherwise `Resume` would return it to the
    // pause's own `Wait`.
    if (!saveState)
        saveState = state;
    state = State::Wait;
    PlayClip(SkillClip);
    if (!extinction)
        return;
    // `Recovery` undoes the scale and the stopped effect; `Resume` does not.
    GetNode().SetScale(0);
    lumpet->ForceEnd();
    VisibleEffect(false);
}

void InGameLumpet::Resume() {
    if (!saveState)
        return;
    // Passed by value, so it survives the reset of `saveState` inside.
    SetState(*saveState);
    if (state != State::Idle)
        PlayClip(state == State::Wait || state == State::WaitQueue ? WaitClip : RunClip);
    // It has been passed over meanwhile, and there may be nobody left to set the line moving.
    if (state == State::WaitFacility)
        targetFacility->WorkingChange();
}

void InGameLumpet::StandAt(Vec2 point) {
    SetPosition(point);
    SetOrder(laneOrder);
}

void InGameLumpet::Recovery(State next, float ratio) {
    SetState(next);
    // Only `EndRun` gets a new vertex, and it needs a target facility; other states keep the one
    // they had.
    if (next == State::EndRun)
        targetMainIdx = targetFacility->PathEndIdx;
    deltaTime = ratio;
    PlayClip(RunClip);
    GetNode().SetScale(1);
    VisibleEffect(true);
}

void InGameLumpet::RemoveEffect() {
    // An effect still loading for `AddEffect` then finds itself unwanted and is returned on
    // arrival.
    effectWanted.Renew();
    Effects().ReturnMultiEffect(std::exchange(cachedEffect, nullptr));
}

void InGameLumpet::VisibleEffect(bool value) const {
    if (!cachedEffect)
        return;
    if (value)
        cachedEffect->Play();
    else
        cachedEffect->Stop();
}

void InGameLumpet::WaitTime(float seconds, Callback<> callback) const {
    After(seconds, std::move(callback));
}

// Views.

void InGameLumpet::PlayClip(std::string_view clip) const {
    // Does nothing before the figure has loaded, which is why `Embody` starts the run clip itself.
    if (curProductAni)
        curProductAni->Play(clip);
}

bool InGameLumpet::IsRange() const {
    // Reads the skills, so it is meant for use after `Embody` has made them.
    return Lumpet()->HaveRange;
}

float InGameLumpet::Range() const {
    return Lumpet()->BuffRange();
}

Vec2 InGameLumpet::DistanceRoot() const {
    return RangeObj->Position();
}

Ref<SpriteRenderer> InGameLumpet::CurProductSR() const {
    return curProductAni ? Ref<SpriteRenderer>(curProductAni->srenderer) : nullptr;
}

std::string InGameLumpet::CurAniName() const {
    // Empty while there is no figure, so `TutoWaitAni` matches no named clip until it has loaded.
    return curProductAni ? curProductAni->CurAniName() : "";
}

int InGameLumpet::FacilityIndex() const {
    return targetFacility ? targetFacility->FacilityIndex : 0;
}
