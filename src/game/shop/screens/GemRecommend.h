#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/ui/UIBase.h"

namespace Kestovan {
struct ShopCurrencyData;
}

/// Suggests one gem pack inside a popup that needs more gems: `<Use template="UI/Shop/GemRecommend"/>`.
class GemRecommend : public Component {
public:
    /// An index outside the gem packs, 1 to 6, leaves the offer as it was.
    void Init(const Ref<Kestovan::UIBase>& host, int currencyGemIdx, InAppPurchaseLocation place);
    void OnClickBtn();
    void OnClickShopBtn() const;

    /// The host's refresh, run after a purchase.
    Callback<> OnEndPurchase;

private:
    void OnCreate() override;
    void ShowOffer() const;

    Maybe<const Kestovan::ShopCurrencyData> data;
    InAppPurchaseLocation location = InAppPurchaseLocation::none;
    Ref<Kestovan::UIBase> motherUI;

    Ref<Image> img;
    Ref<Text> priceText;
    Ref<Text> value;
    Ref<Node> promotionObj;
    Ref<Text> promotionText;
    Ref<Text> promotionValue;
    Ref<Node> yellowLine;
    Ref<Button> btn;
    Ref<Button> shopBtn;
    TEMPLATE_FIELDS(img, priceText, value, promotionObj, promotionText, promotionValue, yellowLine, btn, shopBtn)
};
