#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

namespace Kestovan {
struct ShopCurrencyData;
}

/// One product of the currency tab. Gems come from the store; everything else is bought with gems.
class Currencyitem : public Component {
public:
    /// `Sufficient` is the currency that the player lacks, whose products get an arrow.
    void Set(const Kestovan::ShopCurrencyData& row, int Sufficient);
    void OnClickPurchase() const;

private:
    void OnCreate() override;
    void ArrowObjActive(int Sufficient) const;
    void BuyWithGems(std::string_view purchaseType) const;

    Maybe<const Kestovan::ShopCurrencyData> product;
    /// What it pays, as shown.
    BigInt currencyvalue;

    Ref<Image> backFrame;
    Ref<Text> CurrencyNameText;
    Ref<Text> CurrencyValueText;
    Ref<Text> PromotionValueText;
    Ref<Node> yellowLine;
    Ref<Text> CurrencyPriceText;
    Ref<Image> RewardIcon;
    Ref<Image> ValueIcon;
    Ref<Button> PurchaseBtn;
    Ref<Node> ArrowObj;
    TEMPLATE_FIELDS(backFrame, CurrencyNameText, CurrencyValueText, PromotionValueText, yellowLine, CurrencyPriceText,
                    RewardIcon, ValueIcon, PurchaseBtn, ArrowObj)
};
