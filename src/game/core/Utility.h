#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <string>

class BigInt;
class Button;
class Canvas;
class Node;

/// Short texts for amounts and times, and the way from the world onto the screen.
namespace Kestovan::Utility {

/// 999 reads "999" and 12,345 "12.3a": cut, never rounded. Each thousandfold takes the next suffix of a … z, aa … zz,
/// Aa … Zz and AA … ZZ; beyond those it is a power of ten, "1.0e6165".
std::string CalculateMoneyToString(const BigInt& value);

/// "1d 0h", "23h 59m" or "0m 59s".
std::string GetTimeStringFormattingShort(int seconds);
/// "1d 1h 1m 1s", "1h 0m 0s" or "59m 59s".
std::string GetTimeStringFormattingLong(int seconds);
/// The seconds of the minute: 75 reads "15s".
std::string GetTimeStringFormattingBoost(int seconds);
/// The hours of the day: a whole day reads "0h".
std::string GetTimeHour(int seconds);

/// The position for a node of a screen canvas that is to lie over that point of the world.
Vec2 worldToUISpace(const Ref<Canvas>& parentCanvas, Vec2 worldPos);
/// The same as a local position under `parentT`.
Vec2 worldToLocalUISpace(const Ref<Node>& parentT, Vec2 worldPos);

/// These do nothing to a target that is missing.
void SetActiveCheck(const Ref<Node>& target, bool value);
void SetInterActiveCheck(const Ref<Button>& target, bool value);

/// For the node of a component.
template <class T>
    requires requires(const T& component) { component.GetNode(); }
void SetActiveCheck(const Ref<T>& target, bool value) {
    if (target)
        target->SetActive(value);
}

} // namespace Kestovan::Utility
