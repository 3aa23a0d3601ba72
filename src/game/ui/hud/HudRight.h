#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/AchievementBar.h"

/// The column on the stage's right: achievements, history and the event's pass.
class HudRight : public AchievementBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUDRight", true};

    /// Hangs it under the quest panel.
    void Init();
    void OnShowAfter() override;
    /// Offers the premium pass unless it is owned.
    void UnlockPass() const;

private:
    void OnCreate() override;

    Ref<Button> HistoryBtn;
    Ref<Button> EventPassBtn;
    /// The time left of the event, on its stage only.
    Ref<Node> EventTimeBtn;
    TEMPLATE_FIELDS(HistoryBtn, EventPassBtn, EventTimeBtn)
};
