#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/hire/ReviseSelectHire.h"

/// One row of the hire board, and the cover over it while it is locked.
class ReviseHireComponent : public Component {
public:
    /// `unlockacion` runs after every tap on the unlock button.
    void Set(int componentidx, Callback<> unlockacion);
    /// Draws new candidates.
    void InitHireManager() const;
    /// Shows the cover and its button as the record has them.
    void UnlockCheck() const;
    void OnClickLock();

    /// Resets pass it by. The first row never is.
    bool IsLock = false;

private:
    void OnCreate() override;
    bool IsCovered() const;
    int Price() const;
    void OpenFirstRow() const;
    void BuyRow();

    int ComponentIdx = -1;
    bool IsInit = false;
    Callback<> UnlockAction;

    std::vector<Ref<ReviseSelectHire>> ReviseSelectHires;
    Ref<Node> UnLock_obj;
    Ref<Button> UnLock_btn;
    Ref<Text> UnLockCostText;
    Ref<Animator> Anim;
    TEMPLATE_FIELDS(ReviseSelectHires, UnLock_obj, UnLock_btn, UnLockCostText, Anim)
};
