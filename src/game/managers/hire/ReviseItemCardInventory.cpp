/*
 * Shows a candidate's card in one of two states, owned or new. An owned manager's record is
 * followed for changes, while for a new one the card waits until that manager is added and then
 * calls SetData again, so it turns into the owned form by itself.
 */
#include "game/managers/hire/ReviseItemCardInventory.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"

REGISTER_COMPONENT(ReviseItemCardInventory)

bool ReviseItemCardInventory::SetData(int _managerIdx, Callback<> onLevelupCallback) {
    const auto row = ShowManager(_managerIdx);
    ShowOwned(true);
    if (!row)
        return false;

    const Shared<ManagerData> record = ManagerCards::Owned(managerIdx);
    if (!record) {
        ShowOwned(false);
        CurMode().ManagerData.OnAdd.Subscribe(disposables, [this](const Shared<ManagerData>& added) {
            // The event comes for other managers too, and those are passed over.
            if (added->ManagerIdx == managerIdx)
                SetData(managerIdx);
        });
        return false;
    }
    Follow(*record, std::move(onLevelupCallback));
    return true;
}

void ReviseItemCardInventory::ShowOwned(bool owned) const {
    sliderCnt->SetActive(owned);
    StarBgObj->SetActive(owned);
    NewObj->SetActive(!owned);
}
