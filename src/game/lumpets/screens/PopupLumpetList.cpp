/*
 * Fills a recycling scroll list with one shop cell per Lumpet. The sorted rows are gathered once
 * at creation, and each showing only refreshes the cells.
 */
#include "game/lumpets/screens/PopupLumpetList.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/lumpets/screens/ItemLumpetShopList.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"

#include <algorithm>

using Kestovan::LumpetBasicData;

REGISTER_COMPONENT(PopupLumpetList)

void PopupLumpetList::OnCreate() {
    UIBase::OnCreate();
    auto fullList = Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->Where(
        [](const LumpetBasicData& row) { return row.idx != ProjectUtility::ReservedLumpetIdx; });
    // The sort is stable, so equal grades keep their table order: grades 1, 3, 2, 3 come out as 3,
    // 3, 2, 1.
    std::ranges::stable_sort(fullList, std::greater(), &LumpetBasicData::lumpet_grade);
    // The listener keeps its own copy of the list, but the entries point to table rows, which must
    // outlive it.
    scrollRect->AddListener([fullList](int position, const Ref<Node>& row) {
        if (const auto cell = row->GetComponent<ItemLumpetShopList>())
            cell->Init(fullList.at(position)->idx, ItemLumpetShopList::ELumpetShopSlot::Info, 0);
    });
    scrollRect->SetSlotObject(slotPrefab, Count(fullList));
}

void PopupLumpetList::OnShowBefore() {
    UIBase::OnShowBefore();
    scrollRect->Refresh();
}
