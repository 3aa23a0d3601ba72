#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the fever gauge.
class FeverSystem : public Mortal {};
