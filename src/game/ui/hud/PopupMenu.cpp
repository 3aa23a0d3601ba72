/*
 * Drops down a list of entries, each of which opens its own popup and closes the list. Set must be
 * called at each opening, because it checks the game type and the locks at that moment.
 */
#include "game/ui/hud/PopupMenu.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/exchange/PopupManagerExchange.h"
#include "game/managers/hire/PopupReviseHire.h"
#include "game/stage/StageValues.h"
#include "game/stage/screens/PopupWorldmap.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupOption.h"

REGISTER_COMPONENT(PopupMenu)

void PopupMenu::OnCreate() {
    Setting_btn->OnClick.Subscribe(this, [] { Screens().OpenUI<PopupOption>(ProjectUtility::GetRunStage()); });
    Exchange_btn->OnClick.Subscribe(this, [this] { OnClickExchange(); });
    Candidates_btn->OnClick.Subscribe(this, [this] { OnClickCandidates(); });
    ShowCase_btn->OnClick.Subscribe(this, [this] { OnClickShowCase(); });
    // The four entries get this as a second handler beside the one that opens their popup; for the
    // close button it is the only one.
    for (const Ref<Button>& button : {Setting_btn, Exchange_btn, Candidates_btn, ShowCase_btn, Close_btn})
        button->OnClick.Subscribe(this, [this] { Hide(); });
}

void PopupMenu::Set() const {
    SetActive(true);
    Btns->SetActive(true);

    using Config::ContentsOpenType;
    const GameType type = GameRoot::Instance().CurGameType();
    const bool inMain = type == GameType::Main;
    // On an event the exchange shows whatever its lock says; in the main game the lock decides. In
    // other game types it is hidden.
    Exchange_btn->SetActive(type == GameType::Event ||
                            (inMain && ProjectUtility::ContentsOpenCheck(ContentsOpenType::exchange)));
    // Hiring needs both the main game and an open lock, so an event hides it even when it has been
    // unlocked.
    Candidates_btn->SetActive(inMain && ProjectUtility::ContentsOpenCheck(ContentsOpenType::hire));
    ShowCase_btn->SetActive(inMain);
}

void PopupMenu::OnClickExchange() {
    Screens().OpenUI<PopupManagerExchange>();
}

void PopupMenu::OnClickCandidates() {
    // Opening the list of candidates counts as having seen the notice, so it is switched off here.
    Badges().ChangeOnceNotification(NotificationCategory::ReviseHireCheck, false);
    // The popup is filled in the callback, which receives the opened instance.
    Screens().OpenUI<PopupReviseHire>(
        this, [](const Ref<PopupReviseHire>& popup) { popup->Set(); }, {}, true, ProjectUtility::GetRunStage());
}

void PopupMenu::OnClickShowCase() {
    // The notice goes out on the tap, whatever the player then does on the map.
    Badges().ChangeOnceNotification(NotificationCategory::ShowCase, false);
    Screens().OpenUI<PopupWorldmap>();
}
