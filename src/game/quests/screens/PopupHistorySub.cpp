/*
 * Fills one page of the history book: the totals and title first, then a fresh list of cells. The
 * category decides which kind of cell is made, and each cell gathers its own scenes.
 */
#include "game/quests/screens/PopupHistorySub.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/quests/HistoryBook.h"
#include "game/quests/screens/PopupHistory.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"

using Kestovan::HistoryConditionData;
using MainCategory = PopupHistory::MainCategory;

REGISTER_COMPONENT(PopupHistorySub)

namespace {

/// The kinds of unlock below this happen on the island, and those above it in the cities.
constexpr int IslandKindsEnd = 500;

} // namespace

void PopupHistorySub::Set(MainCategory category) const {
    const int page = static_cast<int>(category);
    const HistoryBook::Tally tally = HistoryBook::TallyOf(page);
    textProgressCur->SetText(std::to_string(tally.unlocked));
    textProgressMax->SetText(Format("/{0}", tally.total));
    progress->SetValue(tally.Share());
    if (const auto heading = HistoryBook::FirstHeading(page, HistoryBook::Whole))
        textTitle->SetText(Tr(heading->type_name));

    // Emptied first, so calling `Set` again does not double the list.
    scroll->Content()->DestroyChildren();
    AddCells(category);
    // Comes last, so that the position applies to the new cells and not to the emptied list.
    scroll->SetVerticalPosition(1);
}

void PopupHistorySub::AddCells(MainCategory category) const {
    const int page = static_cast<int>(category);
    const auto scenes = HistoryBook::ScenesOf(page);
    const Ref<Node> list = scroll->Content();

    for (const HistoryConditionData* first : HistoryBook::FirstOfEach(scenes, &HistoryConditionData::group_id)) {
        // A `Lumpet` page gets one cell per group, and so do the island scenes of the `CEO` page.
        // `Manager` and `Hidden` add nothing in this loop.
        if (category == MainCategory::Lumpet)
            LumpetTypeCell.Make(list)->Set(page, first->sub_category, first->group_id);
        else if (category == MainCategory::CEO && first->unlock_type < IslandKindsEnd)
            CeoTypeCell.Make(list)->Set(page, first->sub_category, first->group_id);
    }
    if (category == MainCategory::Lumpet)
        return;
    // Here a cell covers a whole section. On the `CEO` page the first scene of each section
    // decides whether it belongs to the cities, and those sections land below the island groups.
    for (const HistoryConditionData* first : HistoryBook::FirstOfEach(scenes, &HistoryConditionData::sub_category))
        if (category != MainCategory::CEO || first->unlock_type > IslandKindsEnd)
            ManagerTypeCell.Make(list)->Set(page, first->sub_category);
}
