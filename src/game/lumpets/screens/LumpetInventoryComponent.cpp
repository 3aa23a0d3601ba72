/*
 * Lays out the slot page from the table of slots, the open slots of the inventory manager and the
 * roster of the mode in play. A Lumpet added, replaced or removed runs Init again, which throws
 * away the cells and makes new ones, then works out the tier of the fill. UpdateItem is the
 * lighter way, redrawing the cells of one Lumpet where they stand. The bonus texts are apart from
 * this and follow their own value.
 */
#include "game/lumpets/screens/LumpetInventoryComponent.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/draw/ColorTag.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/LumpetInventoryManager.h"
#include "game/lumpets/LumpetInventorySlot.h"
#include "game/lumpets/screens/ItemLumpetInventoryList.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/lumpets/screens/SubPopupLumpetInventoryPenaltyInfo.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetSlotExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"

REGISTER_COMPONENT(LumpetInventoryComponent)

namespace {

using CellState = ItemLumpetInventoryList::ELumpetSlotInventory;

LumpetInventoryManager& Inventory() {
    return GameRoot::Instance().OutGameSystem->lumpetInventoryManager;
}

// Looked up at each call, so it follows the current mode. The subscriptions in OnCreate are made
// on the roster that is current at that moment.
const auto& Roster() {
    return CurMode().LumpetData;
}

bool IsOpen(const Kestovan::LumpetSlotData& row) {
    const auto& slots = Inventory().inventorySlots;
    // Rows 1 and EventIdx + 1 both give position 0, so event slots share the positions of the
    // regular ones. A multiple of EventIdx gives -1, which the check below turns into a closed
    // slot.
    const int position = row.idx % LumpetInventorySlot::EventIdx - 1;
    return position >= 0 && position < Count(slots) && slots[position]->isOn;
}

} // namespace

void LumpetInventoryComponent::OnCreate() {
    infoButton->OnClick.Subscribe(this, [] { Screens().OpenUI<SubPopupLumpetInventoryPenaltyInfo>(); });
    // Takes arguments of any number and type and ignores them, so one handler fits all three
    // roster events.
    const auto rebuild = [this](const auto&...) { Init(); };
    Roster().OnAdd.Subscribe(this, rebuild);
    Roster().OnReplace.Subscribe(this, rebuild);
    Roster().OnRemove.Subscribe(this, rebuild);
    Kestovan::LumpetBasicExtention::ValueAdditive().Subscribe(this, [this](float bonus) { ShowBonus(bonus); });
}

void LumpetInventoryComponent::Init() {
    MakeCells();
    ShowTier(Count(Roster()), Inventory().GetUsableSlotCount());
    // The exchange clears the flag as it reads it, so the notice is told once. During an event the
    // first test fails and the flag is left alone, which keeps the notice for a later Init outside
    // the event.
    if (!LumpetDisplay::InEvent() && std::exchange(Inventory().onNotify, false))
        PopupMessage::Tell(Tr("str_shop_lumpet_slot_open_popup_title"), Tr("str_shop_lumpet_slot_open_popup"));
}

void LumpetInventoryComponent::MakeCells() {
    // The list is emptied as it is handed to the loop, so the old cells are gone from it before
    // new ones are added.
    for (const auto& cell : std::exchange(itemList, {})) {
        cell->SetActive(false);
        cell->GetNode().Destroy();
    }

    int shown = 0;
    int usable = 0;
    for (const auto* row : Kestovan::LumpetSlotExtention::GetDataByGameType(GameRoot::Instance().CurGameType())) {
        const auto cell = itemList.emplace_back(item.Make(content));
        if (!IsOpen(*row)) {
            cell->Init(-1, CellState::InventoryDisable, row->idx);
            continue;
        }
        ++usable;
        // Open slots are filled in table order with the next Lumpet of the roster; a closed slot
        // between them uses up none. With two Lumpets and three open slots the cells are using,
        // using and empty, and the count reads "2/3". Lumpets beyond the open slots get no cell.
        if (shown < Count(Roster()))
            cell->Init(Roster()[shown++]->LumpetIdx, CellState::InventoryUsing, row->idx);
        else
            cell->Init(-1, CellState::inventoryEmpry, row->idx);
    }
    // Red while a slot is still free, green once all are filled, which includes "0/0".
    const Color color = Config::GetTextColor(shown < usable ? "Default_Red" : "Default_Green");
    inventoryCntText->SetText(Format("{0}/{1}", Colored(std::to_string(shown), color), usable));

    // Each pass moves the cells of one state to the end, so the page shows used, then empty, then
    // closed slots, each group in slot order. Only the order in the scene changes; itemList keeps
    // the order of the slots.
    for (const CellState state : {CellState::InventoryUsing, CellState::inventoryEmpry, CellState::InventoryDisable})
        for (const auto& cell : itemList)
            if (cell->state == state)
                cell->GetNode().SetAsLastSibling();
}

// Keeps the state of the cell and makes none anew, so the order on the page stays as it is.
void LumpetInventoryComponent::UpdateItem(int lumpetId) const {
    for (const auto& cell : itemList)
        if (cell->lumpetId == lumpetId)
            cell->Init(lumpetId, cell->state, 0);
}

void LumpetInventoryComponent::ShowBonus(float bonus) const {
    infoText->SetText("+" + FormatPercent(bonus));
    // The penalty is a factor that the bonus already contains, so dividing by it gives the uncut
    // bonus. With a bonus of 0.4 and a penalty of 0.8 that is 0.5, and the text shows the lost
    // 10%. Zero is ruled out before the division, and a factor of 1 or more means that nothing was
    // cut.
    const float penalty = Kestovan::LumpetBasicExtention::Penalty();
    const bool isCut = penalty > 0 && penalty < 1;
    infoPenaltyText->SetActive(isCut);
    if (isCut)
        infoPenaltyText->SetText(Format("(-{0})", FormatPercent(bonus / penalty - bonus)));
}

void LumpetInventoryComponent::ShowTier(int owned, int usable) const {
    const int tier = Kestovan::LumpetBasicExtention::TierAt(owned, usable);
    // Tiers count from 1, so tier 1 turns on enoughObject[0] and turns off the rest.
    for (int i = 0; i < Count(enoughObject); ++i)
        enoughObject[i]->SetActive(i + 1 == tier);
    // The tier is the last digit of the key: tier 2 reads "str_lumpet_penalty_notice02".
    descTitleText->SetText(Tr(Format("str_lumpet_penalty_notice0{0}", tier)));
    descText->SetText(Tr(tier == 1 ? "str_lumpet_penalty_notice12" : "str_lumpet_penalty_notice10",
                         Kestovan::LumpetBasicExtention::TierPercent(tier)));
}
