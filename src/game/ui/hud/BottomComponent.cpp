/*
 * Switches a button between locked and open, either at once through Set or with an animation
 * through UnLock. Set(true) also installs the watch that hides the lock when the animation ends,
 * so an animated UnLock relies on that earlier call.
 */
#include "game/ui/hud/BottomComponent.h"

#include "engine/scene/Component.h"
#include "game/core/Utility.h"

REGISTER_COMPONENT(BottomComponent)

void BottomComponent::OnCreate() {
    // While the lock falls away the button is open already, and the tap is its own.
    lockBtn->OnClick.Subscribe(this, [this] { btn->IsInteractable() ? btn->Click() : OnLockedTap.Emit(); });
}

void BottomComponent::Set(bool locked) {
    lockState = locked;
    btn->SetInteractable(!locked);
    lockObj->SetActive(locked);
    Kestovan::Utility::SetActiveCheck(TimeObj, !locked);

    // Drops the watch of an earlier Set, so that repeated locking leaves one at most.
    unlockWatch.Renew();
    if (!locked || !lockAni)
        return;
    lockAni->OnStateUpdate.Subscribe(unlockWatch, [this](const std::string& state, float normalizedTime) {
        // A normalized time of 1 means that the state has played through once.
        if (state != "UnLock" || normalizedTime < 1)
            return;
        unlockWatch.Renew();
        btn->SetInteractable(true);
        lockObj->SetActive(false);
    });
}

void BottomComponent::UnLock() {
    if (lockAni && lockAni->IsRunning())
        lockAni->Play("UnLock");
    else
        lockObj->SetActive(false);
    Kestovan::Utility::SetActiveCheck(TimeObj, true);
    btn->SetInteractable(true);
}
