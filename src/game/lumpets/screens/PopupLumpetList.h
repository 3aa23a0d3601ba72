/*
 * A scroll list whose rows are chosen once in `OnCreate`; `OnShowBefore` refreshes the cells
 * without choosing or sorting the rows again.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/RecycleScrollRect.h"
#include "game/ui/UIBase.h"

/// Every Lumpet there is, best grade first.
class PopupLumpetList : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetList"};

    void OnShowBefore() override;

private:
    void OnCreate() override;

    Ref<RecycleScrollRect> scrollRect;
    AssetKey slotPrefab;
    TEMPLATE_FIELDS(scrollRect, slotPrefab)
};
