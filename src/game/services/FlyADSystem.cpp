/*
 * Waits out a cool time, then draws a reward by weight and sends out a flyer that offers it.
 * `Init` reads the settings and `AdFlyShowUpStage` starts the clock; from then on `Update` polls,
 * and once the time is up calls `ResetCoolTime` and `CreateFly` in that order. The flyer is cached
 * and shown again as long as its name fits the current mode, and is otherwise replaced through a
 * load tied to `loading`.
 */
#include "game/services/FlyADSystem.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/services/screens/FlyAds.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageValues.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/StageData.h"

using Config::CurrencyID;
using Config::ItemType;
using Config::RewardType;

namespace {

/// What the money reward is worth until the offer works it out afresh.
constexpr int TakeOffRewardSeconds = 600;

bool IsInEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

bool IsStageStanding() {
    const Ref<InGameTycoon> mode = InGameTycoon::Current();
    return mode && mode->curInGameStage && mode->curInGameStage->FacilityStart();
}

// Empty in an event that has no number or no table row, in which case no flyer is made. An event
// row with `stage_idx` 3 gives "Event/Component/3/FlyAds".
std::optional<std::string> FlyerTemplate() {
    if (!IsInEvent())
        return "UI/Component/FlyAds";
    const int eventIdx = CurMode().EventData->EventIdx;
    const auto event = Kestovan::Tables::GetTable<Kestovan::EventDate>()->GetData(eventIdx);
    if (eventIdx == 0 || !event)
        return std::nullopt;
    return Format("Event/Component/{0}/FlyAds", event->stage_idx);
}

int Weight(std::string_view key) {
    // A negative setting becomes 0, since it would shrink the total and upset the draw in
    // `DrawReward`.
    return std::max(0, DefineValue(key));
}

} // namespace

void FlyADSystem::Init() {
    adfly_showup_time = DefineValue("adfly_showup_time");
    adfly_reward_coin_ratio = Weight("adfly_reward_coin_ratio");
    adfly_reward_button_ratio = Weight("adfly_reward_button_ratio");
    adfly_reward_silverkey_ratio = Weight("adfly_reward_silverkey_ratio");
    adfly_reward_goldkey_ratio = Weight("adfly_reward_goldkey_ratio");
    adfly_reward_coin_value = DefineValue("adfly_reward_coin_value");
    adfly_reward_button_value = DefineValue("adfly_reward_button_value");
    adfly_event_reward_button_value = DefineValue("adfly_event_reward_button_value");
    adfly_reward_silverkey_value = DefineValue("adfly_reward_silverkey_value");
    adfly_reward_goldkey_value = DefineValue("adfly_reward_goldkey_value");
    AdFlyShowUpStage();
}

void FlyADSystem::AdFlyShowUpStage() {
    adfly_showup_start_stage = DefineValue("adfly_showup_start_stage");
    if (IsFlying())
        cachedFlyAds->ForceClose();
    // Below the first stage the clock is left as it was, and `bPossible` isn't set.
    if (CurMode().StageData->StageIdx < adfly_showup_start_stage)
        return;
    flyTime = TimeSystem::GetCurTime();
    bPossible = true;
}

void FlyADSystem::Update() {
    // The clock runs on while these hold the flyer back, so one that fell due during the tutorial
    // leaves on the first free update.
    if (!bPossible || IsFlying() || GameRoot::Instance().TutorialSystem->IsActive() || !IsStageStanding())
        return;
    // With a cool time of 120, nothing happens at 119 seconds and the flyer is due at 120.
    if ((TimeSystem::GetCurTime() - flyTime).TotalSeconds() < adfly_showup_time)
        return;
    // Comes before the flyer, so that the reward is drawn by the time it shows. Restarting the
    // clock here also keeps the next updates from asking for another while the first still loads,
    // and puts off a new try by a full cool time if none could be made.
    ResetCoolTime(true);
    // With all the weights at 0 there is no reward to carry, so no flyer goes out.
    if (TotalWeight() > 0)
        CreateFly();
}

bool FlyADSystem::IsFlying() const {
    return cachedFlyAds && cachedFlyAds->IsActiveSelf();
}

int FlyADSystem::TotalWeight() const {
    return adfly_reward_coin_ratio + adfly_reward_button_ratio + adfly_reward_silverkey_ratio +
           adfly_reward_goldkey_ratio;
}

void FlyADSystem::ResetCoolTime(bool refreshReward) {
    flyTime = TimeSystem::GetCurTime();
    // The roll runs from 1 to the total, so the draw needs a total of at least 1. Otherwise the
    // former reward stays.
    if (refreshReward && TotalWeight() > 0)
        DrawReward();
}

void FlyADSystem::DrawReward() {
    const bool inEvent = IsInEvent();
    // In the main game a setting of 5 on stage 3 gives 8; an event uses its own setting as it
    // stands.
    const int material =
        inEvent ? adfly_event_reward_button_value : adfly_reward_button_value + CurMode().StageData->StageIdx;
    const std::pair<int, Config::RewardItemData> kinds[] = {
        {adfly_reward_coin_ratio,
         {RewardType::Currency, inEvent ? CurrencyID::EventMoney : CurrencyID::Money,
          ProjectUtility::GetOfflineValue(TakeOffRewardSeconds)}},
        {adfly_reward_button_ratio,
         {RewardType::Currency, inEvent ? CurrencyID::EventMaterial : CurrencyID::Material, material}},
        {adfly_reward_silverkey_ratio, {RewardType::Item, ItemType::SilverTicket, adfly_reward_silverkey_value}},
        {adfly_reward_goldkey_ratio, {RewardType::Item, ItemType::GoldTicket, adfly_reward_goldkey_value}},
    };

    // Each weight is taken off the roll until it falls to 0 or below. With weights 50, 30, 15 and
    // 5, a roll of 60 leaves 10 after the first and -20 after the second, so the second reward is
    // taken. The roll is above 0 before each step, so a weight of 0 is never picked.
    int roll = Dice().Inclusive(1, TotalWeight());
    for (const auto& [weight, reward] : kinds) {
        roll -= weight;
        if (roll > 0)
            continue;
        rewardType = reward.rewardType;
        rewardIdx = reward.rewardIdx;
        rewardCnt = reward.rewardValue;
        return;
    }
}

void FlyADSystem::CreateFly() {
    if (const GameType type = GameRoot::Instance().CurGameType();
        type == GameType::OutGame || type == GameType::MiniGame)
        return;
    // The name tells whether the cached flyer was made for this mode and event.
    if (cachedFlyAds && cachedFlyAds->GetNode().Name() == GetFlyAdsName())
        return cachedFlyAds->Show();
    // Emptied before the node is destroyed, so the cache doesn't hold a dead flyer if the new one
    // can't be made.
    if (const Ref<FlyAds> other = std::exchange(cachedFlyAds, nullptr))
        other->GetNode().Destroy();

    const std::optional<std::string> key = FlyerTemplate();
    if (!key)
        return;
    // Gives up a load still under way, so that two flyers can't arrive.
    loading.Renew();
    Assets::Instantiate<FlyAds>(*key, Screens().HUDUIRootT(), loading, [this](const Ref<FlyAds>& flyer) {
        cachedFlyAds = flyer;
        flyer->Show();
        flyer->GetNode().SetName(GetFlyAdsName());
    });
}

void FlyADSystem::CloseFlyAds() {
    // A flyer still loading would otherwise appear after the close.
    loading.Renew();
    if (cachedFlyAds)
        cachedFlyAds->ForceClose();
}

std::string FlyADSystem::GetFlyAdsName() {
    // Event 3 gives "03". `CreateFly` compares this name with the one set on the node, so both
    // must come from here.
    return IsInEvent() ? fmt::format("{:02}", CurMode().EventData->EventIdx) : "Main";
}
