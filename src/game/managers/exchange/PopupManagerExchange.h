#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/managers/exchange/ExchangeScreen.h"
#include "game/managers/exchange/ManagerExchangeRow.h"
#include "game/ui/UIBase.h"

/// The card exchange: the three facilities on offer, their timer, and the ways into the two kinds of trade.
class PopupManagerExchange : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerExchange"};

    void Set() const;
    void RemindTime(int seconds) const;
    void OnClickRefresh();
    void OnClickExchange() { OpenSelection(ExchangeScreen::PopupType::Manager); }
    void OnClickExpCoin() { OpenSelection(ExchangeScreen::PopupType::ExpCoin); }

    void OnHideAfter() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OpenSelection(ExchangeScreen::PopupType type);
    void BuyRefresh(const Config::RewardItemData& cost);

    /// Owns the wait for the end of a paid draw's animation.
    Lifetime refreshWatch;

    std::vector<Ref<ManagerExchangeRow>> rowList;
    Ref<Button> exchangeBtn;
    Ref<Button> refreshBtn;
    Ref<Button> expBtn;
    Ref<Text> refreshText;
    Ref<Text> toExpText;
    Ref<Animator> RefreshAni;
    TEMPLATE_FIELDS(rowList, exchangeBtn, refreshBtn, expBtn, refreshText, toExpText, RefreshAni)
};
