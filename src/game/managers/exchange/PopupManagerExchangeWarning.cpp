/*
 * Puts a number into a warning text and runs the callback that belongs to the button the player
 * taps. Set has to come first, since it supplies both callbacks.
 */
#include "game/managers/exchange/PopupManagerExchangeWarning.h"

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupManagerExchangeWarning)

void PopupManagerExchangeWarning::OnCreate() {
    UIBase::OnCreate();
    YesBtn->OnClick.Subscribe(this, [this] { Answer(OnYes); });
    NoBtn->OnClick.Subscribe(this, [this] { Answer(OnNo); });
}

void PopupManagerExchangeWarning::Set(int overPoint, Callback<> onYes, Callback<> onNo) {
    OnYes = std::move(onYes);
    OnNo = std::move(onNo);
    textDesc->SetText(Tr("str_manager_card_exchange_check_excess_popup_desc1", overPoint));
}

void PopupManagerExchangeWarning::Answer(const Callback<>& answer) {
    // The popup is told to hide first, so the callback runs after that request.
    Hide();
    answer();
}
