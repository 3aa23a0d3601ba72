#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the buffs in force.
class BuffSystem : public Mortal {};
