#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"

#include <string>

class FlyAds;

/// Sends the flying advert across the stage at regular intervals, and draws the reward that it carries.
class FlyADSystem : public Mortal {
public:
    void Init();
    /// After each change of stage: takes the flyer away, and restarts the cool time on a stage that has one.
    void AdFlyShowUpStage();
    void Update();

    /// With `refreshReward` it also draws the next reward.
    void ResetCoolTime(bool refreshReward);
    void CreateFly();
    void CloseFlyAds();
    /// Tells the main game's flyer from each event's.
    static std::string GetFlyAdsName();

    /// The reward on board.
    int rewardType = -1;
    int rewardIdx = -1;
    BigInt rewardCnt = -1;

    /// Seconds of the stage's earnings that the money reward is worth.
    int adfly_reward_coin_value = 0;

private:
    bool IsFlying() const;
    int TotalWeight() const;
    void DrawReward();

    int adfly_showup_start_stage = 0;
    /// Seconds from one flight to the next.
    int adfly_showup_time = 0;
    /// The weights of the four rewards.
    int adfly_reward_coin_ratio = 0;
    int adfly_reward_button_ratio = 0;
    int adfly_reward_silverkey_ratio = 0;
    int adfly_reward_goldkey_ratio = 0;
    /// Material, to which a main stage adds its number.
    int adfly_reward_button_value = 0;
    int adfly_event_reward_button_value = 0;
    int adfly_reward_silverkey_value = 0;
    int adfly_reward_goldkey_value = 0;

    /// When the cool time started.
    DateTime flyTime;
    Ref<FlyAds> cachedFlyAds;
    /// The first stage with a flyer has been reached in this run.
    bool bPossible = false;
    Lifetime loading;
};
