#pragma once

// A reward is taken plain, or as a bonus receipt: doubled by an advert or by VIP, or multiplied by the offer that comes
// after several plain receipts in a row. A bonus receipt earns a mark on the gauge. The first stage has none of this.

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/managers/cards/ItemCard.h"
#include "game/ui/UIBase.h"
#include "game/ui/screens/RewardGauge.h"
#include "game/ui/widgets/ColorSettings.h"

/// Shows one reward and grants it, once, when the player takes it.
class PopupReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/Reward"};

    /// Without `showProduction` taking it grants nothing; without `showBonus` it cannot be doubled.
    void Set(int rewardType, int rewardIdx, const BigInt& rewardCnt, bool showProduction = true, bool showBonus = true,
             Callback<> receiveAction = {});
    /// After `Set`, for a quest's reward.
    void SetQuestType(bool value);
    void CheckRewardCountImage() const;
    void UpdateCntText(std::string_view colorKey) const;

    void OnShowBefore() override;
    void OnHideAfter() override;

private:
    void OnCreate() override;
    void ShowBonusButtons(bool offered) const;

    void OnClickGotoVip();
    void OnClickVip();
    void OnClickReceiveAD();
    void OnClickReceiveADExtra();
    void WatchAdvert(const Callback<>& onWatched);
    void Multiply(int factor);

    void OnClickReceive();
    void Receive();
    void Grant(bool isBonus);
    void Report() const;

    Config::RewardItemData reward;
    bool grants = true;
    bool questType = false;
    /// The offer's advert, or the doubling one, was watched.
    bool isExtra = false;
    bool isDouble = false;
    /// The receipt has brought the offer, so it has been counted.
    bool isOffered = false;
    Callback<> onReceived;
    /// Owns what is under way for the reward on display.
    Lifetime showing;

    /// For the analytics; they carry over from one reward to the next.
    int multiple = 0;
    int adsView = 0;
    int adsView_2 = 0;

    Ref<Image> icon;
    Ref<ItemCard> card;
    Ref<Text> count;
    Ref<TextColorSetting> colorController;
    Ref<Button> receiveBtn;
    Ref<Button> ADBtn;
    Ref<Button> VIPBtn;
    Ref<Button> GotoVIPBtn;
    /// Warns that an advert follows a plain receipt.
    Ref<Node> interstitialText;
    Ref<RewardGauge> gauge;
    TEMPLATE_FIELDS(icon, card, count, colorController, receiveBtn, ADBtn, VIPBtn, GotoVIPBtn, interstitialText, gauge)
};
