/*
 * Sets up the four shared buttons, their locks and the event's message. OnCreate wires the taps,
 * locks the cards and the shop by whether their feature is open, and leaves the event to
 * SetUpEventButton. That method chooses between an unlock hint and a countdown driven by the event
 * system's OnEventCoolTime. RefreshText later rewrites the hint, but not the countdown.
 */
#include "game/ui/hud/BottomBar.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventEnter.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/managers/screens/PopupManagerInventory.h"
#include "game/quests/UnlockHint.h"
#include "game/shop/screens/PopupShop.h"
#include "game/stage/screens/PopupStageSelect.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/SharedTables.h"
#include "game/tables/StageTables.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/BottomComponent.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

using Config::ContentsOpenType;
using Kestovan::Tables;
using ProjectUtility::ContentsOpenCheck;

namespace {

int EventUnlockStage() {
    return Tables::GetTable<Kestovan::ContentsOpen>()->GetData(NameOf(ContentsOpenType::event_open))->condition_stage;
}

bool HasReached(int stage) {
    return CurMode().StageData->StageIdx >= stage;
}

} // namespace

void BottomBar::OnCreate() {
    HUDBar::OnCreate();
    Screens().AddLocalizeRefresh(this);
    cardBtn->btn->OnClick.Subscribe(this, [this] { OnClickCard(); });
    shopBtn->btn->OnClick.Subscribe(this, [this] { OnClickShop(); });
    lumpetBtn->btn->OnClick.Subscribe(this, [this] { OnClickLumpet(); });
    eventBtn->btn->OnClick.Subscribe(this, [this] { OnClickEvent(); });
    TellWhatOpens(*cardBtn, ContentsOpenType::card_inven);
    TellWhatOpens(*shopBtn, ContentsOpenType::shop);
    TellWhatOpens(*eventBtn, ContentsOpenType::event_open);

    // Set takes "locked", hence the negation of the open checks. The Lumpets have no condition
    // here and start unlocked.
    cardBtn->Set(!ContentsOpenCheck(ContentsOpenType::card_inven));
    shopBtn->Set(!ContentsOpenCheck(ContentsOpenType::shop));
    lumpetBtn->Set(false);
    SetUpEventButton();
    Kestovan::LumpetBasicExtention::ValueAdditive().Subscribe(
        this, [this](float bonus) { lumpetPowerText->SetText("+" + FormatPercent(bonus)); });
}

void BottomBar::TellWhatOpens(BottomComponent& button, ContentsOpenType feature) {
    // The feature is captured by value, as the parameter is gone by the time of a tap.
    button.OnLockedTap.Subscribe(this,
                                 [feature] { PopupToastmessage::Tell(ProjectUtility::ContentsOpenHint(feature)); });
}

void BottomBar::SetUpEventButton() {
    if (!ContentsOpenCheck(ContentsOpenType::event_open)) {
        eventBtn->Set(true);
        ShowUnlockHint(EventUnlockStage());
        // The stage can be reached while the feature is still closed. The countdown then replaces
        // the hint, but with false it only writes text and leaves the button locked.
        if (HasReached(EventUnlockStage()))
            FollowEventCountdown(false);
        return;
    }
    // An index of 0 means that no event is open; the button is then locked and the message hidden
    // together with its parent.
    const bool hasEvent = GameRoot::Instance().EventSystem->CurOpenedEventIdx.Get() != 0;
    eventBtn->Set(!hasEvent);
    eventMessageText->GetNode().Parent()->SetActive(hasEvent);
    if (hasEvent)
        FollowEventCountdown(true);
}

void BottomBar::FollowEventCountdown(bool locksButton) {
    GameRoot::Instance().EventSystem->OnEventCoolTime.Subscribe(this, [this, locksButton](int seconds) {
        const bool locked = seconds <= 0 || GameRoot::Instance().EventSystem->IsWaitEvent();
        // Set is called only on a change, since it also renews the button's unlock watch and would
        // otherwise do so at every report. With 0 seconds left an unlocked button is locked; with
        // 30 left and no waiting event a locked one opens.
        if (locksButton && locked != eventBtn->LockState())
            eventBtn->Set(locked);
        // At zero or below the last text stays as it was.
        if (seconds > 0)
            eventMessageText->SetText(Kestovan::Utility::GetTimeStringFormattingShort(seconds));
    });
}

void BottomBar::RefreshText() {
    // Once the stage is reached the text belongs to the countdown, and writing the hint would
    // cover it.
    if (!HasReached(EventUnlockStage()))
        ShowUnlockHint(EventUnlockStage());
}

void BottomBar::ShowUnlockHint(int stage) const {
    // Events are switched off by a stage beyond the last, which is no goal to name.
    const bool exists = static_cast<bool>(Tables::GetTable<Kestovan::StageSet>()->GetData(stage));
    eventMessageText->SetText(exists ? Tr("str_unlock_stage", stage) : Tr("str_hud_soon"));
}

void BottomBar::OnClickCard() {
    PopupManagerInventory::Open();
}

void BottomBar::OnClickShop() {
    Screens().OpenUI<PopupShop>();
}

void BottomBar::OnClickLumpet() {
    Screens().OpenUI<PopupLumpetInventory>(this, [](const auto& popup) { popup->Init(); });
}

void BottomBar::OnClickEvent() {
    Screens().OpenUI<PopupEventEnter>(
        this, [](const Ref<PopupEventEnter>& popup) { popup->SetType(PopupEventEnter::PopupType::Enter); }, {}, true,
        GameRoot::Instance().EventSystem->CurOpendStage);
}

void BottomBar::OpenStageSelect() {
    Screens().OpenUI<PopupStageSelect>(this, [](const auto& popup) { popup->Init(); });
}
