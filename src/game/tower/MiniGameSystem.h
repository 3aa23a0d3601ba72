#pragma once

#include "engine/base/Lifetime.h"

/// Loads the tower mode.
class MiniGameSystem : public Mortal {};
