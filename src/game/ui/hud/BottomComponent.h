#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"

/// A button of a bottom bar, which wears a lock until its feature opens.
class BottomComponent : public Component {
public:
    void Set(bool locked);
    /// Opens it before the player's eyes. `LockState` stays as it was.
    void UnLock();
    bool LockState() const { return lockState; }

    Ref<Button> btn;

private:
    bool lockState = false;
    Lifetime unlockWatch;

    OptionalRef<Animator> lockAni;
    Ref<Node> lockObj;
    /// Shown only while it is unlocked.
    OptionalRef<Node> TimeObj;
    TEMPLATE_FIELDS(btn, lockAni, lockObj, TimeObj)
};
