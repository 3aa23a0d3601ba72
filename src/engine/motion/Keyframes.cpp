/*
 * Reads a track's keys from text and finds the value between them at a given time. `ParseValue`
 * splits the text at its bars and accepts it only with the keys in time order, which the search in
 * `At` relies on.
 */
#include "engine/motion/Keyframes.h"

#include "engine/base/EnumNames.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Fields.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // Text of blanks alone is removed whole; the search below then finds nothing, and `npos` + 1
    // wraps to 0, which gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool ParseKey(std::string_view text, const Keyframes& frames, Keyframes::Key& key) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || !ParseValue(Trimmed(text.substr(0, colon)), key.seconds))
        return false;

    std::string_view value = Trimmed(text.substr(colon + 1));
    // The last word is an ease only if it names one: "1.1 OutQuad" splits, while "1 2" stays
    // whole. Without a space, `npos` + 1 is 0 and the whole value is tried.
    const size_t lastWord = value.rfind(' ') + 1;
    const std::optional<Ease> ownEase = ParseEnum<Ease>(value.substr(lastWord));
    if (ownEase)
        value = Trimmed(value.substr(0, lastWord));
    key.ease = ownEase.value_or(frames.ease);
    return AnimatedProperty::Parse(frames.property, value, key.value);
}

} // namespace

bool ParseValue(std::string_view text, Keyframes& frames) {
    frames.keys.clear();
    // Running up to and including the size means that empty text, or a bar at the end, yields an
    // empty key, which is refused.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('|', start), text.size());
        if (!ParseKey(text.substr(start, end - start), frames, frames.keys.emplace_back()))
            return false;
        start = end + 1;
    }
    return std::ranges::is_sorted(frames.keys, {}, &Keyframes::Key::seconds);
}

AnimatedProperty::Value Keyframes::At(float seconds) const {
    // Takes the first key strictly later than `seconds`, so the division below cannot be by 0, and
    // of two keys at the same time the later one holds from then on.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end() || std::holds_alternative<bool>(previous.value) ||
        std::holds_alternative<Sprite>(previous.value))
        return previous.value;
    // Between 0.6 at 0 and 1.1 at 0.2, the time 0.1 is progress 0.5, which without easing blends
    // to 0.85.
    const float progress = (seconds - previous.seconds) / (next->seconds - previous.seconds);
    return AnimatedProperty::Blend(previous.value, next->value, Eased(next->ease, progress));
}
