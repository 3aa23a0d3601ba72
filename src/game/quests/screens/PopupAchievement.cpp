/*
 * Switches between the tabs of the achievement popup by position: the toggle, list and red dot at
 * one index belong to the `AchievementState` of that value. Player taps and the opening of the
 * popup both go through `ChangeTab`, which leaves one list active and refreshes it. On closing,
 * the bar outside is told to check its own red dot.
 */
#include "game/quests/screens/PopupAchievement.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/screens/AchievementComponent.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/AchievementBar.h"

REGISTER_COMPONENT(PopupAchievement)

void PopupAchievement::OnCreate() {
    UIBase::OnCreate();
    for (int i = 0; i < Count(Toggles); ++i)
        Toggles[i]->OnValueChanged.Subscribe(this,
                                             [this, i](bool on) { ChangeTab(static_cast<AchievementState>(i), on); });
}

void PopupAchievement::Init() {
    curState = AchievementState::Daily;
    for (const Ref<AchievementComponent>& tab : components)
        tab->Init();
}

void PopupAchievement::OnShowBefore() {
    UIBase::OnShowBefore();
    ChangeTab(AchievementState::Daily, true);
}

void PopupAchievement::ChangeTab(AchievementState tab, bool on) {
    // The toggle being switched off reports too, and must not bring its own list back.
    if (!on)
        return;
    curState = tab;
    // Set silently, as an ordinary change would call back into `ChangeTab`.
    Toggles.at(static_cast<int>(tab))->SetOnSilently(true);
    for (int i = 0; i < Count(components); ++i)
        components[i]->SetActive(i == static_cast<int>(tab));
    Refresh();
}

void PopupAchievement::Refresh() const {
    // Only the list on show is redrawn, while both red dots are checked, since a claim on one tab
    // can complete something on the other.
    components.at(static_cast<int>(curState))->Refresh();
    CheckReddotOn();
}

void PopupAchievement::CheckReddotOn() const {
    const AchievementSystem& achievements = *GameRoot::Instance().AchievementSystem;
    reddots.at(static_cast<int>(AchievementState::Daily))->SetActive(achievements.CheckDailyReddot());
    reddots.at(static_cast<int>(AchievementState::Achievement))->SetActive(achievements.CheckAchievementReddot());
}

void PopupAchievement::OnHideAfter() {
    UIBase::OnHideAfter();
    GameRoot::Instance().AchievementSystem->CheckInterstitialAD();
    if (const auto bar = AchievementBar::Current())
        bar->CheckAchievementReddotOn();
}
