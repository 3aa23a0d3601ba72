#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecycleScrollRect.h"
#include "game/managers/hire/seats/HireCardInventory.h"
#include "game/ui/UIBase.h"

namespace Kestovan {
struct ManagerBasicData;
}

/// Lets the player choose the managers that a seat searches among.
class PopupHireinventory : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupHireinventory"};

    void ShowInventory(int seat);
    void OnChangeDropdown(int mode);
    /// Starts the search, once enough are chosen.
    void CompleteClick();
    /// The check box of that cell, or nothing.
    Ref<Button> GetTutorialManagerSlot(int idx) const;

    void OnShowBefore() override;
    void OnHideAfter() override;

private:
    void OnCreate() override;
    void Toggle(int managerIdx);
    void ShowSelection();
    void ShowCheck(const HireCardInventory& cell) const;
    bool IsMaxSelect() const { return Count(cardinventoryList) >= hireMaxCount; }

    std::vector<const Kestovan::ManagerBasicData*> listBasicData;
    /// The chosen managers.
    std::vector<int> cardinventoryList;
    Reactive<int> ReactiveHierSelecCount;
    int hireMaxCount = 0;
    /// The seat.
    int HierCardInventoryidx = 0;

    Ref<Button> Complete_btn;
    AssetKey slotPrefab;
    Ref<RecycleScrollRect> scrollRect;
    Ref<Text> SelectCount;
    TEMPLATE_FIELDS(Complete_btn, slotPrefab, scrollRect, SelectCount)
};
