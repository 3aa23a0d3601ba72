#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the card exchange's timer.
class ExchangeSystem : public Mortal {};
