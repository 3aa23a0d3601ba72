/*
 * Runs the exchange's main popup: it lists the facilities on offer, shows the time that is left
 * and sells an early draw. Showing goes through Set, which runs on each enable and again on
 * OnRefresh while the popup is active. A paid draw passes from OnClickRefresh's question to
 * BuyRefresh, which checks the balance, takes the cost and has ExchangeSystem draw again.
 * OpenSelection leads on to either kind of trade.
 */
#include "game/managers/exchange/PopupManagerExchange.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/managers/ExchangeSystem.h"
#include "game/managers/exchange/ExchangeScreen.h"
#include "game/managers/exchange/PopupManagerExchangeSelect.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/ShopUtility.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ExchangeData.h"

REGISTER_COMPONENT(PopupManagerExchange)

namespace {

constexpr const char* RefreshState = "Ingame_Exchange";
/// Lets the question close before the same popup offers the shop.
constexpr float ShopPromptDelay = 0.5f;

} // namespace

void PopupManagerExchange::OnCreate() {
    UIBase::OnCreate();
    refreshBtn->OnClick.Subscribe(this, [this] { OnClickRefresh(); });
    exchangeBtn->OnClick.Subscribe(this, [this] { OnClickExchange(); });
    expBtn->OnClick.Subscribe(this, [this] { OnClickExpCoin(); });

    const GameRoot& root = GameRoot::Instance();
    // With no refresh time set yet, the draw is made here, before OnEnable fills the rows from
    // SelectFacilities.
    if (!CurMode().ExchangeData->RefreshTime.IsSet())
        root.ExchangeSystem->Refresh();
    root.ExchangeSystem->RefreshTime.Subscribe(this, [this](int seconds) { RemindTime(seconds); });
}

void PopupManagerExchange::OnEnable() {
    UIBase::OnEnable();
    const ExchangeSystem& exchange = *GameRoot::Instance().ExchangeSystem;
    RemindTime(exchange.RefreshTime.Get());
    exchange.OnRefresh.Subscribe(WhileActive(), [this] { Set(); });
    Set();
}

void PopupManagerExchange::OnHideAfter() {
    Badges().ChangeOnceNotification(NotificationCategory::ExchangeCheck, false);
    // Closing during a paid draw's animation drops the pending toast, so it does not appear after
    // the popup has gone.
    refreshWatch.Renew();
    UIBase::OnHideAfter();
}

void PopupManagerExchange::Set() const {
    const GameRoot& root = GameRoot::Instance();
    const auto& facilities = CurMode().ExchangeData->SelectFacilities;
    // The template needs at least as many rows as there are facilities, because at throws past the
    // end.
    for (size_t slot = 0; slot < facilities.size(); ++slot)
        rowList.at(slot)->Set(facilities[slot]);
    // This plays on each opening too, which is why the toast hangs on refreshWatch and not on the
    // animation alone.
    RefreshAni->Play(RefreshState);

    const int material =
        root.CurGameType() == GameType::Event ? Config::CurrencyID::EventMaterial : Config::CurrencyID::Material;
    toExpText->SetText(Tr("str_manager_card_exp_exchange_button",
                          ProjectUtility::GetRewardString(Config::RewardType::Currency, material)));
}

void PopupManagerExchange::RemindTime(int seconds) const {
    if (seconds >= 0)
        refreshText->SetText(
            Tr("str_manager_card_exchange_time_desc", Kestovan::Utility::GetTimeStringFormattingShort(seconds)));
}

void PopupManagerExchange::OnClickRefresh() {
    const ExchangeSystem& exchange = *GameRoot::Instance().ExchangeSystem;
    // The cost is copied into the callbacks, so the price that was asked is the one charged, even
    // if the system's values change meanwhile.
    const Config::RewardItemData cost{exchange.manager_card_exchange_time_cost_type,
                                      exchange.manager_card_exchange_time_cost_idx,
                                      exchange.manager_card_exchange_time_cost_value};
    Screens().OpenUI<PopupMessage>(this, [this, cost](const Ref<PopupMessage>& popup) {
        popup->Show(Tr("str_manager_card_exchange_popup_title"), Tr("str_manager_card_exchange_popup_desc"),
                    cost.rewardType, cost.rewardIdx, cost.rewardValue, PopupMessage::Type::TWO_BTN,
                    {this, [this, cost] { BuyRefresh(cost); }}, {}, "str_manager_card_exchange_time_button",
                    "str_shop_fail_popup_button2");
    });
}

void PopupManagerExchange::BuyRefresh(const Config::RewardItemData& cost) {
    const GameRoot& root = GameRoot::Instance();
    // The balance is checked when the player answers, not when the question opens.
    if (!ProjectUtility::CheckCost(cost.rewardType, cost.rewardIdx, cost.rewardValue)) {
        // The delayed callback holds only the name and not this popup, so it does not depend on
        // the popup still being there.
        root.WaitTimeAndCallback(
            ShopPromptDelay, [name = ProjectUtility::GetRewardString(cost.rewardType, cost.rewardIdx)] {
                ProjectUtility::ShowFailGoShopPopup(nullptr, name, Tr("str_shop_lumpet_hire_popup_fail1", name), true);
            });
        return;
    }

    UserData().SetReward(cost.rewardType, cost.rewardIdx, -cost.rewardValue);
    refreshWatch.Renew();
    RefreshAni->OnStateUpdate.Subscribe(refreshWatch, [this](const std::string& state, float time) {
        // Updates of other states, or before the animation has played through once, are passed
        // over. Renewing the watch after that keeps the toast to one per paid draw.
        if (state != RefreshState || time < 1)
            return;
        refreshWatch.Renew();
        PopupToastmessage::Tell(Tr("str_manager_card_exchange_toast_popup"));
    });
    // The wait is set up before the draw, so the animation that Set starts on OnRefresh is already
    // being watched.
    root.ExchangeSystem->Refresh();
    Track("m_use_Mana", {{"stage", ExchangeScreen::ReportedStage()},
                         {"purchase_type", TrackedName("exchange")},
                         {"use_mana_count", cost.rewardValue.ToInt()},
                         {"possessed_mana", UserData().Cash.Get()}});
}

void PopupManagerExchange::OpenSelection(ExchangeScreen::PopupType type) {
    Screens().OpenUI<PopupManagerExchangeSelect>(
        this, [type](const Ref<PopupManagerExchangeSelect>& popup) { popup->Init(type); });
}
