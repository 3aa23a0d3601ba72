/*
 * Runs the stage's right column: buttons are wired and checked against the content locks on
 * creation, and the event entries are settled after each show. The pass button depends on the game
 * type and on whether the pass is owned.
 */
#include "game/ui/hud/HudRight.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/events/popups/PopupEventPremiumPass.h"
#include "game/quests/screens/HUDQuest.h"
#include "game/quests/screens/PopupHistory.h"
#include "game/shop/ShopSystem.h"
#include "game/stage/StageValues.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/AchievementBar.h"

REGISTER_COMPONENT(HudRight)

void HudRight::OnCreate() {
    AchievementBar::OnCreate();
    HistoryBtn->OnClick.Subscribe(this, [] { Screens().OpenUI<PopupHistory>(); });
    // The popup also receives UnlockPass as a callback, so that the button can be checked again
    // after a purchase without waiting for the next show.
    EventPassBtn->OnClick.Subscribe(this, [this] {
        Screens().OpenUI<PopupEventPremiumPass>(
            this, [](const Ref<PopupEventPremiumPass>&) {}, {this, [this] { UnlockPass(); }}, true,
            ProjectUtility::GetRunStage());
    });
    // The locks are read on creation only; content that opens later doesn't appear through this
    // class.
    HistoryBtn->SetActive(ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::history));
    AchievementBtn->SetActive(ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::achievement));
}

void HudRight::Init() {
    if (const auto quests = Screens().GetUI<HUDQuest>())
        SetPosition(quests->RightColumnCorner());
}

void HudRight::OnShowAfter() {
    AchievementBar::OnShowAfter();
    const bool onEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    EventTimeBtn->SetActive(onEvent);
    // UnlockPass looks at ownership alone, so the game type has to be tested here before it is
    // called.
    if (onEvent)
        UnlockPass();
    else
        EventPassBtn->SetActive(false);
}

void HudRight::UnlockPass() const {
    EventPassBtn->SetActive(!GameRoot::Instance().ShopSystem->EventPass);
}
