/*
 * Turns big numbers and durations into short texts, and world positions into canvas positions. The
 * money text combines the leading digits with a letter suffix for the power of a thousand. The
 * time texts share one split into days, hours, minutes and seconds.
 */
#include "game/core/Utility.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/widgets/Button.h"

#include <fmt/core.h>

namespace Kestovan::Utility {

namespace {

constexpr int DigitsPerGroup = 3;
constexpr int Letters = 26;
constexpr int LetterPairs = Letters * Letters;

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 60 * SecondsPerMinute;
constexpr int SecondsPerDay = 24 * SecondsPerHour;

/// `group` counts the thousandfolds, from 1.
std::string Suffix(int group) {
    // Groups 1 to 26 are a to z, 27 is aa, 28 is ab and 702 is zz. Then 703 starts again at Aa and
    // 1379 at AA. From 2055 on the pairs are used up and the power of ten is written instead, here
    // e6165.
    if (group <= Letters)
        return {static_cast<char>('a' + group - 1)};

    constexpr std::string_view FirstPairs[] = {"aa", "Aa", "AA"};
    const int series = (group - Letters - 1) / LetterPairs;
    const int pair = (group - Letters - 1) % LetterPairs;
    if (series >= std::ssize(FirstPairs))
        return fmt::format("e{}", group * DigitsPerGroup);
    return {static_cast<char>(FirstPairs[series][0] + pair / Letters),
            static_cast<char>(FirstPairs[series][1] + pair % Letters)};
}

// Each part is what remains after the larger units: 93784 seconds are 1 day, 2 hours, 3 minutes
// and 4 seconds.
struct TimeParts {
    explicit TimeParts(int total)
        : days(total / SecondsPerDay),
          hours(total % SecondsPerDay / SecondsPerHour),
          minutes(total % SecondsPerHour / SecondsPerMinute),
          seconds(total % SecondsPerMinute) {}

    int days;
    int hours;
    int minutes;
    int seconds;
};

} // namespace

std::string CalculateMoneyToString(const BigInt& value) {
    const std::string text = value.ToString();
    // Split off so that the minus sign does not count as a digit: -999 stays as it is, and -1234
    // becomes -1.2a.
    const std::string_view sign = text.starts_with('-') ? "-" : "";
    const std::string_view digits = std::string_view(text).substr(sign.size());
    if (Count(digits) <= DigitsPerGroup)
        return text;

    const int magnitude = Count(digits) - 1;
    // One to three digits stand before the point. 12345 has magnitude 4, so two digits lead and
    // the result is 12.3a. The next digit always exists, as at least four are left here. Later
    // ones are cut, not rounded: 1999 gives 1.9a.
    const int lead = magnitude % DigitsPerGroup + 1;
    return fmt::format("{}{}.{}{}", sign, digits.substr(0, lead), digits[lead], Suffix(magnitude / DigitsPerGroup));
}

std::string GetTimeStringFormattingShort(int seconds) {
    const TimeParts time(seconds);
    if (seconds >= SecondsPerDay)
        return fmt::format("{}d {}h", time.days, time.hours);
    if (seconds >= SecondsPerHour)
        return fmt::format("{}h {}m", time.hours, time.minutes);
    return fmt::format("{}m {}s", time.minutes, time.seconds);
}

std::string GetTimeStringFormattingLong(int seconds) {
    const TimeParts time(seconds);
    if (seconds >= SecondsPerDay)
        return fmt::format("{}d {}h {}m {}s", time.days, time.hours, time.minutes, time.seconds);
    if (seconds >= SecondsPerHour)
        return fmt::format("{}h {}m {}s", time.hours, time.minutes, time.seconds);
    return fmt::format("{}m {}s", time.minutes, time.seconds);
}

std::string GetTimeStringFormattingBoost(int seconds) {
    return fmt::format("{}s", TimeParts(seconds).seconds);
}

std::string GetTimeHour(int seconds) {
    return fmt::format("{}h", TimeParts(seconds).hours);
}

Vec2 worldToUISpace(const Ref<Canvas>& parentCanvas, Vec2 worldPos) {
    Node& canvas = parentCanvas->GetNode();
    return canvas.LocalToWorld().Apply(worldToLocalUISpace(&canvas, worldPos));
}

Vec2 worldToLocalUISpace(const Ref<Node>& parentT, Vec2 worldPos) {
    // The camera gives a screen position first; the inverse of the parent's transform then
    // expresses it in the parent's own coordinates.
    return parentT->LocalToWorld().Inverse().Apply(Camera::Main()->WorldToScreen(worldPos));
}

void SetActiveCheck(const Ref<Node>& target, bool value) {
    if (target)
        target->SetActive(value);
}

void SetInterActiveCheck(const Ref<Button>& target, bool value) {
    // The setter is called only on a real change, so repeated calls with the same value do
    // nothing. An empty target is ignored.
    if (target && target->IsInteractable() != value)
        target->SetInteractable(value);
}

} // namespace Kestovan::Utility
