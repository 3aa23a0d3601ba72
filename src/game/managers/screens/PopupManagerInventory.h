/*
 * Declares the collection popup; Open shows it and fills it through ShowInventory, which can be
 * called again whenever the set of owned managers has changed.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/RecycleScrollRect.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UIBase.h"

namespace Kestovan {
struct ManagerBasicData;
}

/// The player's collection: every manager of the mode, the owned ones first.
class PopupManagerInventory : public HUDAniBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerInventory"};

    static void Open();

    void ShowInventory();
    /// Sorts by that option of the drop-down.
    void OnChangeDropdown(int idx);
    /// Works out that manager's red dot again.
    void ForceRefresh(int idx) const;
    void OnClickExchange();

    void OnShowBefore() override;
    void OnShowAfter() override;

private:
    void OnCreate() override;
    Routine RefreshAtEndOfFrame();
    void Bind(int index, const Ref<ItemCardInventory>& cell);
    void Select(const Ref<ItemCardInventory>& cell);
    void ScrollTo(int managerIdx);
    void ShowOwnedCount() const;

    // Pointers to rows that this popup doesn't own, in display order: a slot's index in the scroll
    // view is an index into this list.
    std::vector<const Kestovan::ManagerBasicData*> listBasicData;
    // Null until a card is clicked for the first time. It refers to the cell, not to the manager
    // shown in it.
    Ref<ItemCardInventory> selectItemCard;

    Ref<Button> Exchange_btn;
    AssetKey slotPrefab;
    Ref<RecycleScrollRect> scrollRect;
    Ref<Dropdown> dropdown;
    Ref<Text> textHaveCnt;
    TEMPLATE_FIELDS(Exchange_btn, slotPrefab, scrollRect, dropdown, textHaveCnt)
};
