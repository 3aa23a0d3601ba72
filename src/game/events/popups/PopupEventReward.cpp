/*
 * Shows the event system's pending rewards as cells and pays them out visually on closing. Hide
 * drives the end: it flies the listed rewards, empties the shared list and destroys the cells.
 */
#include "game/events/popups/PopupEventReward.h"

#include "engine/draw/Graphic.h"
#include "engine/machine/services/Adverts.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventStageReward.h"
#include "game/services/KsMaxProp.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PopupEventReward)

namespace {

constexpr float RewardStagger = 0.2f;

// Asked on showing and again on hiding, so the banner follows the main stage index and not the
// event's.
bool ShowsBanner() {
    return MainData().StageData->StageIdx >= DefineValue("interstitial_appear_stage");
}

} // namespace

void PopupEventReward::OnShowBefore() {
    UIBase::OnShowBefore();
    DontCloseInteraction = true;
    for (const Config::RewardItemData& reward : GameRoot::Instance().EventSystem->RewardDatas) {
        const Ref<ItemReward> cell = rewardInst.Make(root);
        cell->Set(reward.rewardType, reward.rewardIdx, reward.rewardValue);
        loadedObjects.push_back(cell);
    }
    if (ShowsBanner())
        Adverts().ShowBannerAD(BannerPosition::TopCenter);
}

void PopupEventReward::OnHideAfter() {
    UIBase::OnHideAfter();
    if (ShowsBanner())
        Adverts().HideBannerAD();
}

void PopupEventReward::Hide() {
    UIBase::Hide();
    // The list is emptied in here, so a second Hide finds nothing to fly.
    OnClickGetAll();
    for (const Ref<ItemReward>& cell : loadedObjects)
        if (cell)
            cell->GetNode().Destroy();
    loadedObjects.clear();
}

void PopupEventReward::OnClickGetAll() {
    auto& rewards = GameRoot::Instance().EventSystem->RewardDatas;
    const int n = Count(rewards);
    // With one reward on a width of 1080 the step is 540, the middle; an empty list divides by 1.
    const int step = static_cast<int>(ScreenSize.x) / (n + 1);
    for (int i = 0; i < n; ++i)
        PopupEventStageReward::RewardGetting(static_cast<float>(i) * RewardStagger, rewards[i].rewardType,
                                             rewards[i].rewardIdx, rewards[i].rewardValue,
                                             static_cast<float>(step * (i + 1)));
    // Each waiting flight holds its own copy of its reward, so the list need not outlast this
    // call.
    rewards.clear();
}
