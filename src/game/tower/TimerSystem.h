#pragma once

#include "engine/base/Lifetime.h"

/// Counts the tower's tickets and turns its shop over.
class TimerSystem : public Mortal {};
