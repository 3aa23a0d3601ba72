/*
 * Draws a row of marks and pays a bonus from the tables when the row is full. `AddMark` saves and
 * shows one more mark; if that fills the row, it counts the row and, after a delay, pays, empties
 * it and draws it anew. Both counts live in the user data, and the number of rows filled so far
 * decides how long the next one is.
 */
#include "game/ui/screens/RewardGauge.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/widgets/ItemReward.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(RewardGauge)

namespace {

/// The full row is admired for this long.
constexpr float PayoutDelay = 1;

Config::RewardItemData Bonus() {
    return {DefineValue("ads_double_reward_type"), DefineValue("ads_double_reward_type_id"),
            DefineValue("ads_double_reward_type_value")};
}

} // namespace

int RewardGauge::Size() {
    const int filled = UserData().RewardTotalCount;
    // With limits of 2 and 5, say, the first two rows have the first length, the next three the
    // second, and later ones the third.
    if (filled < DefineValue("ads_double_reward_count_1"))
        return DefineValue("ads_double_reward_count_gauge_1");
    if (filled < DefineValue("ads_double_reward_count_2"))
        return DefineValue("ads_double_reward_count_gauge_2");
    return DefineValue("ads_double_reward_count_gauge_3");
}

void RewardGauge::Draw() const {
    const Config::RewardItemData bonus = Bonus();
    bonusIcon->SetSprite(ProjectUtility::GetRewardIconImg(bonus.rewardType, bonus.rewardIdx));
    bonusText->SetText(ItemReward::AmountText(bonus.rewardType, bonus.rewardIdx, bonus.rewardValue));
    DrawMarks(Size());
}

void RewardGauge::DrawMarks(int size) const {
    const int marks = UserData().RewardCount;
    // A saved count may exceed the row: 5 marks in a row of 3 leave 0 to go, not -2.
    rewardRemainText->SetText(Tr("str_double_reward_bonus_desc", std::max(size - marks, 0)));
    for (int i = 0; i < Count(rewardGauge); ++i) {
        // At size 5 with 2 marks, five places are visible and the first two have their child lit.
        rewardGauge[i]->SetActive(i < size);
        rewardGauge[i]->Child(0)->SetActive(i < marks);
    }
}

void RewardGauge::AddMark(Vec2 payFrom) const {
    // Read once, up front, because raising `RewardTotalCount` below can change what `Size`
    // returns, and this row has to be judged by its own length.
    const int size = Size();
    // The counts come from the save, which may hold anything.
    UserData().RewardCount = Saturate(int64_t{UserData().RewardCount} + 1);
    UserData().Save(false);
    DrawMarks(size);
    if (UserData().RewardCount < size)
        return;

    if (!GameRoot::Instance().ShopSystem->VIP)
        Track("m_quest_reward_ads_2", {{"stage", CurMode().StageData->StageIdx}, {"gauge", size}});
    UserData().RewardTotalCount = Saturate(int64_t{UserData().RewardTotalCount} + 1);
    // The wait runs on `GameRoot`, so the bonus is paid and the row emptied even if the gauge has
    // gone by then; only the drawing needs it. `payFrom` is a copied position and does not need
    // the button either.
    GameRoot::Instance().WaitTimeAndCallback(PayoutDelay, [gauge = Ref(this), payFrom] {
        const Config::RewardItemData bonus = Bonus();
        ProjectUtility::PlayGoodsEffect(bonus.rewardType, bonus.rewardIdx, bonus.rewardValue, {.startPos = payFrom});
        UserData().RewardCount = 0;
        UserData().Save(false);
        if (gauge)
            gauge->Draw();
    });
}
