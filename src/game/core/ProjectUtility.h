#pragma once

// The reward, cost and unlock helpers that every feature uses. Features add their own share of this namespace in
// their own folders.

#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "game/core/Config.h"

#include <string>

/// How a reward flies to its counter: `PlayGoodsEffect(type, idx, amount, {.startPos = takeBtn->Position()})`.
struct GoodsFlight {
    /// On the screen. Without one the flight starts in the middle.
    std::optional<Vec2> startPos;
    /// Runs on arrival, across scene changes: capture only values and `Ref`s, or pass `{this, [this] { … }}`.
    Callback<> OnEnd;
    float delay = 0;
    /// A title over the icon, which also lingers longer.
    std::string viewText;
    bool ispopup = false;
    /// Grants the reward as the flight starts. False only shows it.
    bool reward = true;
    /// Flies below the popups.
    bool underOrder = false;
};

namespace ProjectUtility {

/// The preference that holds when the stage was started.
constexpr const char* SAVE_STAGE_CLEAR_TIME_KEY = "save_stage_clear_time";

Sprite GetRewardIconImg(int type, int idx);
Sprite GetItemImg(int idx);
/// The reward's name in the player's language, or empty.
std::string GetRewardString(int type, int idx);

/// Whether the player holds at least `cost` of it.
bool CheckCost(int type, int idx, const BigInt& cost);
/// Whether the feature is unlocked.
bool ContentsOpenCheck(Config::ContentsOpenType opentype);
/// For rice and island coins the count is seconds of production; this gives the amount.
BigInt CheckGetTimerReward(int rewardType, int rewardIdx, int rewardCnt);

void PlayGoodsEffect(int rewardType, int rewardIdx, const BigInt& value, const GoodsFlight& flight = {});

/// Stores the battery-saving option and sets the frame rate by it.
void SlowGraphic(bool isOn);

} // namespace ProjectUtility
