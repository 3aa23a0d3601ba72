#pragma once

#include "engine/assets/Markup.h"

#include <optional>
#include <string_view>

/// The value of a sum in brackets, such as "(-8*2+1.5)"; nothing when the text is not one or has no finite value.
std::optional<double> EvaluateSum(std::string_view text);

/// Replaces each `$name` or `${name}` by that parameter, and works out the sums that hold one. `$$` is a dollar sign.
Attribute Substitute(Attribute attribute, const Attributes& parameters);
