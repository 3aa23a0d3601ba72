/*
 * Shows the running totals of a stage's quick wins and lets the player make another. `Init` copies
 * the stage row, stores the callback that makes a win and computes the first totals. Each further
 * win runs the callback and then adds the row's amounts once more. Closing hands the totals, not
 * the amounts of a single win, to the reward effects.
 */
#include "game/tower/lobby/PopupTowerReward.h"

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/economy/PopupTowerTicket.h"
#include "game/tower/lobby/PopupTowerComplete.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

REGISTER_COMPONENT(PopupTowerReward)

namespace {

// Delay between one reward's effect and the next: three rewards start at 0.2, 0.4 and 0.6.
constexpr float RewardStagger = 0.2f;

} // namespace

void PopupTowerReward::OnCreate() {
    UIBase::OnCreate();
    close->OnClick.Subscribe(this, [this] { OnClickClose(); });
    reClear->OnClick.Subscribe(this, [this] { OnClickInstantClear(); });
}

void PopupTowerReward::Init(const Kestovan::TowerStageData& _data,
                            Callback<const Kestovan::TowerStageData&> _instantClearAction) {
    data = _data;
    instantClearAction = std::move(_instantClearAction);
    // Totals and slots are reset, so that a stage with fewer rewards does not keep any from the
    // one shown before.
    tempCntList.clear();
    for (const auto& cell : rewardObj)
        cell->SetActive(false);

    // The row's three reward lists run in parallel. `at` throws if the type or idx list is shorter
    // than the values, or if there are more rewards than slots.
    for (size_t i = 0; i < data->reward_value.size(); ++i) {
        tempCntList.push_back(ProjectUtility::CheckGetTimerReward(data->reward_type.at(i), data->reward_idx.at(i),
                                                                  data->reward_value[i]));
        rewardImage.at(i)->SetSprite(ProjectUtility::GetRewardIconImg(data->reward_type.at(i), data->reward_idx.at(i)));
        rewardObj.at(i)->SetActive(true);
    }
    if (const auto boss = Kestovan::Tables::GetTable<Kestovan::TowerMonster>()->GetData(data->monster_idx))
        clearText->SetText(Tr("str_lumpet_tower_win_title_desc", Tr(boss->name)));
    SetText();
}

void PopupTowerReward::SetText() {
    for (size_t i = 0; i < data->reward_type.size(); ++i)
        rewardText.at(i)->SetText(Kestovan::Utility::CalculateMoneyToString(tempCntList.at(i)));
}

void PopupTowerReward::OnClickInstantClear() {
    // Without a ticket nothing is won or added, and the ticket popup opens instead. This is only a
    // test; no ticket is taken here.
    if (UserData().towerData->ticketCount.Get() < 1) {
        Screens().OpenUI<PopupTowerTicket>(this, [](const Ref<PopupTowerTicket>& popup) { popup->Init(); });
        return;
    }
    instantClearAction(*data);
    // A reward worth 50 at each win reads 50 after the first, 100 after the second and 150 after
    // the third.
    AddTempCount();
    SetText();
}

void PopupTowerReward::AddTempCount() {
    for (size_t i = 0; i < data->reward_type.size(); ++i)
        tempCntList.at(i) +=
            ProjectUtility::CheckGetTimerReward(data->reward_type[i], data->reward_idx.at(i), data->reward_value.at(i));
}

void PopupTowerReward::OnClickClose() {
    Hide();
    // Without a call to `Init` there is no row, and closing only hides the popup.
    if (!data)
        return;
    const int n = Count(data->reward_value);
    // Spreads the effects evenly across the screen: a width of 1080 and three rewards give a
    // spacing of 270 and positions 270, 540 and 810. The added 1 also keeps the divisor above zero
    // when there are no rewards.
    const int spacing = static_cast<int>(ScreenSize.x) / (n + 1);
    for (int i = 0; i < n; ++i)
        PopupTowerComplete::RewardGetting(RewardStagger * static_cast<float>(i + 1), data->reward_type.at(i),
                                          data->reward_idx.at(i), tempCntList.at(i),
                                          static_cast<float>(spacing * (i + 1)));
}
