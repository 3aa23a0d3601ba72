/*
 * Holds the widgets of a single page and the three cell prototypes its list is built from.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "game/quests/screens/ItemHistory.h"
#include "game/quests/screens/PopupHistory.h"
#include "game/ui/UIBase.h"

/// One page of the history book.
class PopupHistorySub : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupHistorySub"};

    // Fills the whole page, and may be called again for another category.
    void Set(PopupHistory::MainCategory category) const;

private:
    // Only appends, so the list has to be empty beforehand.
    void AddCells(PopupHistory::MainCategory category) const;

    Ref<Text> textTitle;
    Ref<Slider> progress;
    Ref<Text> textProgressCur;
    Ref<Text> textProgressMax;
    Ref<ScrollView> scroll;
    // Used for one group of island scenes on the `CEO` page.
    Prototype<ItemHistoryCeo> CeoTypeCell;
    // Used for a whole section, with its groups inside.
    Prototype<ItemHistoryManager> ManagerTypeCell;
    Prototype<ItemHistoryIcon> LumpetTypeCell;
    TEMPLATE_FIELDS(textTitle, progress, textProgressCur, textProgressMax, scroll, CeoTypeCell, ManagerTypeCell,
                    LumpetTypeCell)
};
