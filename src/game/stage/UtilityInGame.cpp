/*
 * Puts a quest's numbers into its text, with large amounts shortened by the money format.
 */
#include "game/stage/UtilityInGame.h"

#include "engine/base/Format.h"
#include "game/core/Utility.h"

std::string UtilityInGame::GetChangePromiseString(std::string input, int quest_object_idx,
                                                  const BigInt& quest_object_value) {
    constexpr int LargestPlainValue = 10000;
    // Exactly 10000 is still written out; 10001 is the first value to take the money format.
    const std::string value = quest_object_value > LargestPlainValue
                                  ? Kestovan::Utility::CalculateMoneyToString(quest_object_value)
                                  : quest_object_value.ToString();
    // The closing brace is part of the pattern, so this leaves the longer origin placeholder
    // intact for the next step.
    input = ReplaceAll(std::move(input), "{quest_object_idx}", "");
    input = ReplaceAll(std::move(input), "{quest_object_idx_origin}", std::to_string(quest_object_idx));
    return ReplaceAll(std::move(input), "{quest_value}", value);
}
