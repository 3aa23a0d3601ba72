#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"

class IUserDataMode;

enum class CurrencyFlow { Earned, Spent };

/// Reports every amount of a currency that is earned, or spent, from now on. Leaving a stage's money behind is not
/// spending it. A currency that has no balance in `records` or among the gems reports nothing.
void WatchCurrency(const Owner& owner, const IUserDataMode& records, int currency, CurrencyFlow flow,
                   const Callback<const BigInt&>& onAmount);
