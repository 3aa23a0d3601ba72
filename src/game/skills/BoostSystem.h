#pragma once

#include "engine/base/Lifetime.h"

/// Counts the boost down.
class BoostSystem : public Mortal {};
