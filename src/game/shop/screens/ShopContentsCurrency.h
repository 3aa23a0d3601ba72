#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "game/shop/screens/Currencyitem.h"
#include "game/shop/screens/IShopContents.h"
#include "game/ui/CellCache.h"

/// The products of one currency, under its title.
class ShopComponentCurrency : public Component {
public:
    void Set(int currency, int Sufficient);

private:
    CellCache<Currencyitem> cachedComponets;

    Ref<Image> titleImg;
    Ref<Text> titleText;
    Ref<Node> promotionObj;
    Ref<Text> promotionText;
    Prototype<Currencyitem> ComponentPrefab;
    Ref<Node> scrollContent;
    TEMPLATE_FIELDS(titleImg, titleText, promotionObj, promotionText, ComponentPrefab, scrollContent)
};

/// The shop's tab of currencies. Its sections stack from the bottom up, so gems are on top.
class ShopContentsCurrency : public IShopContents {
public:
    void Init() override;
    /// Also scrolls to the currency that the player lacks, and points at its products.
    void SetSufficientInit(int sufficient);

private:
    /// Gives the currencies shown, in order.
    std::vector<int> Fill(int sufficient);

    CellCache<ShopComponentCurrency> cachedComponets;

    Prototype<ShopComponentCurrency> ComponentPrefab;
    Ref<ScrollView> scroll;
    TEMPLATE_FIELDS(ComponentPrefab, scroll)
};
