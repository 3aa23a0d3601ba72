#pragma once

#include <string_view>

/// What the setting of text needs to know about characters.
namespace Characters {

/// Removes the first character of UTF-8 `text`, which must not be empty. A malformed byte gives U+FFFD.
char32_t Take(std::string_view& text);

bool IsHangul(char32_t code);
/// Han characters, and the full-width punctuation that goes with them.
bool IsChinese(char32_t code);
bool IsSpace(char32_t code);
/// Whether a line may end between the two.
bool CanBreak(char32_t before, char32_t after);

} // namespace Characters
