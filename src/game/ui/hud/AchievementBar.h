#pragma once

#include "game/ui/hud/HUDBar.h"

/// A bar with the achievements' button and its red dot.
class AchievementBar : public HUDBar {
public:
    void OnShowAfter() override;
    /// Shows the dot while a daily mission or an achievement has a reward to take.
    void CheckAchievementReddotOn() const;
    void AchievementReddotOn(bool isOn) const { AchievementReddot->SetActive(isOn); }

protected:
    void OnCreate() override;

    Ref<Button> AchievementBtn;

private:
    Ref<Node> AchievementReddot;
    TEMPLATE_FIELDS(AchievementBtn, AchievementReddot)
};
