#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the shop's offers and timers.
class ShopSystem : public Mortal {};
