/*
 * Takes a screen through its show and its hide: without an animator both run straight through, and
 * with one the animator's state changes carry them on. `phase` ties the steps together. Activating
 * the node makes it Appearing, `Hide` makes it HideAsked, entering "Hide" makes it Hiding, and
 * deactivating puts it back to Resting, so late state changes and timers can tell whether they
 * still count.
 */
#include "game/ui/UIBase.h"

#include "engine/base/Ref.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Kestovan {

REGISTER_COMPONENT(UIBase)

namespace {

// Less than the 100 between two stacked popups: over a popup at 10000 its particles draw at 10088,
// still under the next popup at 10100.
constexpr int BatchedParticleOrder = 88;
/// As long as the dim of a popup takes to come.
constexpr float CloseFadeSeconds = 0.15f;

/// Filled while the program's statics are made, so it must be made at its first use.
std::vector<DeclaredScreen>& DeclaredScreensList() {
    static std::vector<DeclaredScreen> screens;
    return screens;
}

} // namespace

void UIBase::OnCreate() {
    if (closeBtn)
        closeBtn->OnClick.Subscribe(this, [this] { Hide(); });
    if (activeAnimator) {
        activeAnimator->OnStateEnter.Subscribe(this, [this](const std::string& state) { OnStateEnter(state); });
        activeAnimator->OnStateExit.Subscribe(this, [this](const std::string& state) { OnStateExit(state); });
    }
}

void UIBase::OnEnable() {
    phase = Phase::Appearing;
    GetNode().interactive = true;
    if (!activeAnimator) {
        OnShowBefore();
        OnShowAfter();
        SetCloseInteractable(true);
    } else if (!manualAnimator) {
        StartShowAnimation();
    }
}

void UIBase::OnDisable() {
    phase = Phase::Resting;
}

void UIBase::StartShowAnimation() {
    activeAnimator->SetEnabled(true);
    activeAnimator->Play(uiShowStateName);
    // A hide may begin during the wait. Hiding at 0.3 s of a 0.5 s lock then leaves the button
    // locked when the wait ends.
    WaitCallback(touchLockTime, [this] { SetCloseInteractable(!IsHiding()); });
}

void UIBase::OnStateEnter(const std::string& state) {
    if (state == "Idle" && !IsHiding()) {
        OnShowAfter();
    } else if (state == "Hide") {
        phase = Phase::Hiding;
        OnHideBefore();
    }
}

// Leaving "Hide" ends the screen only while `phase` is still Hiding. `ShowImediately` sets it to
// Appearing first, so breaking off the hide animation does not switch the screen off.
void UIBase::OnStateExit(const std::string& state) {
    if (state == "Init")
        OnShowBefore();
    else if (state == "Hide" && phase == Phase::Hiding)
        OnHideAfter();
}

void UIBase::Show() {
    // A screen that is up already replays nothing, so nothing would free its close button again.
    if (IsActiveSelf())
        return;
    // The children stay off until `OnShowBefore`, so they are not drawn between the activation and
    // the end of "Init".
    SetCloseInteractable(false);
    for (const Ref<Node>& child : GetNode().Children())
        child->SetActive(false);
}

void UIBase::OnShowBefore() {
    for (const Ref<Node>& child : GetNode().Children())
        child->SetActive(true);
    OnUIShowBefore.RunOnce();
}

void UIBase::OnShowAfter() {
    if (IsAppearing())
        phase = Phase::Resting;
    OnUIShowAfter.RunOnce();
}

void UIBase::Hide() {
    if (IsHiding()) {
        OnUIHide.RunOnce();
        return;
    }
    // A node that is already inactive gets no `OnDisable` to clear the phase again, so it is not
    // marked.
    if (IsActive())
        phase = Phase::HideAsked;
    GetNode().interactive = false;
    SetCloseInteractable(false);

    OnUIHide.RunOnce();
    // The close callback may have opened the screen again, which finished this hide.
    if (IsActive() && !IsHiding())
        return;
    if (!activeAnimator)
        OnHideAfter();
    else if (activeAnimator->IsRunning())
        activeAnimator->Play("Hide");
    else
        FinishHide();
}

void UIBase::FinishHide() {
    // HideAsked means that "Hide" has not been entered, so `OnHideBefore` is still owed; in Hiding
    // it has run already.
    if (phase == Phase::HideAsked && activeAnimator)
        OnHideBefore();
    if (IsHiding())
        OnHideAfter();
}

void UIBase::OnHideAfter() {
    SetActive(false);
    OnUIHideAfter.RunOnce();
}

void UIBase::ShowImediately() {
    if (!activeAnimator)
        return;
    if (phase == Phase::Hiding)
        phase = Phase::Appearing;
    activeAnimator->ResetTrigger("Hide");
    activeAnimator->Play(uiShowStateName);
}

void UIBase::ReOderParticleInUIBase() {
    const int base = GetNode().SortingOrder();
    for (const SortingOrder& entry : sortingObjects)
        entry.target->order = base + entry.order;
    if (!batchParticleOrder)
        return;
    for (const Ref<ParticleSystem>& particles : GetNode().GetComponentsInChildren<ParticleSystem>())
        particles->GetNode().order = base + BatchedParticleOrder;
}

void UIBase::SetCovered(bool value) {
    // `SortPopups` calls this for the whole stack at each change, so an unchanged value must
    // return here or the fade would start over.
    if (!closeBtn || value == covered)
        return;
    covered = value;
    const Ref<Node> face(&closeBtn->GetNode());
    const float opacity = covered ? 0.f : 1.f;
    if (IsActive())
        Tween::Start(this).Append(Tweens::Fade(face, opacity, CloseFadeSeconds));
    else
        face->SetOpacity(opacity);
}

void UIBase::SetCloseInteractable(bool value) const {
    if (closeBtn)
        closeBtn->SetInteractable(value);
}

const std::vector<DeclaredScreen>& DeclaredScreens() {
    return DeclaredScreensList();
}

void DeclareScreen(DeclaredScreen screen) {
    DeclaredScreensList().push_back(screen);
}

} // namespace Kestovan
