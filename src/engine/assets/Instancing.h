#pragma once

#include "engine/assets/Blueprint.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

/// Makes the blueprint's nodes under `parent` and binds their fields; the new root is left inactive. Throws
/// `ContentError`. With `findings`, it also notes there what would only fail later: an action that nothing has, and
/// whatever the components' own `Check` throws.
Ref<Node> BuildInstance(Blueprint& blueprint, Node& parent, std::vector<std::string>* findings = nullptr);
