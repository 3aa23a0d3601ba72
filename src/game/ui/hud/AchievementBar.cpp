/*
 * Finds the bar that carries the achievements' button in the present mode, opens the popup from it
 * and works out its red dot. The dot is computed afresh after each show; between shows it changes
 * only when somebody calls CheckAchievementReddotOn.
 */
#include "game/ui/hud/AchievementBar.h"

#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/screens/PopupAchievement.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/hud/HudOutGameTop.h"
#include "game/ui/hud/HudRight.h"

Ref<AchievementBar> AchievementBar::Current() {
    if (GameRoot::Instance().CurGameType() == GameType::OutGame)
        return Screens().GetUI<HudOutGameTop>();
    return Screens().GetUI<HudRight>();
}

void AchievementBar::OnCreate() {
    // The base set-up runs first, then the button's own.
    HUDBar::OnCreate();
    AchievementBtn->OnClick.Subscribe(this, [this] {
        Screens().OpenUI<PopupAchievement>(this, [](const Ref<PopupAchievement>& popup) { popup->Init(); });
    });
}

void AchievementBar::OnShowAfter() {
    HUDBar::OnShowAfter();
    CheckAchievementReddotOn();
}

void AchievementBar::CheckAchievementReddotOn() const {
    const AchievementSystem& achievements = *GameRoot::Instance().AchievementSystem;
    // One dot stands for both kinds, so it goes out only when neither check holds.
    AchievementReddotOn(achievements.CheckDailyReddot() || achievements.CheckAchievementReddot());
}
