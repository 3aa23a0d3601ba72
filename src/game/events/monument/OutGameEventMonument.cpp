/*
 * Draws an event monument's place on the island from its model and the list of buildable
 * monuments, and sends a tap either to collecting or to the monument's popup. Refresh has to run
 * again when one of these changes.
 */
#include "game/events/monument/OutGameEventMonument.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/events/monument/PopupEventMonument.h"
#include "game/island/MonumentModel.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(OutGameEventMonument)

void OutGameEventMonument::Refresh(bool _isOn) {
    redDot->SetActive(false);
    const bool isOpen = ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::event_open);
    SetActive(isOpen);
    if (!isOpen)
        return;

    const bool isBuilt = _isOn || model->isOn;
    ToggleRenderer(isBuilt);
    redDot->SetActive(MainData().BuildableMonument.contains(id));
    qmark->SetActive(!isBuilt);
    levelPlate->SetActive(isBuilt);
    ShowFloatingUI();
    // Ids from ceoHouseID upwards get neither the level nor the pulse.
    if (isBuilt && id < MonumentModel::ceoHouseID) {
        RefreshLevel();
        StartPulseEasedWhole();
    }
}

void OutGameEventMonument::OnClickCollider() {
    // Only a built monument tries to collect; if that succeeds the tap is used up and no popup
    // opens.
    if (!model || (model->isOn && TryCollect()))
        return;
    Screens().OpenUI<PopupEventMonument>(
        this, [this](const Ref<PopupEventMonument>& popup) { popup->Init(id, model->isOn); });
}
