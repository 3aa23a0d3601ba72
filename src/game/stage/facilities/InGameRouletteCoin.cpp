/*
 * Shows the player's roulette coins against the price of a spin and opens the roulette popup.
 * Changes of the run count and of the coins both end in Refresh, which redraws the text and both
 * buttons together.
 */
#include "game/stage/facilities/InGameRouletteCoin.h"

#include "engine/scene/Component.h"
#include "game/core/Utility.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/tables/EventGachaExtention.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/RouletteData.h"

REGISTER_COMPONENT(InGameRouletteCoin)

using Kestovan::Utility::CalculateMoneyToString;

void InGameRouletteCoin::OnCreate() {
    InGameFloatingUI::OnCreate();
    btn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
    emptyBtn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
    // Without roulette data nothing is subscribed, while the buttons still answer, as they were
    // wired first.
    const auto& roulette = CurMode().EventData->RouletteData;
    if (!roulette)
        return;
    roulette->RunCountProperty.Subscribe(this, [this](int count) { UpdateGachaRun(count); });
    roulette->RouletteCoin.Subscribe(this, [this](const BigInt& coins) { UpdateRouletteCoin(coins); });
}

void InGameRouletteCoin::UpdateGachaRun(int /*count*/) {
    // The count itself isn't needed, because Refresh asks for the current price anew.
    Refresh();
}

void InGameRouletteCoin::UpdateRouletteCoin(const BigInt& coins) {
    CurRouletteCoin = coins;
    Refresh();
}

void InGameRouletteCoin::Refresh() {
    RoulettePrice = Kestovan::EventGachaExtention::GetGachaPrice();
    text->SetText(CalculateMoneyToString(CurRouletteCoin) + "/" + CalculateMoneyToString(RoulettePrice));
    // An exact match is enough: 30 coins pay for a price of 30, 29 don't.
    const bool affordable = RoulettePrice <= CurRouletteCoin;
    btn->SetInteractable(affordable);
    // Shown just while the spin button can't be pressed, so a tap still opens the roulette.
    emptyBtn->SetActive(!affordable);
}

void InGameRouletteCoin::OnClickBtn() {
    const auto row = Kestovan::Tables::GetTable<Kestovan::EventDate>()->GetData(CurMode().EventData->EventIdx);
    // Passes -1 as the stage when the event has no row.
    Screens().OpenUI<PopupEventRoulette>(this, {}, {}, true, row ? row->stage_idx : -1);
}
