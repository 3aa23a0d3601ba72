#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/lumpets/screens/ItemLumpetInventoryList.h"

/// The page of the player's own Lumpets: a cell for each slot, under what they add up to.
class LumpetInventoryComponent : public Component {
public:
    /// Makes all the cells anew.
    void Init();
    void UpdateItem(int lumpetId) const;
    /// By the order of the slots, which is not the order that they are shown in.
    Ref<ItemLumpetInventoryList> GetItem(int i) const { return i >= 0 && i < Count(itemList) ? itemList[i] : nullptr; }

private:
    void OnCreate() override;
    void MakeCells();
    void ShowBonus(float bonus) const;
    void ShowTier(int owned, int usable) const;

    std::vector<Ref<ItemLumpetInventoryList>> itemList;

    Ref<Node> content;
    Prototype<ItemLumpetInventoryList> item;
    Ref<Button> infoButton;
    Ref<Text> infoText;
    Ref<Text> infoPenaltyText;
    Ref<Text> descText;
    Ref<Text> descTitleText;
    Ref<Text> inventoryCntText;
    /// One for each tier of the fill, from the best.
    std::vector<Ref<Node>> enoughObject;
    TEMPLATE_FIELDS(content, item, infoButton, infoText, infoPenaltyText, descText, descTitleText, inventoryCntText,
                    enoughObject)
};
