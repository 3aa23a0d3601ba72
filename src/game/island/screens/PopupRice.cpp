/*
 * Offers the supply's rice for a watched advert. `OnShowBefore` fixes the amount and displays it,
 * and `GetRice` takes a copy of it into the advert's callback. A watched advert leads to
 * `UnloadSupply`, which ends the current supply and saves; either way the popup then closes.
 */
#include "game/island/screens/PopupRice.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/island/IslandUtility.h"
#include "game/island/OutGameSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupRice)

namespace {

// Stamps the time and turns `supplyOn` off before the save, so that the record written already has
// the new supply time.
void UnloadSupply(const BigInt& rice) {
    const GameRoot& root = GameRoot::Instance();
    UserData().islandSupplyTime = TimeSystem::GetCurTime();
    root.OutGameSystem->supplyOn.Set(false);
    ProjectUtility::PlayGoodsEffect(Config::RewardType::Currency, Config::CurrencyID::KorvatRice, rice);
    UserData().Save(false);
}

} // namespace

void PopupRice::OnCreate() {
    UIBase::OnCreate();
    btn->OnClick.Subscribe(this, [this] { GetRice(); });
}

void PopupRice::OnShowBefore() {
    UIBase::OnShowBefore();
    rewardValue = ProjectUtility::GetSupplyReward();
    cnt->SetText(Kestovan::Utility::CalculateMoneyToString(rewardValue));
}

void PopupRice::GetRice() {
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::IslandAdRice, &GameRoot::Instance(),
                           [rice = rewardValue, popup = Ref(this)](bool wasWatched) {
                               if (wasWatched)
                                   UnloadSupply(rice);
                               if (popup && popup->IsShown())
                                   popup->Hide();
                           });
}
