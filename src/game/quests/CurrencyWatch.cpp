/*
 * Turns changes of a balance into amounts earned or spent. Each watch remembers the previous
 * balance and reports only differences in its own direction, for as long as its owner's
 * subscription lasts.
 */
#include "game/quests/CurrencyWatch.h"

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/stage/InGameSystem.h"
#include "game/userdata/UserDataSystem.h"

void WatchCurrency(const Owner& owner, const IUserDataMode& records, int currency, CurrencyFlow flow,
                   const Callback<const BigInt&>& onAmount) {
    const auto watch = [&](const auto& balance) {
        balance.OnChange(owner, [flow, onAmount, before = BigInt(balance.Get())](const BigInt& now) mutable {
            const BigInt amount = flow == CurrencyFlow::Earned ? now - before : before - now;
            // Updated even when nothing is reported, so an ignored change is not counted later.
            // From 100 to 70, a Spent watch reports 30 and an Earned one nothing.
            before = now;
            if (amount > 0 && !GameRoot::Instance().InGameSystem->IsEmptyingPurse())
                onAmount(amount);
        });
    };

    using enum Config::CurrencyID::Value;
    switch (currency) {
    case Money: watch(records.Money); break;
    case Material: watch(records.Material); break;
    case Cash: watch(UserData().Cash); break;
    case KorvatCoin: watch(records.KorvatCoin); break;
    case KorvatRice: watch(records.Rice); break;
    default: break;
    }
}
