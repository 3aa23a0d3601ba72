/*
 * Compares a price with the player's balance and takes it as a negative reward; PayForHire makes
 * the check itself, so its callers need not ask first.
 */
#include "game/managers/hire/HirePayment.h"

#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/userdata/UserDataSystem.h"

using Config::CurrencyID;

bool CanAffordHire(CurrencyID::Value currency, int price) {
    const GameRoot& root = GameRoot::Instance();
    const bool isMaterial = currency == CurrencyID::Material;
    // Material is read from the current mode, and any other currency is measured against Cash. A
    // balance equal to the price is enough: 100 pays 100.
    if ((isMaterial ? CurMode().Material : UserData().Cash).Get() >= price)
        return true;
    PopupInsufficient::Open(isMaterial && root.CurGameType() == GameType::Event ? CurrencyID::EventMaterial : currency);
    return false;
}

bool PayForHire(CurrencyID::Value currency, int price) {
    if (!CanAffordHire(currency, price))
        return false;
    UserData().SetReward(Config::RewardType::Currency, currency, -price);
    return true;
}
