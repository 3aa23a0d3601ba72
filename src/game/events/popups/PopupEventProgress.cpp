/*
 * Shows the event pass as a scrolling list of rows with a countdown, and leads to the premium
 * offer. Each showing rebuilds the rows, subscribes to the event's remaining time and, a frame
 * later, scrolls to the reached level. When the premium offer reports back, UnlockPass reads
 * ownership afresh and brings the buttons, the rows and the HUD into line with it. Hiding drops
 * the countdown subscription, while the rows are kept until the popup is destroyed.
 */
#include "game/events/popups/PopupEventProgress.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/EventPass.h"
#include "game/events/popups/PopupEventPremiumPass.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HudRight.h"
#include "game/userdata/records/EventData.h"

#include <algorithm>

REGISTER_COMPONENT(PopupEventProgress)

void PopupEventProgress::OnCreate() {
    UIBase::OnCreate();
    premiumBtn->OnClick.Subscribe(this, [this] { OnClickPremium(); });
    confirmBtn->OnClick.Subscribe(this, [this] { Hide(); });
}

void PopupEventProgress::OnShowBefore() {
    EventPass::BuildRows(passItem, passScroll->Content(), rows, Count(EventPass::OpenedMissions()));
    // Ends any earlier subscription first, so that repeated showings never update the timer twice.
    eventTimerDisposables.Renew();
    GameRoot::Instance().EventSystem->OnEventCoolTime.Subscribe(eventTimerDisposables,
                                                                [this](int remainTime) { UpdateEvent(remainTime); });
    premiumBtn->SetActive(!EventPass::OwnsPremium());
    premiumObj->SetActive(EventPass::OwnsPremium());

    // The popup is passed as a parameter and not captured: the coroutine outlives the lambda
    // object, but its parameters live in its own frame.
    StartRoutine(WhileActive(), [](Ref<PopupEventProgress> self) -> Routine {
        co_await Wait::EndOfFrame();
        const int level = EventPass::Record().QuestLevel.Get();
        if (level < 1 || self->rows.empty())
            co_return;
        // The reached row stands at the top of the view.
        ScrollView& list = *self->passScroll;
        Node& content = *list.Content();
        // The sizes and positions read below hold only once the new rows have been laid out.
        Layout::Rebuild(content);
        // The level serves as the index, held to the last row: with 10 rows, level 3 takes index 3
        // and level 12 takes index 9.
        const Node& row = self->rows.at(std::min(level, Count(self->rows) - 1))->GetNode();
        // Both tops from the content's pivot.
        const float contentTop = content.Size().y * (1 - content.Pivot().y);
        const float rowTop = row.LocalPosition().y + row.Size().y * (1 - row.Pivot().y);
        // Content 1000 high in a view of 400 leaves a range of 600; a row whose top lies 250 below
        // the content's top gives 1 - 250 / 600, about 0.58, where 1 is the top. Content that fits
        // the view is not scrolled, which also avoids dividing by zero.
        const float range = content.Size().y - content.Parent()->Size().y;
        if (range > 0)
            list.SetVerticalPosition(1 - (contentTop - rowTop) / range);
    }(this));
    UIBase::OnShowBefore();
}

void PopupEventProgress::OnHideAfter() {
    UIBase::OnHideAfter();
    eventTimerDisposables.Renew();
}

void PopupEventProgress::OnDestroy() {
    eventTimerDisposables.Renew();
    // A row may already have gone, hence the test before its node is used.
    for (const Ref<PassItemReward>& row : rows)
        if (row)
            row->GetNode().Destroy();
    rows.clear();
}

void PopupEventProgress::OnClickPremium() {
    Screens().OpenUI<PopupEventPremiumPass>(this, [](const Ref<PopupEventPremiumPass>&) {},
                                            {this, [this] { UnlockPass(); }});
}

void PopupEventProgress::UnlockPass() {
    // The offer can end without a purchase, so ownership is asked again here.
    const bool owned = EventPass::OwnsPremium();
    premiumBtn->SetActive(!owned);
    premiumObj->SetActive(owned);
    if (owned)
        for (const Ref<PassItemReward>& row : rows)
            if (row->IsActive())
                row->Unlock();
    if (const Ref<HudRight> hud = Screens().GetUI<HudRight>())
        hud->UnlockPass();
}

void PopupEventProgress::UpdateEvent(int remainTime) {
    remainTimeText->SetText(Tr("str_remaining_time", Kestovan::Utility::GetTimeStringFormattingShort(remainTime)));
}
