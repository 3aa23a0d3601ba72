/*
 * Declares the inventory's slot cell, which adds a state, an upgrade price and a slot price to the
 * shared Lumpet cell. Init has to run before the click handlers mean anything, as it sets the
 * Lumpet, the state and the rice watch they work with.
 */
#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/lumpets/screens/ItemLumpetListBase.h"
#include "game/tables/LumpetTables.h"

/// One slot of the inventory: its Lumpet, an empty place, or what would open it.
class ItemLumpetInventoryList : public ItemLumpetListBase {
public:
    // Only the first value is given, so the empty slot is 0 and the used one is 1.
    enum class ELumpetSlotInventory { InventoryDisable = -1, inventoryEmpry, InventoryUsing };

    void Init(int id, ELumpetSlotInventory slotState, int slot);
    void UpdateUpgradeCost();
    void CheckUpgradeCost() const;
    void OnClickUpgrade();
    void OnClickFire();
    void OnClickSlotOpen();
    Ref<Node> GetSlotOpenBtn() const { return &slotOpenBtn->GetNode(); }

    ELumpetSlotInventory state = ELumpetSlotInventory::InventoryDisable;

private:
    void OnCreate() override;
    void OnClickInfo() override;
    void InitStat() override;
    void ShowCondition();

    // Looked up only when a closed slot is drawn, so it is null until then and the purchase
    // handler checks for it.
    Maybe<const Kestovan::LumpetSlotData> slotData;
    /// The watch on the player's rice.
    Lifetime disposable;
    // Whether the next level was affordable at the last UpdateUpgradeCost. Later changes of rice
    // move the dot but not this.
    bool isRedDot = false;

    Ref<Text> lvText;
    Ref<Node> upgradeObject;
    Ref<Button> upgradeBtn;
    Ref<Text> upgradeText;
    Ref<Text> upgradeCostText;
    Ref<Image> upgradeCostImg;
    Ref<Animator> anim;
    Ref<Node> redDot;
    Ref<Button> fireBtn;
    Ref<Button> slotOpenBtn;
    Ref<Node> slotRedDot;
    Ref<Image> slotOpenImg;
    Ref<Text> slotOpenText;
    Ref<Node> Empty;
    TEMPLATE_FIELDS(lvText, upgradeObject, upgradeBtn, upgradeText, upgradeCostText, upgradeCostImg, anim, redDot,
                    fireBtn, slotOpenBtn, slotRedDot, slotOpenImg, slotOpenText, Empty)
};
