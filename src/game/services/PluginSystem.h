#pragma once

#include "engine/base/Lifetime.h"

/// Owns the wrappers of the outside services.
class PluginSystem : public Mortal {};
