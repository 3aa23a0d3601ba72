#pragma once

#include "engine/assets/Blueprint.h"

/// Makes the blueprint's nodes under `parent` and binds their fields; the new root is left inactive. Throws
/// `ContentError`. With `unheardActions`, it notes there each action that nothing at or above its sender has.
Ref<Node> BuildInstance(Blueprint& blueprint, Node& parent, std::vector<std::string>* unheardActions = nullptr);
