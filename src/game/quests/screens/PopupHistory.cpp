/*
 * Fills the four page buttons with counts from `HistoryBook` and opens the page that is tapped.
 * Setup, refresh and taps all go through `Pages`, which pairs each category with its button.
 */
#include "game/quests/screens/PopupHistory.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/quests/HistoryBook.h"
#include "game/quests/screens/PopupHistorySub.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"

using HistoryBtn = PopupHistory::HistoryBtn;

REGISTER_COMPONENT(PopupHistory)
REGISTER_COMPONENT(HistoryBtn)

std::array<std::pair<PopupHistory::MainCategory, Ref<HistoryBtn>>, 4> PopupHistory::Pages() const {
    using enum MainCategory;
    return {{{CEO, ceoHistory}, {Manager, managerHistory}, {Lumpet, lumpetHistory}, {Hidden, hiddenHistory}}};
}

void PopupHistory::OnCreate() {
    UIBase::OnCreate();
    // The category is captured by value, as the loop variable is gone by the time of a tap.
    for (const auto& [page, ui] : Pages())
        ui->btn->OnClick.Subscribe(this, [this, page] { OpenSubUI(page); });
}

void PopupHistory::OnShowBefore() {
    UIBase::OnShowBefore();
    Init();
}

void PopupHistory::Init() const {
    for (const auto& [page, ui] : Pages())
        SetCellData(page, *ui);
}

void PopupHistory::SetCellData(MainCategory main, const HistoryBtn& ui) {
    // The enum value is the main category number that the book counts by. With 3 of 12 scenes
    // unlocked the texts read "3" and "/ 12".
    const HistoryBook::Tally tally = HistoryBook::TallyOf(static_cast<int>(main));
    ui.reddot->SetActive(tally.hasReward);
    ui.textCur->SetText(std::to_string(tally.unlocked));
    ui.textMax->SetText(Format("/ {0}", tally.total));
    ui.slider->SetValue(tally.Share());
}

void PopupHistory::OpenSubUI(MainCategory main) {
    // `Init` goes along as a callback, so that counts and red dots can be redrawn after rewards
    // were taken on the page.
    Screens().OpenUI<PopupHistorySub>(
        this, [main](const Ref<PopupHistorySub>& page) { page->Set(main); }, [this] { Init(); });
}
