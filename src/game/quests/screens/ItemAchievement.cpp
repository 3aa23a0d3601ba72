/*
 * Draws the current step of one achievement and pays out its reward. `Refresh` takes the step from
 * the model given to `Init`, but the progress and the claimed state from `AchievementSystem`. A
 * claim marks the step there and then has the whole popup redraw itself, which brings this cell up
 * to date too.
 */
#include "game/quests/screens/ItemAchievement.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/quests/AchievementExtention.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/screens/PopupAchievement.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"

using Kestovan::AchievementData;
using Kestovan::Utility::CalculateMoneyToString;

REGISTER_COMPONENT(ItemAchievement)
REGISTER_COMPONENT(ItemAchievementGroup)

void ItemAchievement::OnCreate() {
    rewardButton->OnClick.Subscribe(this, [this] { OnClickReward(); });
}

// Has to run before `Refresh` or a tap, as both read `model`.
void ItemAchievement::Init(const Shared<AchievementModel>& shown) {
    model = shown;
    Refresh();
}

void ItemAchievement::Refresh() const {
    const AchievementData& step = model->Step(model->GetOrder());
    const auto kind = Kestovan::Tables::GetTable<Kestovan::AchievementType>()->GetData(step.achievement_type);
    if (!kind)
        return;

    const BigInt progress = GameRoot::Instance().AchievementSystem->GetProgress(model->idx);
    const std::string target = CalculateMoneyToString(step.achievement_type_count);
    icon->SetSprite(Config::GetDynamicImg(Kestovan::AchievementExtention::GetTagrgetIconString(step)));
    text->SetText(Tr(kind->type_name, target, Kestovan::AchievementExtention::GetTargetNameString(step)));
    slider->SetValue(progress.ShareOf(step.achievement_type_count));
    current->SetText(CalculateMoneyToString(progress));
    max->SetText(" " + Tr("str_achievement_max", target));
    rewardIcon->SetSprite(ProjectUtility::GetRewardIconImg(step.achievement_reward_type, step.achievement_reward_id));
    rewardText->SetText(std::to_string(step.achievement_reward_value));

    // Only the last step is ever shown once it is claimed.
    const bool isDone = AchievementSystem::IsClear(step.idx, step.order);
    // With a target of 10, a progress of 7 shows `disableObject` and the numbers, and 10 swaps
    // `disableObject` for the button. Once claimed, the button gives way to `disableObject` again,
    // the completed mark appears and the numbers go.
    const bool canClaim = !isDone && progress >= step.achievement_type_count;
    rewardButton->SetActive(canClaim);
    disableObject->SetActive(!canClaim);
    rewardCompleteObject->SetActive(isDone);
    sliderTextObj->SetActive(!isDone);
}

void ItemAchievement::OnClickReward() {
    AchievementSystem& achievements = *GameRoot::Instance().AchievementSystem;
    // Asks for the model afresh, since the one on show may have been replaced. Checking
    // `IsRewardOn` on it keeps a tap on an outdated cell from paying.
    const auto live = achievements.GetAchievementModel(model->idx);
    if (!live || !live->IsRewardOn())
        return;

    // Picked before `SetClear`, so that the reward paid and the step marked are the same one.
    const AchievementData& step = live->Step(live->GetOrder());
    ProjectUtility::PlayGoodsEffect(step.achievement_reward_type, step.achievement_reward_id,
                                    step.achievement_reward_value, {.ispopup = true});
    achievements.SetClear(step.idx, step.order);
    if (AchievementSystem::IsDaily(step.idx)) {
        // Claiming a daily mission itself counts as 1 towards `DailyClear`. This comes before the
        // popup refreshes, so the new count is already in what it draws.
        achievements.AddProgress(EAchievementType::DailyClear, 1);
        Track("m_achievements_day", {{"idx", step.idx}});
    }

    rewardAni->Play("Outgame_lumpet_Levelup");
    // The popup is refreshed rather than this cell alone, because a claim can also change other
    // cells and the red dots.
    if (const auto popup = Screens().GetUI<PopupAchievement>())
        popup->Refresh();
}

void ItemAchievementGroup::Init(int idx) const {
    // The index is part of the text key, so group 3 reads `str_achievement_group_name_3`.
    title->SetText(Tr(Format("str_achievement_group_name_{0}", idx)));
}
