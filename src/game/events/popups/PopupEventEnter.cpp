/*
 * Shows the opened event and its pass, and keeps them current while the popup is up.
 * `OnShowBefore` builds the rows and subscribes to the event indices, the claimed counts and,
 * through `ChangeOpendEvent`, the countdown; `OnHideAfter` and `OnDestroy` drop those
 * subscriptions. `SetType` picks the page, and `UnlockPass` switches it after a purchase. Two
 * indices steer the popup: the opened one decides what is shown, the started one whether a tap may
 * enter the stage or buy the pass.
 */
#include "game/events/popups/PopupEventEnter.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Utility.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/EventPass.h"
#include "game/events/popups/PopupEventPremiumPass.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/EventTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HudRight.h"
#include "game/userdata/records/EventData.h"

#include <algorithm>

REGISTER_COMPONENT(PopupEventEnter)

using Kestovan::EventPassReward;
using Kestovan::EventStage;
using Kestovan::ManagerBasic;
using Kestovan::Tables;

namespace {

/// A pass row's height in the list, which the progress fill beside the rows climbs by.
constexpr float RowHeight = 200;

Kestovan::EventSystem& Events() {
    return *GameRoot::Instance().EventSystem;
}

/// The fill stands on the foot of the list and reaches up to `top` below its head, a negative length.
void SetTopEdge(Node& fill, float top) {
    const float height = fill.Parent()->Size().y + top;
    // In a list exactly as tall as its rows, quest level 0 gives -100, which is cut to 0.
    fill.SetSize({fill.Size().x, std::max(0.0f, height)});
}

} // namespace

void PopupEventEnter::OnCreate() {
    UIBase::OnCreate();
    enterBtn->OnClick.Subscribe(this, [this] { OnClickEnter(); });
    premiumBtn->OnClick.Subscribe(this, [this] { OnClickPremiumPass(); });
    passBtn->OnClick.Subscribe(this, [this] { Hide(); });
}

void PopupEventEnter::OnShowBefore() {
    if (Events().CurOpenedEventIdx.Get() == 0) {
        // Nothing is opened: the popup shows as it last stood, but no tap leads into a stage or a purchase.
        ClearSubscriptions();
        enterBtn->SetInteractable(false);
        premiumBtn->SetInteractable(false);
        UIBase::OnShowBefore();
        return;
    }

    EventPass::BuildRows(passItem, passScroll->Content(), rows, Count(EventPass::OpenedMissions()));
    if (const auto event = EventPass::OpenedEvent())
        eventTitle->SetText(Tr(event->name));

    // Renewed before subscribing, so that showing the popup again does not double the callbacks.
    eventStartDesposables.Renew();
    eventOpendDisposables.Renew();
    Events().CurOpenedEventIdx.Subscribe(eventOpendDisposables, [this](int eventIdx) { ChangeOpendEvent(eventIdx); });
    // An event can be opened before it has started; until then its page shows, but both buttons
    // stay off.
    Events().CurStartedEventIdx.Subscribe(eventStartDesposables, [this](int eventIdx) {
        enterBtn->SetInteractable(eventIdx > 0);
        premiumBtn->SetInteractable(eventIdx > 0);
    });
    EventData& record = EventPass::Record();
    record.ReceiveLevelProperty.Subscribe(eventOpendDisposables, [this](int) { UpdateScrollPosition(false); });
    record.PremiumReceiveLevelProperty.Subscribe(eventOpendDisposables, [this](int) { UpdateScrollPosition(true); });

    StartRoutine(WhileActive(), [](Ref<PopupEventEnter> self) -> Routine {
        // The rows were built or hidden in this same call, so the list is measured only at the end
        // of the frame, when its layout can have caught up.
        co_await Wait::EndOfFrame();
        const int missions = Count(EventPass::OpenedMissions());
        // With 10 missions and quest level 3 the top edge is (3 - 10) * 200 - 100 = -1500. In a
        // list 2000 high that leaves a fill of 500, which ends in the middle of the third row from
        // the foot.
        SetTopEdge(*self->eventProgress,
                   static_cast<float>(EventPass::Record().QuestLevel.Get() - missions) * RowHeight - RowHeight / 2);
        // The normal track has the last word on where the list stands at the start.
        self->UpdateScrollPosition(false);
    }(this));

    premiumBtn->SetActive(!EventPass::OwnsPremium());
    premiumObj->SetActive(EventPass::OwnsPremium());
    UIBase::OnShowBefore();
}

void PopupEventEnter::OnHideAfter() {
    UIBase::OnHideAfter();
    ClearSubscriptions();
}

void PopupEventEnter::OnDestroy() {
    ClearSubscriptions();
    // The popup destroys the rows it made; one that is already gone is skipped.
    for (const Ref<PassItemReward>& row : rows)
        if (row)
            row->GetNode().Destroy();
    rows.clear();
}

void PopupEventEnter::ClearSubscriptions() {
    eventOpendDisposables.Renew();
    eventStartDesposables.Renew();
    eventTimerDisposables.Renew();
}

void PopupEventEnter::SetType(PopupType type) {
    switch (type) {
    case PopupType::Pass:
        if (const auto bundle = Tables::GetTable<EventPassReward>()->GetData(1)) {
            // With 5 images and 3 rewards the last two images are hidden. A reward without a
            // manager row leaves its image unchanged.
            for (int j = 0; j < Count(rouletteRewards); ++j) {
                if (j >= Count(bundle->reward_idx)) {
                    rouletteRewards[j]->SetActive(false);
                } else if (const auto manager = Tables::GetTable<ManagerBasic>()->GetData(bundle->reward_idx[j])) {
                    rouletteRewards[j]->SetActive(true);
                    rouletteRewards[j]->SetSprite(Config::GetManagerImg(manager->manager_icon));
                }
            }
        }
        // An owner of the pass gets `EnterRoot` on this page too, but with `passBtn`, which only
        // closes the popup, in place of `enterBtn`.
        EnterRoot->SetActive(EventPass::OwnsPremium());
        PassRoot->SetActive(!EventPass::OwnsPremium());
        enterBtn->SetActive(false);
        passBtn->SetActive(true);
        break;
    case PopupType::Enter:
        if (Events().CurOpenedEventIdx.Get() != 0)
            if (const auto stage = Tables::GetTable<EventStage>()->GetData(Events().CurOpendStage))
                eventImg->SetSprite(Config::GetPopupBGImg(stage->stage_icon));
        EnterRoot->SetActive(true);
        PassRoot->SetActive(false);
        enterBtn->SetActive(true);
        passBtn->SetActive(false);
        break;
    }
}

void PopupEventEnter::OnClickEnter() {
    // The button is off before the start, but the tap that turned it off may already be on its way.
    if (Events().CurStartedEventIdx.Get() < 1)
        return;
    Hide();
    GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Event);
    Track("m_season_enter_day");
}

void PopupEventEnter::OnClickPremiumPass() {
    // Also covers the call from a pass row's gold button, which does not go through `premiumBtn`
    // and its disabled state.
    if (Events().CurStartedEventIdx.Get() < 1)
        return;
    Screens().OpenUI<PopupEventPremiumPass>(this, [](const Ref<PopupEventPremiumPass>&) {},
                                            {this, [this] {
                                                 // The callback says only that the purchase popup
                                                 // closed, so ownership is read afresh to tell a
                                                 // purchase from a dismissal.
                                                 if (EventPass::OwnsPremium())
                                                     UnlockPass();
                                             }});
}

void PopupEventEnter::UnlockPass() {
    const bool owned = EventPass::OwnsPremium();
    premiumBtn->SetActive(!owned);
    premiumObj->SetActive(owned);
    EnterRoot->SetActive(owned);
    PassRoot->SetActive(!owned);
    // Spare rows beyond the event's levels are inactive and are passed over.
    if (owned)
        for (const Ref<PassItemReward>& row : rows)
            if (row->IsActive())
                row->Unlock();
    if (const Ref<HudRight> hud = Screens().GetUI<HudRight>())
        hud->UnlockPass();
}

void PopupEventEnter::UpdateEvent(int remainTime) {
    const std::string text = Tr("str_remaining_time", Kestovan::Utility::GetTimeStringFormattingShort(remainTime));
    remainTimeText->SetText(text);
    remainTimeTextPass->SetText(text);
}

void PopupEventEnter::ChangeOpendEvent(int eventIdx) {
    // The old countdown goes first, so a change of event does not leave two running; index 0
    // leaves none.
    eventTimerDisposables.Renew();
    if (eventIdx > 0)
        Events().OnEventCoolTime.Subscribe(eventTimerDisposables, [this](int remainTime) { UpdateEvent(remainTime); });
}

void PopupEventEnter::UpdateScrollPosition(bool premium) {
    const EventData& record = EventPass::Record();
    const int claimed = premium ? record.PremiumReceiveLevelProperty.Get() : record.ReceiveLevelProperty.Get();
    const int missions = Count(EventPass::OpenedMissions());
    // Also keeps the division below from dividing by zero.
    if (missions == 0)
        return;
    const auto n = static_cast<float>(missions);
    // One level is 1/n of the range, and the position is one level short of the claimed count:
    // with 10 missions and 4 claimed it is 0.4 - 0.1 = 0.3.
    passScroll->SetVerticalPosition(static_cast<float>(claimed) / n - 1 / n);
}

Ref<PassItemReward> PopupEventEnter::GetPassRow(int level) const {
    // Levels count from 1 and rows from 0. The last test rejects a row that was made for a longer
    // pass and is now spare.
    if (level < 1 || level > Count(rows) || !rows[level - 1]->IsActive())
        return nullptr;
    return rows[level - 1];
}
