#include "game/ui/hud/AchievementBar.h"

#include "game/core/GameRoot.h"
#include "game/quests/AchievementSystem.h"
#include "game/ui/UISystem.h"

void AchievementBar::OnCreate() {
    HUDBar::OnCreate();
    // TODO(quests): AchievementBtn opens PopupAchievement and calls its Init
}

void AchievementBar::OnShowAfter() {
    HUDBar::OnShowAfter();
    CheckAchievementReddotOn();
}

void AchievementBar::CheckAchievementReddotOn() const {
    const AchievementSystem& achievements = *GameRoot::Instance().AchievementSystem;
AchievementReddotOn(achievements.CheckDailyReddot() || achievements.CheckAchievementReddot());
}
