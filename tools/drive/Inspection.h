#pragma once

#include <string>
#include <vector>

namespace Drive {

/// One sentence for each text on the screen that is clipped, lacks a glyph, or stands for a missing key.
std::vector<std::string> FindBadTexts();

} // namespace Drive
