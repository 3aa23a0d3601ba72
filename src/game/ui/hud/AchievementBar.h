#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/hud/HUDBar.h"

/// A bar with the achievements' button and its red dot.
class AchievementBar : public HUDBar {
public:
    /// The island's top bar on the island, and the stage's right column elsewhere; nothing while it is not loaded.
    static Ref<AchievementBar> Current();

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
