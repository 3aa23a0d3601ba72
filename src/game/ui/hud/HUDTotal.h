#pragma once

#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

/// The strip of balances over a popup that sells things: "UI/Component/HUDTotal". It shows the record set that was in
/// play when it was made.
class HUDTotal : public Component {
private:
    void OnCreate() override;

    OptionalRef<Text> korvatCoinText;
    OptionalRef<Button> korvatCoinBtn;
    /// The rice of the main game, and of an event.
    OptionalRef<Text> ticketText;
    OptionalRef<Button> ticketBtn;
    OptionalRef<Text> eventTicketText;
    OptionalRef<Button> eventTicketBtn;
    OptionalRef<Text> moneyText;
    OptionalRef<Button> moneyBtn;
    OptionalRef<Text> materialText;
    OptionalRef<Button> materialBtn;
    OptionalRef<Text> cashText;
    OptionalRef<Button> cashBtn;
    TEMPLATE_FIELDS(korvatCoinText, korvatCoinBtn, ticketText, ticketBtn, eventTicketText, eventTicketBtn, moneyText,
                    moneyBtn, materialText, materialBtn, cashText, cashBtn)
};
