/*
 * Shows the island's balances and gives the landing places for currencies that fly to them. The
 * buttons are wired once, while the balances are bound again before each show.
 */
#include "game/ui/hud/HudOutGameTop.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/stage/StageValues.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/AchievementBar.h"
#include "game/ui/hud/Counters.h"
#include "game/ui/screens/PopupOption.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(HudOutGameTop)

using Config::CurrencyID;

void HudOutGameTop::OnCreate() {
    AchievementBar::OnCreate();
    menuBtn->OnClick.Subscribe(this, [] { Screens().OpenUI<PopupOption>(ProjectUtility::GetRunStage()); });
    Counters::LeadToShop(korvatCoinBtn, CurrencyID::KorvatCoin);
    Counters::LeadToShop(ticketBtn, CurrencyID::KorvatRice);
    Counters::LeadToShop(cashBtn, CurrencyID::Cash);
}

void HudOutGameTop::OnShowBefore() {
    AchievementBar::OnShowBefore();
    SyncData();
}

void HudOutGameTop::SyncData() {
    const UserDataSystem& user = UserData();
    // Ends the bindings of the last call. Without this, each show would add another set, and the
    // money text could still follow the records of an earlier mode.
    counters.Renew();
    Counters::Show(counters, user.CurMode->Money, moneyText);
    Counters::Show(counters, user.mainData->KorvatCoin, korvatCoin);
    Counters::Show(counters, user.Cash, cashText);
    // Money comes from the current mode, but the rice is the main game's, whichever mode is
    // current.
    Counters::Show(counters, user.mainData->Rice, ticketText);
}

Vec2 HudOutGameTop::GetHUDWorldPos(int idx) const {
    switch (idx) {
    case CurrencyID::Money:
    case CurrencyID::EventMoney: return moneyText->Position();
    // The island has no material counter.
    case CurrencyID::Material:
    case CurrencyID::KorvatCoin: return korvatCoin->Position();
    case CurrencyID::Cash: return cashText->Position();
    case CurrencyID::KorvatRice: return ticketText->Position();
    // The reward landing code reads zero as "no place" and then leaves out its slide correction.
    default: return {};
    }
}
