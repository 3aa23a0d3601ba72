/*
 * Shows the CEO house on the island and answers taps on it. Refresh redraws it from the model, and
 * CheckUpgrade sets the markers both then and when the coins change.
 */
#include "game/island/scene/OutGameCeoHouse.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/island/CeoHouseModel.h"
#include "game/island/IslandUtility.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/screens/OutGameMonumentReward.h"
#include "game/island/screens/PopupCeoHouse.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(OutGameCeoHouse)

void OutGameCeoHouse::OnCreate() {
    OutGameMonument::OnCreate();
    MainData().KorvatCoin.OnChange(this, [this](const BigInt&) { CheckUpgrade(); });
}

Ref<CeoHouseModel> OutGameCeoHouse::ceoHouseModel() const {
    return model.As<CeoHouseModel>();
}

// _isOn does not say whether the house is built; it asks for new pictures. MonumentModel passes
// true when it celebrates a level and false for quiet ones. The pictures change before
// ShowFloatingUI, which places the bubble by them.
void OutGameCeoHouse::Refresh(bool _isOn) {
    SetActive(model->isOn);
    levelPlate->SetActive(model->isOn);
    RefreshLevel();
    if (_isOn) {
        spriteRenderer->sprite = ProjectUtility::GetCeoHouseSprite(model->level.Get());
        cruise->sprite = ProjectUtility::GetCruiseSprite(model->level.Get());
    }
    if (model->isOn)
        ShowFloatingUI();
    CheckUpgrade();
}

void OutGameCeoHouse::RefreshLevel() {
    levelText->SetText(std::to_string(model->level.Get()));
}

void OutGameCeoHouse::ShowFloatingUI() {
    const auto placeBubble = [this] { monumentReward->Init(&GetNode(), PictureMiddle(), ceoHouseModel()); };
    // A grander house is taller, and lifts its bubble.
    if (monumentReward)
        placeBubble();
    else
        LoadBubble(placeBubble);
}

void OutGameCeoHouse::CheckUpgrade() const {
    // The coin handler is set up in OnCreate and may run before there is a model, in which case
    // both markers stay hidden.
    const bool isUpgradable = model && ceoHouseModel()->IsUpgradable();
    spinner->SetActive(isUpgradable);
    redDot->SetActive(isUpgradable);
}

void OutGameCeoHouse::OnClickCollider() {
    // A tap tries to collect first, and the popup opens when that did nothing.
    if (model && model->isOn && !TryCollect())
        Screens().OpenUI<PopupCeoHouse>(this, [](const Ref<PopupCeoHouse>& popup) { popup->Init(); });
}
