#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the hire board.
class ReviseHireSystem : public Mortal {};
