/*
 * Keeps the popup in step with the fever through two subscriptions, one for its being on and one
 * for its remaining seconds. The coins have no subscription here, so they are counted again on
 * each show and each change of the fever.
 */
#include "game/skills/screens/PopupFever.h"

#include "engine/base/Format.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/skills/FeverSystem.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupFever)

void PopupFever::OnCreate() {
    UIBase::OnCreate();
    const FeverSystem& fever = *GameRoot::Instance().FeverSystem;
    fever.FeverTime.Subscribe(this, [this](bool isOn) {
        remindTimeRoot->SetActive(isOn);
        ShowCoins();
    });
    fever.FeverRemindTime.Subscribe(this, [this](float seconds) {
        // The fraction is cut off: 9.8 seconds show as 9.
        textRemindTime->SetText(Kestovan::Utility::GetTimeStringFormattingShort(static_cast<int>(seconds)));
    });
    startBtn->OnClick.Subscribe(this, [this] { OnClickFever(); });
}

void PopupFever::OnShowBefore() {
    UIBase::OnShowBefore();
    ShowCoins();
}

void PopupFever::ShowCoins() const {
    const int coins = FeverSystem::CoinCount();
    textCoin->SetText(Format("{0}/1", coins));
    // The button needs at least one coin and no fever already running.
    startBtn->SetInteractable(coins > 0 && !GameRoot::Instance().FeverSystem->FeverTime.Get());
}
