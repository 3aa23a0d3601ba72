/*
 * Keeps the stage's three currency counters in step with the user data and tells where each one
 * stands. Every show runs SyncData, which binds the counters again to the balances of the current
 * mode.
 */
#include "game/ui/hud/HUD.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/stage/StageValues.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/Counters.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/screens/PopupOption.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(HUD)

using Config::CurrencyID;

void HUD::OnCreate() {
    HUDBar::OnCreate();
    MenuBtn->OnClick.Subscribe(this, [] { Screens().OpenUI<PopupOption>(ProjectUtility::GetRunStage()); });
    moreBtn->OnClick.Subscribe(this, [this] { menuObj->Set(); });
    Counters::LeadToShop(moneyBtn, CurrencyID::Money);
    Counters::LeadToShop(materialBtn, CurrencyID::Material);
    Counters::LeadToShop(cashBtn, CurrencyID::Cash);
}

void HUD::OnShowBefore() {
    HUDBar::OnShowBefore();
    SyncData();
}

void HUD::SyncData() {
    const UserDataSystem& user = UserData();
    // Ends the previous subscriptions first; otherwise each show would add another set, and those
    // of a former mode would go on writing.
    counters.Renew();
    Counters::Show(counters, user.CurMode->Money, MoneyText);
    Counters::Show(counters, user.Cash, CashText);
    // Written directly, because the subscription below acts on changes only and skips them while
    // the counter is held.
    SyncMaterial();
    user.CurMode->Material.OnChange(counters, [this](int) {
        if (!MaterialTextHold)
            SyncMaterial();
    });
}

void HUD::SyncMaterial() const {
    MaterialText->SetText(std::to_string(CurMode().Material.Get()));
}

Vec2 HUD::GetHUDWorldPos(int idx) const {
    switch (idx) {
    // Event money and event material share the counters of their ordinary counterparts.
    case CurrencyID::Money:
    case CurrencyID::EventMoney: return MoneyText->Position();
    case CurrencyID::Material:
    case CurrencyID::EventMaterial: return MaterialText->Position();
    case CurrencyID::Cash: return CashText->Position();
    default: return {};
    }
}
