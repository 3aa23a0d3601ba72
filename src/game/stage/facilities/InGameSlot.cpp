/*
 * Runs one work place through its cycle. WorkingProduct reserves it (Wait), ArrivedProduct starts
 * the work (Working), Update counts the time, and EndWorking sends the Lumpet off and frees the
 * place (Idle), at once or after a tap in WaitTouch. Stop and ForceStop leave the cycle early
 * through DropWork. The floating displays load by callback, so code that touches them must allow
 * for their absence.
 */
#include "game/stage/facilities/InGameSlot.h"

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Box.h"
#include "engine/motion/Animator.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/stage/InGamePath.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/NavigatorSystem.h"
#include "game/stage/effects/BuildEffects.h"
#include "game/stage/effects/OutlineObject.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/screens/InGameArrow.h"
#include "game/stage/screens/InGameProgress.h"
#include "game/stage/screens/InGameSlotCondition.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/userdata/records/FacilityData.h"

REGISTER_COMPONENT(InGameSlot)

using Kestovan::Utility::SetActiveCheck;

namespace {

constexpr float ClosedScale = 0.83f;
constexpr float OpeningEffectSeconds = 1.5f;
constexpr float Percent = 100;
/// By `SlotState`.
constexpr std::array AnimatorStates{"Idle", "Working", "Wait", "WaitTouch"};

} // namespace

InGameSlot::InGameSlot() {
    BIND_FIELDS(arrowTrans, progressTrans, Outline, DefaultAnimator, collider, minSlotDuration);
}

void InGameSlot::OnCreate() {
    // Prompt and tap box start off; a tap counts only in WaitTouch.
    Outline->SwitchOn(false);
    collider->SetEnabled(false);
    collider->GetComponent<ClickCallback>()->OnCallback.Subscribe(this, [this](Vec2) { StartWorking(); });
}

void InGameSlot::Init(const Ref<InGameFacility>& owner, const Ref<InGamePath>& mainPath, const Ref<InGamePath>& subPath,
                      int index) {
    facility = owner;
    Path = subPath;
    slotIdx = index;
    // The side path's first vertex, found on the main path, tells where a Lumpet turns off.
    MainPathPoint = mainPath->GetRatioByIdx(subPath->GetPathFirst());
    LoadDisplays();
    LoadCondition();

    // The label goes as soon as the record opens, without waiting for SetOpend.
    if (const auto record = facility->Record())
        record->OpenProperty.Subscribe(this, [this](bool open) {
            if (open)
                SetOpenObjects(opend);
        });
    // Subscribed after the facility, so that its time is the new one by then.
    InGameTycoon::Current()->GameSpeedMultiValue.OnChange(this, [this](float) {
        // Only the length changes. The seconds already spent stay, so the shown share moves: 2 of
        // 8 seconds is 0.25, and 2 of 4 is 0.5.
        if (WorkingDuration() > 0)
            duration = facility->GetTotalProductTime();
    });
}

void InGameSlot::LoadDisplays() {
    Screens().LoadFloatingUI<InGameArrow>(this, [this](const Ref<InGameArrow>& loaded) {
        arrow = loaded;
        arrow->Init(arrowTrans);
        arrow->SetActive(false);
    });
    Screens().LoadFloatingUI<InGameProgress>(this, [this](const Ref<InGameProgress>& loaded) {
        progress = loaded;
        // SetAuto may have run before the bar was loaded, so the bar catches up here.
        progress->SetAuto(isAuto);
        progress->Init(progressTrans);
        // It is part of the counter, so passers-by walk in front of it.
        progress->GetNode().order = progressTrans->SortingOrder();
        progress->SetActive(false);
    });
}

void InGameSlot::LoadCondition() {
    const auto row = facility->StageRow();
    // The first place has no level condition, hence no label.
    if (slotIdx == 0 || !row)
        return;
    const int level = slotIdx == 1 ? row->slot_condition_level1 : row->slot_condition_level2;
    Screens().LoadFloatingUI<InGameSlotCondition>(this, [this, level](const Ref<InGameSlotCondition>& loaded) {
        slotCondition = loaded;
        // A negative world scale means the slot is mirrored, and the label has to know that.
        slotCondition->SetDir(GetNode().WorldScale().x < 0);
        slotCondition->SetLvCnt(level);
        slotCondition->Init(&GetNode());
        // The slot may have opened while the label was loading, so its visibility is worked out
        // now.
        slotCondition->SetActive(facility->IsOpen && !opend);
    });
}

// Opening and closing.

void InGameSlot::SetOpend(bool value) {
    // `opend` still holds the old value here, so only a real change gets through. A slot that is
    // open on the first call skips the celebration and marks its message as told; one that starts
    // closed celebrates when it opens later.
    if (value != opend) {
        SetOpenObjects(value);
        if (value && initOpen)
            CelebrateOpening();
        else if (value)
            showToastMessage = true;
    }
    Outline->GetNode().SetScale(value ? 1 : ClosedScale);
    Outline->Enable(value);
    initOpen = true;
    opend = value;
    // Opening doesn't switch the box on; ChangeState does that when work waits.
    if (!value)
        collider->SetEnabled(false);
}

void InGameSlot::SetOpenObjects(bool value) const {
    SetActiveCheck(slotCondition, !value);
}

void InGameSlot::CelebrateOpening() {
    if (DefaultAnimator)
        DefaultAnimator->Play("Show");
    Effects().MultiPlay<SlotClearEffect>(
        Position(), [](const Ref<SlotClearEffect>& effect) { effect->SetAutoRemove(true, OpeningEffectSeconds); });
    // The effect above plays on each celebrated opening, the message at most once per slot.
    if (showToastMessage || !facility)
        return;
    if (const auto basic = Kestovan::Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facility->FacilityIndex)) {
        PopupToastmessage::Tell(Tr("str_lumpet_slot_open_popup", Tr(basic->name)));
        showToastMessage = true;
    }
}

// Work.

void InGameSlot::ChangeState(SlotState next) {
    // Entering the same state again sets the box but doesn't restart the animation.
    const bool changed = std::exchange(State, next) != next;
    collider->SetEnabled(next == SlotState::WaitTouch);
    if (changed && DefaultAnimator)
        DefaultAnimator->Play(AnimatorStates.at(static_cast<size_t>(next)));
}

float InGameSlot::WorkingDuration() const {
    // With 10 seconds and a saving of 0.25 the work takes 7.5. A saving of 0.95 would leave 0.5,
    // which the minimum raises to 1 when `minSlotDuration` is 1.
    return std::max(minSlotDuration, duration - duration * lumpetSlotSpeedMultiple);
}

void InGameSlot::WorkingProduct(const Ref<InGameLumpet>& unit) {
    if (!unit)
        return;
    // From here IsWorking is true, so the place counts as taken while the Lumpet is still walking.
    product = unit;
    ChangeState(SlotState::Wait);
}

void InGameSlot::ArrivedProduct() {
    // Merely passed through: PrepareProduct accepts no other state and moves on to Working in the
    // same call, which closes the tap box again.
    ChangeState(SlotState::WaitTouch);
    PrepareProduct();
}

void InGameSlot::PrepareProduct() {
    if (State != SlotState::WaitTouch)
        return;
    // The effect is tied to `work`, which HideWork renews, so a late one can tell that its piece
    // of work has ended.
    Effects().MultiPlay<FacilitySlotEffect>(Position(),
                                            [this, wanted = Owner(work)](const Ref<FacilitySlotEffect>& effect) {
                                                // A first play loads it, and the work may be over by then.
                                                if (!wanted.IsAlive()) {
                                                    Effects().ReturnMultiEffect(effect);
                                                    return;
                                                }
                                                cachedSlotEffect = effect;
                                                effect->GetNode().SetScale(facility->GetNode().Scale());
                                            });
    product->StartWorking();
    SetActiveCheck(progress, true);
    duration = facility->GetTotalProductTime();
    // The clock restarts for each piece; otherwise the time of the last one would count towards
    // this one.
    deltaTime = 0;
    ChangeState(SlotState::Working);
}

void InGameSlot::Update() {
    if (State != SlotState::Working)
        return;
    // The rich visitor finishes the work at once, whatever time is left. Otherwise the bar shows
    // the share spent before this frame: 1 of 4 seconds gives 0.25.
    if (const float needed = WorkingDuration(); deltaTime < needed && !Ozrik) {
        if (progress)
            progress->UpdateValue(deltaTime / needed);
        deltaTime += Time::Delta();
        return;
    }

    duration = 0;
    HideWork();
    // Nobody has to tap in these two cases, so the prompt is never shown.
    if (isAuto || Ozrik) {
        EndWorking();
        return;
    }
    ChangeState(SlotState::WaitTouch);
    ShowPrompt(true);
}

void InGameSlot::AddSlotCooltime(int percent) {
    const float needed = WorkingDuration();
    if (needed <= 0)
        return;
    // 50 percent of a 4-second piece adds 2 seconds. Going past the end is fine, as the next
    // Update while working sees the time as used up.
    deltaTime += needed * static_cast<float>(percent) / Percent;
    if (progress)
        progress->TweenAction();
}

void InGameSlot::SetAuto(bool value) {
    isAuto = value;
    // Collects work that already waits for a tap; in other states StartWorking does nothing, and
    // Update will see the flag.
    if (value)
        StartWorking();
    if (progress)
        progress->SetAuto(value);
}

void InGameSlot::SetOzrik(bool value) {
    Ozrik = value;
    if (value)
        StartWorking();
}

void InGameSlot::StartWorking() {
    if (State != SlotState::WaitTouch)
        return;
    ShowPrompt(false);
    EndWorking();
}

void InGameSlot::EndWorking() {
    // The saving belongs to the Lumpet that is leaving and must not speed up the next one.
    lumpetSlotSpeedMultiple = 0;
    if (product)
        product->GotoOutSlot(facility->ObjectValue);
    // State and `product` are cleared before the facility is told, so it finds the place free when
    // it looks for the next Lumpet.
    ChangeState(SlotState::Idle);
    product = nullptr;
    facility->WorkingChange();
}

void InGameSlot::Stop(const Callback<Ref<InGameLumpet>>& onBack) {
    // A Lumpet on its way in can be sent back too. With nothing to stop, `onBack` is not called.
    if (State != SlotState::Working && !product)
        return;
    duration = 0;
    // DropWork empties the slot first, so it is already idle when the Lumpet starts back. Unlike
    // ForceStop, this doesn't notify the facility.
    if (const Ref<InGameLumpet> unit = DropWork())
        unit->ComebackWaitPoint(onBack);
}

void InGameSlot::ForceStop() {
    DropWork();
    facility->WorkingChange();
}

/// Gives the Lumpet whose work it was.
Ref<InGameLumpet> InGameSlot::DropWork() {
    // Must come before the state changes, since the state tells whether a prompt is up.
    if (State == SlotState::WaitTouch)
        ShowPrompt(false);
    HideWork();
    lumpetSlotSpeedMultiple = 0;
    ChangeState(SlotState::Idle);
    return std::exchange(product, nullptr);
}

void InGameSlot::ShowPrompt(bool value) {
    SetActiveCheck(arrow, value);
    Outline->SwitchOn(value);
    NavigatorSystem& navigator = *GameRoot::Instance().NavigatorSystem;
    // The entry is filed under facility and slot index, so removal has to use the same pair.
    if (value)
        navigator.AddNavi(&collider->GetNode(), &GetNode(), facility->FacilityIndex, slotIdx);
    else
        navigator.RemoveNavi(facility->FacilityIndex, slotIdx);
}

void InGameSlot::HideWork() {
    // Renewed first, so an effect still loading is returned on arrival instead of being kept for
    // finished work.
    work.Renew();
    SetActiveCheck(progress, false);
    Effects().ReturnMultiEffect(std::exchange(cachedSlotEffect, nullptr));
}
