/*
 * Decodes UTF-8 one character at a time and judges from the two characters around a gap whether a
 * line may end there.
 */
#include "engine/draw/Characters.h"

#include <bit>

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr std::u32string_view NeverFirst = U"，。、．！？：；）】》〉」』〕｝％～…—·・”’,.!?:;)]}%";
constexpr std::u32string_view NeverLast = U"（【《〈「『〔｛“‘([{";

bool IsAmong(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

} // namespace

namespace Characters {

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    // The bytes 0xE4 0xB8 0xAD have a lead of three ones: the mask 0x0F keeps 4, and six bits from
    // each other byte make 0x4E2D.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `text`, so the next call reads it afresh.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

bool IsHangul(char32_t code) {
    return (code >= 0xAC00 && code <= 0xD7FF) || (code >= 0x1100 && code <= 0x11FF) ||
           (code >= 0x3130 && code <= 0x318F);
}

bool IsChinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF && !IsHangul(code)) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsSpace(char32_t code) {
    return code <= ' ' || code == U'\u3000';
}

bool CanBreak(char32_t before, char32_t after) {
    // These refusals come first, so that a full stop never starts a line even after a Chinese
    // character.
    if (IsSpace(after) || IsAmong(NeverFirst, after) || IsAmong(NeverLast, before))
        return false;
    // A hyphen before a digit, as in -5, allows no break.
    return IsSpace(before) || IsChinese(before) || IsChinese(after) || (before == '-' && after >= 'A');
}

} // namespace Characters
