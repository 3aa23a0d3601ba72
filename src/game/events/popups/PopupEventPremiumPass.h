#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/ui/UIBase.h"
#include "game/ui/widgets/ItemReward.h"

#include <vector>

/// The offer of the event's premium pass: the managers that come with it, the premium reward of every pass level and
/// the store's price. The pass is bought once an event.
class PopupEventPremiumPass : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventPremiumPass"};

    /// The store's row of the pass.
    static constexpr int passProductIdx = 90002;

    struct slotData : TemplateFields {
        Ref<Node> root;
        Ref<Text> nameText;
        Ref<Image> gradeBG;
        Ref<Image> icon;
        Ref<Text> cntText;
        TEMPLATE_FIELDS(root, nameText, gradeBG, icon, cntText)
    };

    void OnClickPurchase();
    /// Flies one entry of the bundle, already credited, from (`pos`, mid-height) to its counter `delay` seconds on.
    static void RewardGetting(float delay, int rewardType, int rewardIdx, int rewardCnt, float pos);
    /// Credits the bundle of `EventPassReward` row 1 to the event record set, all at once.
    static void CreditBundle();

    Ref<Node> GetPurchaseBtn() const { return &purchaseBtn->GetNode(); }

protected:
    void OnCreate() override;

private:
    Ref<Text> passName;
    std::vector<slotData> slotDatas;
    Ref<ScrollView> rewardScrollRect;
    Prototype<ItemReward> itemObj;
    Ref<Text> purchasePriceText;
    Ref<Button> purchaseBtn;
    TEMPLATE_FIELDS(passName, slotDatas, rewardScrollRect, itemObj, purchasePriceText, purchaseBtn)
};
