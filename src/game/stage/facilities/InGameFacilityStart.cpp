/*
 * Sends Lumpets onto the stage in cycles, which a tap or automation keeps going and a full stage
 * stops. The stage's two counts, the clock in `Update`, the door tap and automation all move
 * `state` through `ChangeState`, and `ShowState` then brings the prompt and the bar in line with
 * it. `SendLumpet` hands the stage a Lumpet that was drawn beforehand, draws the next one and
 * restarts the clock.
 */
#include "game/stage/facilities/InGameFacilityStart.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/input/Box.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Utility.h"
#include "game/skills/FeverSystem.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/NavigatorSystem.h"
#include "game/stage/effects/FacilityUpgradeEffect.h"
#include "game/stage/effects/OutlineObject.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/screens/InGameArrow.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/stage/screens/InGameProgress.h"
#include "game/stage/screens/InGameTotalLumpet.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/Tables.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"

REGISTER_COMPONENT(InGameFacilityStart)

using Kestovan::Utility::SetActiveCheck;
namespace Upgrades = Kestovan::FacilityUpgradeExtention;

namespace {
constexpr float Percent = 100;
} // namespace

InGameFacilityStart::InGameFacilityStart() {
    BIND_FIELDS(SlotList, ArrowTrans, CooltimeTrans, TotalLumpetTrans, Outline, SlotCollider, doorAni);
}

void InGameFacilityStart::OnCreate() {
    InGameFacilityBase::OnCreate();
    SlotCollider->GetComponent<ClickCallback>()->OnCallback.Subscribe(this, [this](Vec2) { ClickCreate(); });
    LoadDisplays();

    // Either count may arrive first. Until both have, the starting extremes of `int` keep `IsFull`
    // false: a first count of 0 is compared with the greatest `int`, and a first limit with the
    // least.
    if (const auto stage = InGameTycoon::Current()) {
        stage->MaxLumpetCnt.Subscribe(this, [this](int count) {
            maxLumpetCnt = count;
            OnCountChange();
        });
        stage->CurLumpetCnt.Subscribe(this, [this](int count) {
            curLumpetCnt = count;
            OnCountChange();
        });
    }

    const auto& owned = CurMode().LumpetData;
    const auto drawAgain = [this](const Shared<LumpetData>&) { NextLumpetIdx(); };
    // A removed Lumpet may be the one already drawn. Without a new draw, `SendLumpet` could send
    // one that the player no longer owns.
    owned.OnAdd.Subscribe(this, drawAgain);
    owned.OnRemove.Subscribe(this, drawAgain);
    NextLumpetIdx();
}

void InGameFacilityStart::LoadDisplays() {
    // What the arrow, the outline and the navigator show follows the state, so a lodge that is full or automated by
    // the time its arrow comes asks for no tap.
    Screens().LoadFloatingUI<InGameArrow>(this, [this](const Ref<InGameArrow>& loaded) {
        arrow = loaded;
        arrow->Init(ArrowTrans);
        Outline->Enable(true);
        ShowState();
    });
    Screens().LoadFloatingUI<InGameProgress>(this, [this](const Ref<InGameProgress>& loaded) {
        progress = loaded;
        progress->Init(CooltimeTrans);
        progress->SetAuto(Auto());
        progress->SetActive(state == State::Working);
    });
    Screens().LoadFloatingUI<InGameTotalLumpet>(this, [this](const Ref<InGameTotalLumpet>& loaded) {
        totalLumpetUI = loaded;
        totalLumpetUI->Init(TotalLumpetTrans);
    });
}

void InGameFacilityStart::Init(int idx, int floor) {
    InGameFacilityBase::Init(idx, floor);
    // Set after the base set-up, so that an `UpdateSlot` during it shows slots without playing
    // "Show".
    initOpen = true;
}

void InGameFacilityStart::OnCountChange() {
    // A full stage stops every state, while room frees only `Wait`. That leads to `Working` and
    // not to `Idle`, so a manual lodge finishes a cycle before it asks for a tap.
    if (IsFull())
        ChangeState(State::Wait);
    else if (state == State::Wait)
        ChangeState(State::Working);
}

void InGameFacilityStart::ChangeState(State next) {
    if (std::exchange(state, next) == next)
        return;
    if (state == State::Wait)
        deltaTime = 0;
    ShowState();
}

void InGameFacilityStart::ShowState() {
    const bool wantsTap = state == State::Idle;
    SlotCollider->SetEnabled(wantsTap);
    Outline->SwitchOn(wantsTap);
    SetActiveCheck(arrow, wantsTap);
    SetActiveCheck(progress, state == State::Working);

    NavigatorSystem& navigator = *GameRoot::Instance().NavigatorSystem;
    if (wantsTap)
        navigator.AddNavi(&SlotCollider->GetNode(), &GetNode(), FacilityIndex, NavigatorSystem::WholeFacility);
    else if (state == State::Working)
        navigator.RemoveNavi(FacilityIndex, NavigatorSystem::WholeFacility);
}

void InGameFacilityStart::RefreshAuto() {
    // `Idle` keeps the clock where it stopped, so automation that comes after a finished cycle
    // sends a Lumpet without counting a new one, unless the cycle has grown longer since.
    if (state == State::Idle && Auto())
        ChangeState(State::Working);
    if (progress)
        progress->SetAuto(Auto());
}

void InGameFacilityStart::Update() {
    InGameFacilityBase::Update();
    if (state == State::Wait || (state == State::Idle && !Auto()))
        return;

    // At the end of the cycle a full stage is checked before automation. With a cycle of 4
    // seconds, a clock at 3.99 still counts on; at 4.01 the lodge waits for room, asks for a tap
    // or sends.
    if (const float cycle = GetTotalProductTime(); deltaTime < cycle) {
        if (progress)
            progress->UpdateValue(deltaTime / cycle);
        deltaTime += Time::Delta();
    } else if (IsFull()) {
        ChangeState(State::Wait);
    } else if (!Auto()) {
        ChangeState(State::Idle);
    } else {
        SendLumpet();
    }
}

void InGameFacilityStart::ClickCreate() {
    if (state != State::Idle)
        return;
    // The prompt ends first: this Lumpet may fill the stage, and a full stage leaves the navigator as it is.
    ChangeState(State::Working);
    // If this Lumpet fills the stage, the count can move the state to `Wait`, which a change to
    // `Working` after this call would undo.
    SendLumpet();
}

void InGameFacilityStart::SendLumpet() {
    // With nobody to send, the cycle still restarts and a new draw is made.
    if (nextIngameLumpetIdx != NoLumpet) {
        InGameTycoon::Current()->CreateProduct(nextIngameLumpetIdx);
        if (doorAni)
            doorAni->Play("Open");
    }
    NextLumpetIdx();
    deltaTime = 0;
}

void InGameFacilityStart::NextLumpetIdx() {
    std::vector<int> candidates;
    for (const Shared<LumpetData>& owned : CurMode().LumpetData)
        if (owned->LumpetIdx >= 1)
            candidates.push_back(owned->LumpetIdx);
    // The upper end is excluded, so 3 candidates give an index of 0, 1 or 2. An empty list yields
    // `NoLumpet` without a draw.
    nextIngameLumpetIdx = candidates.empty() ? NoLumpet : candidates[Dice().Exclusive(0, Count(candidates))];
}

void InGameFacilityStart::OnClickFacility(Vec2 touchPosition) {
    InGameFacilityBase::OnClickFacility(touchPosition);
    if (clickEffect || state == State::Idle)
        return;

    // A tap adds a share of the whole cycle, not of what is left: 5 percent of 8 seconds is 0.4.
    // It sends nothing itself, as `Update` checks whether the clock has reached the end.
    deltaTime += GetTotalProductTime() * static_cast<float>(TouchIncPercent) / Percent;
    PlayTapEffect(touchPosition);
    if (const Ref<Node> slot = GetSlot(0))
        PlaySpeedUpEffect(slot->Position());
    if (progress)
        progress->TweenAction();
}

void InGameFacilityStart::CalculateValues() {
    // Without a row for this level, the former time and value stay.
    if (const auto level = Upgrades::GetUpgradeData(FacilityIndex, Level)) {
        productTimeBase = level->ProductTime;
        ObjectValue = level->ObjectValue;
    }
    ShowFigures();
}

void InGameFacilityStart::OnChangeLevel() {
    // Saved before `CalculateValues` overwrites it, since the panel is given both the old and the
    // new value.
    const BigInt oldValue = ObjectValue;
    CalculateValues();
    Effects().Play<FacilityUpgradeEffect>(Position());

    const auto step =
        Kestovan::Tables::GetTable<Kestovan::EnterFacilityUpgrade>()->GetData(Level, Upgrades::GetStageByGameType());
    if (facilityUI)
        facilityUI->StartProduction(oldValue, ObjectValue, step ? Format("+{0}", step->enter_value_increment) : "");
    // Comes after `CalculateValues`, because the limit depends on this floor's new value. A higher
    // limit comes back through `MaxLumpetCnt` and can end `Wait`.
    InGameTycoon::Current()->RefreshMaxLumpetCnt();
    if (facilityUI)
        facilityUI->OnUpdateLv(Level);

    if (const GameRoot& root = GameRoot::Instance();
        root.CurGameType() == GameType::Event && !root.FeverSystem->FeverTime.Get())
        RefreshManagerAuto();
    PlayLevelUp();
}

void InGameFacilityStart::UpdateSlot(int count) {
    for (int index = 0; index < Count(SlotList); ++index)
        SlotList[index]->SetActive(index < count);
    // A count of 3 shows slots 0 to 2, and slot 2 is the newest. A count of 0 asks for slot -1,
    // for which `GetSlot` gives null, so nothing is animated.
    const Ref<Node> newest = GetSlot(count - 1);
    if (const auto animator = newest ? newest->GetComponent<Animator>() : nullptr; animator && initOpen)
        animator->Play("Show");
}

Ref<Node> InGameFacilityStart::GetSlot(int index) const {
    return index >= 0 && index < Count(SlotList) ? SlotList[index] : nullptr;
}
