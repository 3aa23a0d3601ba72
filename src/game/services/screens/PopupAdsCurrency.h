#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/shop/screens/VipBanner.h"
#include "game/ui/UIBase.h"

class FlyAds;

/// Offers the flying advert's reward for an advert, or twice that for gems. The flyer waits while it is open.
class PopupAdsCurrency : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupAdsCurrency"};

    void Set(const Ref<FlyAds>& flyer);
    /// Fills it again, since the player may have become a VIP.
    void RefreshVipBanner();

    void OnShowBefore() override;
    void OnHideAfter() override;

    void OnClickAds();
    void OnClickGetVip();
    void OnClickCash();

private:
    void OnCreate() override;
    void OnDisable() override;
    void TakeReward(const BigInt& amount);

    int rewardType = 0;
    int rewardIdx = 0;
    BigInt rewardCnt;
    int consumeCash = 0;
    Ref<FlyAds> flyObj;
    /// The reward was taken during this showing.
    bool receiveReward = false;
    bool showsBanner = false;

    Ref<Button> AdsBtn;
    Ref<Button> CashBtn;
    Ref<Button> GetVipBtn;
    Ref<Button> DimBtn;
    Ref<::VipBanner> VipBanner;
    Ref<Node> VipBannerRoot;
    Ref<Text> RewardText;
    Ref<Image> RewardIcon;
    Ref<Text> CashText;
    TEMPLATE_FIELDS(AdsBtn, CashBtn, GetVipBtn, DimBtn, VipBanner, VipBannerRoot, RewardText, RewardIcon, CashText)
};
