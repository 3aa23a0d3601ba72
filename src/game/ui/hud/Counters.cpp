/*
 * Binds currency balances to texts and buttons to the shop, so that bars share one way of showing
 * amounts. Each text is captured by value in its subscription, which lasts as long as the owner
 * passed in.
 */
#include "game/ui/hud/Counters.h"

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/reactive/Reactive.h"
#include "game/core/Config.h"
#include "game/core/Utility.h"
#include "game/shop/ShopUtility.h"

namespace Counters {

void Show(const Owner& owner, const Reactive<BigInt>& balance, const Ref<Text>& text) {
    if (text)
        balance.Subscribe(
            owner, [text](const BigInt& amount) { text->SetText(Kestovan::Utility::CalculateMoneyToString(amount)); });
}

void Show(const Owner& owner, const Reactive<int>& balance, const Ref<Text>& text) {
    if (text)
        balance.Subscribe(owner, [text](int amount) { text->SetText(std::to_string(amount)); });
}

void LeadToShop(const Ref<Button>& button, Config::CurrencyID::Value currency) {
    // The button is its own owner, so the subscription needs no other object to end it.
    if (button)
        button->OnClick.Subscribe(button, [currency] { ProjectUtility::GotoShop(currency); });
}

} // namespace Counters
