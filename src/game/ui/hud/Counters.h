#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/reactive/Reactive.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"

/// What every currency counter does. A text or a button that the template leaves out is passed over.
namespace Counters {

/// Keeps the text at the balance while `owner` lives: a big one in the short form, any other in full.
void Show(const Owner& owner, const Reactive<BigInt>& balance, const Ref<Text>& text);
void Show(const Owner& owner, const Reactive<int>& balance, const Ref<Text>& text);
/// Has the button open the shop where that currency is sold.
void LeadToShop(const Ref<Button>& button, Config::CurrencyID::Value currency);

} // namespace Counters
