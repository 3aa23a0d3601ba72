/*
 * Computes an event monument's figures from the table row of its current level and pays out what
 * it has produced. SetUpgradeData caches that row and the calc values, and CheckUpgrade,
 * GetNextLevelValue and GetReward rely on that cache, so it has to be refreshed whenever the level
 * changes. The number of cards is not cached but read from the user data at each call.
 */
#include "game/events/monument/EventMonumentModel.h"

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/SoundPlayer.h"
#include "game/island/MonumentModel.h"
#include "game/shop/packs/CardDraw.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/tables/IslandTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupReward.h"
#include "game/userdata/UserDataSystem.h"

#include <algorithm>

namespace {

using Config::RewardType;

Maybe<const Kestovan::MonumentEventData> RowAt(int id, int level) {
    return Kestovan::Tables::GetTable<Kestovan::MonumentEvent>()->GetData({id, level});
}

MonumentModel::LevelValue ValueOf(const Kestovan::MonumentEventData& row) {
    return {row.reward_value, row.reward_max_value, row.produce_time};
}

} // namespace

void EventMonumentModel::SetUpgradeData() {
    // Level 0, not built yet, is raised to 1. If the row is missing, cost, time and rewards all
    // become 0.
    eventMonuemntData = RowAt(id, std::max(level.Get(), 1));
    const LevelValue value = eventMonuemntData ? ValueOf(*eventMonuemntData) : LevelValue{};
    calcCostValue = eventMonuemntData ? eventMonuemntData->need_card_count : 0;
    calcProduceTime = value.produceTime;
    calcRewardValue = value.reward;
    calcRewardMaxValue = value.rewardMax;
}

bool EventMonumentModel::CheckUpgrade() const {
    if (IsMaxLevel() || !eventMonuemntData)
        return false;
    // The cost stands in the row of the level being left: if level 2's row asks for 5 cards, 5 are
    // enough to reach level 3 and 4 are not.
    return GetCardCount() >= eventMonuemntData->need_card_count;
}

MonumentModel::LevelValue EventMonumentModel::GetNextLevelValue() const {
    // The top level is checked before the lookup, so no row past it is asked for. A missing row
    // ends the same way, with the current figures.
    const auto next = level.Get() + 1 > tbMonument->max_level ? Maybe<const Kestovan::MonumentEventData>()
                                                              : RowAt(id, level.Get() + 1);
    return next ? ValueOf(*next) : LevelValue{calcRewardValue, calcRewardMaxValue, calcProduceTime};
}

void EventMonumentModel::GetReward() {
    // What piled up is capped at the level's maximum: 130 with a maximum of 100 pays 100.
    const BigInt reward = std::min(curRewardValue(), calcRewardMaxValue);
    const int type = eventMonuemntData ? eventMonuemntData->reward_type : 0;
    const int idx = eventMonuemntData ? eventMonuemntData->reward_id : 0;
    switch (type) {
    case RewardType::Item:
        Screens().OpenUI<PopupReward>(&Screens(), [type, idx, reward](const Ref<PopupReward>& popup) {
            popup->Set(type, idx, reward, true, true, {});
            popup->SetQuestType(false);
        });
        break;
    case RewardType::Card:
        PopupGacha::Open(&Screens(), {.gachatype = PopupGacha::OpenType::Quest,
                                      .type = type,
                                      .idx = idx,
                                      .value = reward.ToInt(),
                                      .opentype = CardOpenType::UserFacility,
                                      .isGoodEffect = true});
        break;
    // Currency is credited directly, with no popup; items and cards are handed to one.
    case RewardType::Currency: UserData().SetReward(type, idx, reward); break;
    default: // Whatever piled up of another kind is let go.
        break;
    }
    PlaySound("effect_coin_get");
    // Runs after each of the branches, so the reward has to be worked out before it.
    RewardInit();
}

int EventMonumentModel::GetCardCount() const {
    return UserData().EventMonumentCount.ValueOr(id);
}
