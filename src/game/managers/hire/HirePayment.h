#pragma once

#include "game/core/Config.h"

/// Whether the player has that much material, or that many gems. If not, it says so and offers the shop.
bool CanAffordHire(Config::CurrencyID::Value currency, int price);
/// Takes the price if `CanAffordHire`.
bool PayForHire(Config::CurrencyID::Value currency, int price);
