/*
 * Tells the player which currency is missing and takes them to the shop's currency tab. Open fills
 * the popup through Set, which keeps the currency and the action until the button calls SetStore.
 */
#include "game/shop/screens/PopupInsufficient.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/shop/screens/PopupShop.h"
#include "game/stage/StageValues.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(PopupInsufficient)

void PopupInsufficient::Open(int currencyIdx, const Callback<>& beforeAction) {
    // The lambda holds its own copy of the action, so the caller's argument need not live until
    // the popup is filled.
    Screens().OpenUI<PopupInsufficient>(
        &Screens(), [=](const Ref<PopupInsufficient>& popup) { popup->Set(currencyIdx, beforeAction); }, {}, true,
        ProjectUtility::GetRunStage());
}

void PopupInsufficient::OnCreate() {
    UIBase::OnCreate();
    GoStore->OnClick.Subscribe(this, [this] { SetStore(); });
}

void PopupInsufficient::Set(int currencyIdx, Callback<> beforeAction) {
    InscufficientText->SetText(Tr("str_popup_insufficient_desc", InsuffCurrency(currencyIdx)));
    GotoBeforeAction = std::move(beforeAction);
    sufficentCurrency = currencyIdx;
}

std::string PopupInsufficient::InsuffCurrency(int idx) {
    return ProjectUtility::GetRewardString(Config::RewardType::Currency, idx);
}

void PopupInsufficient::SetStore() {
    // The shop opens first, then the caller's action runs, and this popup hides last.
    PopupShop::OpenAt(ShopTab::Currency, sufficentCurrency);
    GotoBeforeAction();
    Hide();
}
