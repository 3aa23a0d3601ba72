/*
 * Binds the balances to their texts and the counter buttons to the shop, once, on creation. Later
 * changes of an amount arrive through those bindings.
 */
#include "game/ui/hud/HUDTotal.h"

#include "engine/scene/Component.h"
#include "game/ui/hud/Counters.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(HUDTotal)

void HUDTotal::OnCreate() {
    const UserDataSystem& user = UserData();
    Counters::Show(this, user.mainData->KorvatCoin, korvatCoinText);
    // Both rice texts follow the same balance, that of the current mode, and both of their buttons
    // lead to the same currency, so either one can serve a layout.
    Counters::Show(this, user.CurMode->Rice, ticketText);
    Counters::Show(this, user.CurMode->Rice, eventTicketText);
    Counters::Show(this, user.CurMode->Material, materialText);
    Counters::Show(this, user.CurMode->Money, moneyText);
    Counters::Show(this, user.Cash, cashText);

    using Config::CurrencyID;
    Counters::LeadToShop(korvatCoinBtn, CurrencyID::KorvatCoin);
    Counters::LeadToShop(ticketBtn, CurrencyID::KorvatRice);
    Counters::LeadToShop(eventTicketBtn, CurrencyID::KorvatRice);
    Counters::LeadToShop(moneyBtn, CurrencyID::Money);
    Counters::LeadToShop(materialBtn, CurrencyID::Material);
    Counters::LeadToShop(cashBtn, CurrencyID::Cash);
}
