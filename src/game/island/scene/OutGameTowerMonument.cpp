/*
 * Shows whether the tower is open and leads the player in. `Init` sets the lock and the arrow, and
 * the island calls it again with each sector update. `OnClickTower` either explains the lock,
 * starts the tutorial or opens the lobby.
 */
#include "game/island/scene/OutGameTowerMonument.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tower/lobby/PopupTowerMain.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(OutGameTowerMonument)

namespace {

bool HasSeenTower() {
    return GameRoot::Instance().TutorialSystem->IsClearTuto(TutorialSystem::Tutorial_Tower_1);
}

} // namespace

void OutGameTowerMonument::OnCreate() {
    tap->OnCallback.Subscribe(this, [this](Vec2) { OnClickTower(); });
}

void OutGameTowerMonument::Init() const {
    const bool isOpen = ProjectUtility::CheckTowerEnable();
    lockObj->SetActive(!isOpen);
    arrowObj->SetActive(isOpen && !HasSeenTower());
}

void OutGameTowerMonument::OnClickTower() const {
    // Asked anew at the tap, since the answer may have changed after `Init` drew the lock.
    if (!ProjectUtility::CheckTowerEnable()) {
        PopupToastmessage::Tell(Tr("str_lumpet_tower_toast_popup"));
        return;
    }
    if (HasSeenTower()) {
        Screens().OpenUI<PopupTowerMain>(this, [](const Ref<PopupTowerMain>& popup) { popup->Init(); });
    } else {
        GameRoot::Instance().TutorialSystem->StartTutorial(TutorialSystem::Tutorial_Tower_1);
        // `Init` is not run here, so the arrow has to be put away by hand.
        arrowObj->SetActive(false);
        Track("m_tower_enter", {{"stage", MainData().StageData->StageIdx}});
    }
    // Sent for both ways in, but not for a tap on the locked tower; the event above goes with the
    // tutorial's start alone.
    Track("m_tower_enter_day");
}
