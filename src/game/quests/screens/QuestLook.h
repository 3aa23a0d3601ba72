#pragma once

// What the panel's slots and the detail popup both show of a quest.

#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/draw/Image.h"

class Slider;
class Text;

namespace Kestovan {
struct StageQuestData;
}

namespace ProjectUtility {

/// Fills in `{quest_value}`, and the object's name (`{quest_object_idx}`) or number (`{quest_object_idx_origin}`).
std::string GetChangePromiseString(std::string input, int quest_object_idx, const BigInt& quest_object_value);

} // namespace ProjectUtility

namespace QuestLook {

/// In whole percents, so a bar looks full only when the target is reached.
float Share(const BigInt& value, const BigInt& target);
/// "12.3a/50.0a".
std::string MoneyOutOf(const BigInt& value, const BigInt& target);

/// Its amounts are shown with letters for the thousands, as money is.
bool CountsMoney(const Kestovan::StageQuestData& row);
/// True when the quest is complete.
bool ShowProgress(const Kestovan::StageQuestData& row, const BigInt& value, Slider& gauge, Text& label);
/// The icon of its kind in front, and that of its currency or facility behind.
void ShowIcons(const Kestovan::StageQuestData& row, Image& front, Image& back);
/// Hides the icon when there is no picture.
void ShowIcon(Image& icon, const Sprite& picture);
Sprite RewardIcon(const Kestovan::StageQuestData& row);
std::string RewardAmount(const Kestovan::StageQuestData& row);

} // namespace QuestLook
