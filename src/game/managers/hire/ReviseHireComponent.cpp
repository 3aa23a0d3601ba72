/*
 * Controls whether a row of the board is open and how it becomes so. The first row opens by itself
 * or by a tap, and the others are paid for in order. Set has to run before the other methods,
 * because it gives the row its index, from which the price and the lock follow.
 */
#include "game/managers/hire/ReviseHireComponent.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/managers/hire/HirePayment.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ReviseHireCardData.h"

REGISTER_COMPONENT(ReviseHireComponent)

namespace {

enum BoardRow { FirstRow, SecondRow, ThirdRow };

constexpr const char* OpenState = "Ingame_Popup_HireOpen";

bool IsClosed(int row) {
    const ReviseHireCardData& board = HireBoard();
    // The first row has no flag of its own: it counts as closed until the board has a start time.
    if (row == FirstRow)
        return !board.InitHireCreateTime.IsSet();
    return row == SecondRow ? board.IsSlotLock2 : board.IsSlotLock3;
}

} // namespace

void ReviseHireComponent::OnCreate() {
    UnLock_btn->OnClick.Subscribe(this, [this] { OnClickLock(); });
}

void ReviseHireComponent::Set(int componentidx, Callback<> unlockacion) {
    ComponentIdx = componentidx;
    UnlockAction = std::move(unlockacion);

    if (ComponentIdx != FirstRow) {
        UnLockCostText->SetText(std::to_string(Price()));
        // IsLock is a copy for the resets, while IsCovered asks the record anew, so BuyRow has to
        // update both.
        IsLock = IsCovered();
    } else if (IsCovered() && ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::hire) &&
               !GameRoot::Instance().TutorialSystem->IsActive()) {
        // With the feature unlocked and no tutorial running, a closed first row opens without a
        // tap; during a tutorial it waits for the button.
        OpenFirstRow();
    }
    UnlockCheck();

    // A locked row still sets its cells once. They start out pointing at row 0, so without that
    // pass the draw in BuyRow would overwrite the first row's candidates.
    if (IsInit && IsLock)
        return;
    IsInit = true;
    for (int cell = 0; cell < Count(ReviseSelectHires); ++cell)
        ReviseSelectHires[cell]->Set(ComponentIdx, cell);
}

bool ReviseHireComponent::IsCovered() const {
    return IsClosed(ComponentIdx);
}

int ReviseHireComponent::Price() const {
    const ReviseHireSystem& settings = *GameRoot::Instance().ReviseHireSystem;
    return ComponentIdx == SecondRow ? settings.hire_addslot_gem1 : settings.hire_addslot_gem2;
}

void ReviseHireComponent::InitHireManager() const {
    for (int cell = 0; cell < Count(ReviseSelectHires); ++cell)
        ReviseSelectHires[cell]->InitHireManager(cell);
}

void ReviseHireComponent::UnlockCheck() const {
    UnLock_obj->SetActive(IsCovered());
    // A later row's button appears only when the row before it is open: the third waits for the
    // second.
    UnLock_btn->SetActive(ComponentIdx == FirstRow ? IsCovered() : !IsClosed(ComponentIdx - 1));
}

void ReviseHireComponent::OnClickLock() {
    if (IsClosed(FirstRow)) {
        Anim->Play(OpenState);
        OpenFirstRow();
    } else if (ComponentIdx != FirstRow) {
        BuyRow();
    }
    UnlockAction();
}

void ReviseHireComponent::OpenFirstRow() const {
    HireBoard().InitHireCreateTime = TimeSystem::GetCurTime();
    InitHireManager();
    UnLock_btn->SetInteractable(false);
}

void ReviseHireComponent::BuyRow() {
    // A failed payment returns before anything changes, so the row stays locked.
    if (!PayForHire(Config::CurrencyID::Cash, Price()))
        return;
    Anim->Play(OpenState);
    (ComponentIdx == SecondRow ? HireBoard().IsSlotLock2 : HireBoard().IsSlotLock3) = false;
    IsLock = false;
    UnLock_btn->SetInteractable(false);
    InitHireManager();
    UserData().Save(false);
}
