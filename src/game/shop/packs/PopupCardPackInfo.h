/*
 * Declares a popup that holds the texts and art of a pack, while prices and purchases are left to
 * the CardPackSale inside it.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "game/shop/packs/CardPackSale.h"
#include "game/ui/UIBase.h"

/// One pack with its odds and its guarantee, and the buttons that buy it.
class PopupCardPackInfo : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupCardPackInfo"};

    // Takes the index of a shop pack, not its random card group. An unknown index leaves the old
    // texts and disables the sale.
    void Set(int cardPackIdx);

private:
    void OnHideAfter() override;

    Ref<Animator> packArt;
    Ref<Text> textTitle;
    Ref<Text> textNormalRate;
    Ref<Text> textRareRate;
    Ref<Text> textUniqueRate;
    Ref<Text> textFixedMessage;
    Ref<CardPackSale> sale;
    TEMPLATE_FIELDS(packArt, textTitle, textNormalRate, textRareRate, textUniqueRate, textFixedMessage, sale)
};
