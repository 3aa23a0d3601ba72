#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

/// A button of a bottom bar, which wears a lock until its feature opens. The lock answers a tap itself, so that the
/// bar can say what opens it.
class BottomComponent : public Component {
public:
    /// A tap on the lock.
    Signal<> OnLockedTap;

    void Set(bool locked);
    /// Opens it before the player's eyes. `LockState` stays as it was.
    void UnLock();
    bool LockState() const { return lockState; }

    Ref<Button> btn;

protected:
    void OnCreate() override;

private:
    bool lockState = false;
    Lifetime unlockWatch;

    OptionalRef<Animator> lockAni;
    Ref<Node> lockObj;
    Ref<Button> lockBtn;
    /// Shown only while it is unlocked.
    OptionalRef<Node> TimeObj;
    TEMPLATE_FIELDS(btn, lockAni, lockObj, lockBtn, TimeObj)
};
