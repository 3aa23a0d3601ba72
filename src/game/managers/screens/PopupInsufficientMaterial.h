/*
 * Declares the popup that SetData fills for one manager and one shortage; both counts may be zero,
 * which hides the matching part.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/shop/screens/GemRecommend.h"
#include "game/ui/UIBase.h"
#include "game/ui/widgets/ButtonIconText.h"

/// Sells, for gems, the cards and the material that a level-up is short of.
class PopupInsufficientMaterial : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupInsufficientMaterial"};

    void SetData(int managerIdx, int needCardCnt, int needMaterialCnt);

private:
    // The terms as they stood when SetData ran, copied into the callbacks so that they need no
    // lookup later.
    struct Offer {
        int managerIdx = 0;
        int cards = 0;
        int material = 0;
        int totalPrice = 0;
    };

    // Static because the offer holds everything it needs; it takes gems only when the balance
    // covers the whole price.
    static void Buy(const Offer& offer);

    Ref<Node> needCard;
    Ref<Node> needMaterial;
    Ref<ItemCardInventory> cardInventory;
    Ref<Text> textNeedCardCnt;
    Ref<Text> textNeedMaterialCnt;
    Ref<ButtonIconText> bit;
    Ref<GemRecommend> recommend;
    TEMPLATE_FIELDS(needCard, needMaterial, cardInventory, textNeedCardCnt, textNeedMaterialCnt, bit, recommend)
};
