#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

/// "#RRGGBB".
std::string ColorCode(const Color& color);
/// `text` inside the tag that makes a `Text` draw it in that colour. The tag has no alpha.
std::string Colored(std::string_view text, const Color& color);
