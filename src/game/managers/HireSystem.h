#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the hire seats.
class HireSystem : public Mortal {};
