#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/managers/exchange/ExchangeScreen.h"
#include "game/managers/exchange/ItemCardExchange.h"
#include "game/ui/CellCache.h"
#include "game/ui/UIBase.h"

/// Shows what is given and what it brings, and trades once an advert has been watched.
class PopupManagerExchangeCheck : public ExchangeScreen {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerExchangeCheck"};

    /// Also draws the manager, which stays a secret until its pack opens.
    void Set(PopupType type, const Selection& selectManager, int grade, const Offers& rewardManagerIdxs, int multiCnt);
    void OnClickExchange();

private:
    void OnCreate() override;
    void SetManagerReward(int grade, const Offers& offers);
    void Trade();
    void GrantExpReward();
    void GrantManager();
    void HideWithSelection();

    Selection cachedSelectedManagerIdxs;
    CellCache<ItemCardExchange> cachedCardList;
    int selectRewardManagerIdx = NoOffer;
    int rewardMultiCnt = 1;
    /// The advert is running or the cards have been taken, so this selection cannot be traded again.
    bool isTrading = false;

    Ref<ScrollView> scrollRect;
    Ref<Node> cardParent;
    Prototype<ItemCardExchange> slotInst;
    Ref<Image> gradeBGImg;
    Ref<Image> gradeIconImg;
    Ref<Text> textDesc;
    Ref<Text> expCoinDescText;
    Ref<Button> ExchangeBtn;
    TEMPLATE_FIELDS(scrollRect, cardParent, slotInst, gradeBGImg, gradeIconImg, textDesc, expCoinDescText, ExchangeBtn)
};
