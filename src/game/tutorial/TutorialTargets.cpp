// The targets that are looked up in other features' screens and scenes.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/screens/OutGameMonumentReward.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/managers/exchange/ItemCardExchange.h"
#include "game/managers/exchange/PopupManagerExchangeSelect.h"
#include "game/managers/hire/seats/PopupHireinventory.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/tower/economy/PopupTowerShop.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tower/lobby/PopupTowerMain.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tower/lobby/TowerLobby.h"
#include "game/tutorial/TutorialIdent.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"

#include <algorithm>

namespace {

using Ident = TutorialIdent;

// Finds the node a lesson points at when it lives in a popup, on the stage, on the island or in
// the tower lobby. GetTarget sorts the ids by place and hands them to a helper, which looks its
// screen or scene up afresh on every call. Nothing is cached, so an answer holds only for the
// moment, and null means that the target cannot be found now. The list below is what
// IsDynamaicTarget goes by, and it is kept apart from the switch in GetTarget: a new id needs an
// entry in both.
constexpr Ident DynamicTargets[] = {Ident::FacilityManager,
                                    Ident::PopupManagerBatchSlot,
                                    Ident::PopupManagerSlot,
                                    Ident::PopupManagerSlotEquipBtn,
                                    Ident::IngameDust,
                                    Ident::PopupHireInvenSelect,
                                    Ident::PopupManagerInfoBtn,
                                    Ident::OutGameMonumentRewardBtn,
                                    Ident::OutGameLumpetSlotOpen,
                                    Ident::OutGameLumpetPurchase,
                                    Ident::OutGameMonunentIdx,
                                    Ident::PopupManagerSlotUpgradeBtn,
                                    Ident::PopupManagerExchangeSelectListItem,
                                    Ident::TowerObject,
                                    Ident::TowerMainStage01,
                                    Ident::TowerStageSelect01,
                                    Ident::TowerLumpetSelect01,
                                    Ident::TowerStageCompleteCondition,
                                    Ident::TowerShopLimitItem};

// Null passes through, so a lookup that may fail can be handed straight in without a check at the
// call.
Ref<Node> PartOf(const Ref<Node>& whole, std::string_view name) {
    return whole ? whole->Find(name) : nullptr;
}

Ref<Node> FirstSeatOf(int facilityIdx) {
    const auto facility = FacilityOnStage(facilityIdx);
    // A facility can be found while its UI is not there; both cases give null, and GetTutoSlot is
    // not called without a UI.
    return facility && facility->GetFacilityUI() ? facility->GetFacilityUI()->GetTutoSlot() : nullptr;
}

// Two of the five ids are asked of the batch entries and three of the manager slots, so the same
// index counts in a different list depending on the id.
Ref<Node> InPlacement(Ident id, int index) {
    const auto popup = Screens().GetUI<PopupManagerSituate>();
    // A negative index stops here, before a getter of the popup sees it. Only the lower end is
    // checked at this point.
    if (!popup || index < 0)
        return nullptr;
    switch (id) {
    case Ident::PopupManagerBatchSlot: return PartOf(popup->GetTutorialBatchObject(index), "btn");
    case Ident::PopupManagerInfoBtn: return popup->GetTutorialBatchInfoBtn(index);
    case Ident::PopupManagerSlot: return PartOf(popup->GetTutorialManagerSlot(index), "btnCard");
    case Ident::PopupManagerSlotEquipBtn: return PartOf(popup->GetTutorialManagerSlot(index), "btnEquip");
    // From GetTarget only PopupManagerSlotUpgradeBtn gets this far, and its node is the one called
    // btnInfo. Another id routed here needs a case above, or it would land on this button.
    default: return PartOf(popup->GetTutorialManagerSlot(index), "btnInfo");
    }
}

Ref<Node> HireCheckBox(int index) {
    const auto popup = Screens().GetUI<PopupHireinventory>();
    const auto box = popup ? popup->GetTutorialManagerSlot(index) : nullptr;
    // The lookup gives the slot's component, while a lesson points at nodes, so the node that
    // carries it is returned.
    return box ? &box->GetNode() : nullptr;
}

// Goes by the manager's number and not by an index, so the place of the card in the list does not
// matter. The first cell that matches wins.
Ref<Node> GiftedCardsPlusButton() {
    constexpr int GiftedManager = 1001;
    if (const auto popup = Screens().GetUI<PopupManagerExchangeSelect>())
        for (const Ref<ItemCardExchange>& cell : popup->Cells())
            if (cell->managerIdx == GiftedManager)
                return &cell->plusBtn->GetNode();
    // Reached without the popup as well as with a popup that has no cell for this manager.
    return nullptr;
}

// The index counts in the inventory for OutGameLumpetSlotOpen and in the shop's offers for the
// other id, so 0 can mean an inventory cell or an offer.
Ref<Node> AmongLumpets(Ident id, int index) {
    const auto popup = Screens().GetUI<PopupLumpetInventory>();
    if (!popup)
        return nullptr;
    if (id == Ident::OutGameLumpetSlotOpen) {
        const auto cell = popup->GetInventoryComponent()->GetItem(index);
        return cell ? cell->GetSlotOpenBtn() : nullptr;
    }
    const auto offer = popup->GetShopComponent()->GetItem(index);
    return offer ? offer->GetBuyBtn() : nullptr;
}

Ref<Node> OnIsland(Ident id, int monumentIdx) {
    const Ref<OutGameIsland> island = GameRoot::Instance().OutGameSystem->island;
    // The tower and the monuments both hang on the island, so without one there is nothing to look
    // for.
    if (!island)
        return nullptr;
    // The hand points at the building's tap area, which is what answers a tap.
    if (id == Ident::TowerObject)
        return PartOf(island->GetTowerObject(), "tap");
    // The tower has been answered by now: it is reached without an index, and monumentIdx is read
    // for the other two ids only.
    const Ref<OutGameMonument> monument = island->GetMonument(monumentIdx);
    if (!monument)
        return nullptr;
    if (id == Ident::OutGameMonunentIdx)
        return monument->GetRenderer();
    // What is left is OutGameMonumentRewardBtn. A monument may have no reward attached, which
    // gives null.
    return monument->monumentReward ? &monument->monumentReward->GetNode() : nullptr;
}

// Takes no index, because these ids name the first entry of their popups.
Ref<Node> InTowerLobby(Ident id) {
    switch (id) {
    case Ident::TowerMainStage01: {
        const auto popup = Screens().GetUI<PopupTowerMain>();
        return popup ? popup->GetFirstStageBtn() : nullptr;
    }
    case Ident::TowerStageSelect01: {
        const auto popup = Screens().GetUI<PopupTowerStageSelect>();
        return popup ? popup->GetFirstStageBtn() : nullptr;
    }
    // Stands for TowerLumpetSelect01, the one id GetTarget sends here that has no case above.
    default: {
        // The cell's button, which seats the Lumpet.
        const auto popup = Screens().GetUI<PopupTowerLumpetSelect>();
        return popup ? PartOf(popup->GetFirstLumpet(), "btn") : nullptr;
    }
    }
}

/// The enter button of the shown floor's first stage, its boss aside, that is cleared with all three of its stars.
Ref<Node> FirstStageWithEveryStar() {
    constexpr int BossOrder = 10;
    constexpr int EveryStar = 3;
    const auto popup = Screens().GetUI<PopupTowerStageSelect>();
    if (!popup)
        return nullptr;
    // The rows are tried in the order FloorRows gives them. If the stages of order 1, 2 and 10
    // have 2, 3 and 3 conditions met, the first falls short, the second is returned and the last
    // is never looked at.
    for (const auto* row : TowerLobby::FloorRows(popup->StageIdx())) {
        if (row->stage_order == BossOrder)
            continue;
        const auto entry = TowerLobby::ClearEntry(row->idx);
        // The entry is tested before its conditions are counted, since a stage may have none.
        if (!entry || Count(entry->conditions) != EveryStar)
            continue;
        // A row that has no cell in the popup does not end the search; the next row is tried.
        if (const auto cell = popup->GetStageItem(row->idx))
            return cell->GetEnterBtn();
    }
    return nullptr;
}

} // namespace

// Tells callers how to read a null target. TutorialEntityClickWait, for one, drops the node it
// held when a dynamic id finds nothing, but keeps it for any other id.
bool TutorialSystem::IsDynamaicTarget(TutorialIdent id) {
    return std::ranges::count(DynamicTargets, id) > 0;
}

// Several helpers treat the last id of their group as the default, so moving an id to another
// group here also changes which branch answers it there.
Ref<Node> TutorialSystem::GetTarget(TutorialIdent id, int targetIdx, int /*targetSubIdx*/) {
    switch (id) {
    case Ident::FacilityManager: return FirstSeatOf(targetIdx);
    case Ident::PopupManagerBatchSlot:
    case Ident::PopupManagerSlot:
    case Ident::PopupManagerSlotEquipBtn:
    case Ident::PopupManagerInfoBtn:
    case Ident::PopupManagerSlotUpgradeBtn: return InPlacement(id, targetIdx);
    case Ident::OutGameMonumentRewardBtn:
    case Ident::OutGameMonunentIdx:
    case Ident::TowerObject: return OnIsland(id, targetIdx);
    case Ident::PopupHireInvenSelect: return HireCheckBox(targetIdx);
    case Ident::PopupManagerExchangeSelectListItem: return GiftedCardsPlusButton();
    case Ident::OutGameLumpetSlotOpen:
    case Ident::OutGameLumpetPurchase: return AmongLumpets(id, targetIdx);
    case Ident::TowerMainStage01:
    case Ident::TowerStageSelect01:
    case Ident::TowerLumpetSelect01: return InTowerLobby(id);
    case Ident::TowerStageCompleteCondition: return FirstStageWithEveryStar();
    case Ident::TowerShopLimitItem: {
        const auto shop = Screens().GetUI<PopupTowerShop>();
        return shop ? shop->TutoGetLimitItem() : nullptr;
    }
    // Ids without a case end here, IngameDust among them, although the list above counts it as
    // dynamic.
    default: return nullptr;
    }
}
