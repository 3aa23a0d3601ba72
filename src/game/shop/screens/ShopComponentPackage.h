#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/shop/InAppPurchaseLocation.h"
#include "game/shop/screens/PackageFrame.h"

namespace Kestovan {
struct ShopPackageData;
}

/// Shows one package and sells it, in the shop's tab or in an offer's popup.
class ShopComponentPackage : public Component {
public:
    /// False for a timed offer that has run out, which the caller then hides. `close` runs after a purchase.
    virtual bool Set(int _packageidx, bool isPopup, Callback<> close = {});
    void OnClickPurchase();

    InAppPurchaseLocation location = InAppPurchaseLocation::shop;

protected:
    Maybe<const Kestovan::ShopPackageData> Row() const;

private:
    void OnCreate() override;
    void ShowHeading(const Kestovan::ShopPackageData& row) const;
    void ShowRewards() const;
    void ChangeValue(int remainTime);

    int packageIdx = 0;
    int rewardGroup = 0;
    bool bPopup = false;
    Callback<> CloseAction;
    /// The countdown.
    Lifetime disposables;

    Ref<Text> PackageName;
    Ref<Image> PackageFrameImage;
    Ref<Image> PackageFrameOutlineImage;
    std::vector<Ref<PackageFrame>> packageFrames;
    Ref<Text> PackageItemsName;
    Ref<Node> SaleObj;
    Ref<Image> SaleImg;
    Ref<Text> SaleText;
    Ref<Text> EfficiencyText;
    Ref<Button> PurchaseBtn;
    Ref<Text> PurchasePriceText;
    Ref<Node> TimeLimitObj;
    Ref<Text> TimeLimitText;
    TEMPLATE_FIELDS(PackageName, PackageFrameImage, PackageFrameOutlineImage, packageFrames, PackageItemsName, SaleObj,
                    SaleImg, SaleText, EfficiencyText, PurchaseBtn, PurchasePriceText, TimeLimitObj, TimeLimitText)
};

/// A package with a picture and a description.
class ShopComponentPackageStarter : public ShopComponentPackage {
public:
    bool Set(int _packageidx, bool isPopup, Callback<> close = {}) override;

private:
    Ref<Image> img;
    Ref<Text> desc;
    TEMPLATE_FIELDS(img, desc)
};
