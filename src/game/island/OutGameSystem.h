#pragma once

#include "engine/base/Lifetime.h"

/// Runs the island.
class OutGameSystem : public Mortal {};
