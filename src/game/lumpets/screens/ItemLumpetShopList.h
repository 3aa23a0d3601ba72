/*
 * A cell for one Lumpet, used both for a shop offer and for a row of the full list. Init hands it
 * the id, the state and the slot, and the state tells the two uses apart. The clips it plays are
 * wound back on disabling, so a cell shown again starts its round from the first one.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/lumpets/screens/ItemLumpetListBase.h"
#include "game/tables/LumpetTables.h"

/// A Lumpet on offer, or a row of the list of them all.
class ItemLumpetShopList : public ItemLumpetListBase {
public:
    // Counting goes on from -1, so ShopSoldOut is 0, ShopSelling 1 and Info 2.
    enum class ELumpetShopSlot { ShopClosed = -1, ShopSoldOut, ShopSelling, Info };

    void Init(int id, ELumpetShopSlot slotState, int slot);
    // The button is optional, so call this only on a cell whose layout has one.
    Ref<Node> GetBuyBtn() const { return &hireBtn->GetNode(); }
    void OnClickHire();
    void OnClickInfo() override;

    ELumpetShopSlot state = ELumpetShopSlot::ShopClosed;
    /// Follows an event's free hire.
    Callback<> OnEventHire;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { performer.Rewind(); }
    void Update() override;
    // Passing true pads the round: a Lumpet without a skill repeats its last clip.
    void RandomPlaySpriteAnimation() override { performer.PlayNext(true); }
    void ShowOffer() const;

    Maybe<const Kestovan::ShopLumpetData> shopData;

    OptionalRef<Image> costImg;
    OptionalRef<Text> costText;
    OptionalRef<Text> text;
    OptionalRef<Button> hireBtn;
    OptionalRef<Text> hasText;
    OptionalRef<Image> hasBGImg;
    TEMPLATE_FIELDS(costImg, costText, text, hireBtn, hasText, hasBGImg)
};
