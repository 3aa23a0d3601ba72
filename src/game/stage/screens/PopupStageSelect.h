#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "game/ui/UIBase.h"

class SelectStageClearItem;
class SelectStageItem;

/// A popup over the island that brings the island's bars back when it has gone.
class IslandMapPopup : public Kestovan::UIBase {
public:
    void OnHideAfter() override;

protected:
    /// Does nothing away from the island.
    static void ShowIslandBars();
};

/// The list of cities, in which the player picks where the next stage is played.
class PopupStageSelect : public IslandMapPopup {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupStageSelect"};

    void Init();

private:
    void Pick(int city);

    int selectItemIdx = 0;

    /// The parents of the cities to come, and of the cleared ones.
    Ref<Node> content;
    Ref<Node> clearContent;
    Prototype<SelectStageItem> itemPrefab;
    Prototype<SelectStageClearItem> clearItemPrefab;
    Ref<Text> progress;
    /// One for each nation group, shown once the player has been there.
    std::vector<Ref<Node>> FlagList;
    Ref<ScrollView> scrollRect;
    TEMPLATE_FIELDS(content, clearContent, itemPrefab, clearItemPrefab, progress, FlagList, scrollRect)
};
