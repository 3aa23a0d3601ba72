#pragma once

#include "engine/base/Lifetime.h"

/// Enters, leaves and advances the stages.
class InGameSystem : public Mortal {};
