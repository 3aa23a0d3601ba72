/*
 * Offers the manager that a seat has found and either hires it for material or sends it away.
 * SetData ties the card to its seat and must run before a button is used, because the handlers
 * reach the saved record through that parent. Both ways out end in HireInit, which clears the seat
 * and saves, so after a hire that save also covers the reward and the payment.
 */
#include "game/managers/hire/seats/HireCardResult.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/HireSystem.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/hire/HirePayment.h"
#include "game/managers/hire/seats/SelectHire.h"
#include "game/managers/screens/PopupNewManager.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"

REGISTER_COMPONENT(HireCardResult)

void HireCardResult::OnCreate() {
    Ad_btn->OnClick.Subscribe(this, [this] { OnClickAd(); });
    Hire_btn->OnClick.Subscribe(this, [this] { OnClickHire(); });
    GiveupManager_btn->OnClick.Subscribe(this, [this] { OnClickGiveUp(); });
}

void HireCardResult::SetData(int cardidx, const Ref<SelectHire>& parent) {
    ParentSelectHire = parent;
    ShowManager(cardidx);
    AdImg->SetSprite(
        Config::GetDynamicImg(GameRoot::Instance().ShopSystem->VIP ? "Dynamic_Icon_VIP" : "Dynamic_Icon_Ads"));
    // The seat remembers the extra card, so showing the find again gives 2 with the flag set and 1
    // without.
    RewardCnt = parent->Seat().isAdWatch ? 2 : 1;
    ShowRewardCount();
    CostText->SetText(std::to_string(Coast));
}

void HireCardResult::ShowRewardCount() const {
    RewardNumberText->SetText(Format("x{0}", RewardCnt));
    // Once two cards are on offer the button disappears, so the extra card is added once per find.
    Ad_btn->SetActive(RewardCnt == 1);
}

void HireCardResult::OnClickAd() {
    if (!GameRoot::Instance().TutorialSystem->IsActive())
        return;
    ++RewardCnt;
    Coast = 0;
    CostText->SetText(Tr("str_free"));
    ParentSelectHire->Seat().isAdWatch = true;
    ShowRewardCount();
}

void HireCardResult::OnClickHire() {
    if (!PayForHire(Config::CurrencyID::Material, Coast))
        return;
    // Has to be read before the reward, after which a new manager would count as owned.
    const bool isNew = !ManagerCards::Owned(manageridx);
    UserData().SetReward(Config::RewardType::Manager, manageridx, RewardCnt);

    // The values are copied because the new-manager popup is handed this function, and the card
    // may show something else by the time it runs.
    const auto fly = [idx = manageridx, count = RewardCnt] {
        ProjectUtility::PlayGoodsEffect(Config::RewardType::Card, idx, count, {.reward = false});
    };
    if (isNew)
        PopupNewManager::Open(manageridx, fly);
    else
        fly();
    HireInit();
}

void HireCardResult::HireInit() const {
    ParentSelectHire->SetRenewStatus(SelectHire::HireStatus::NONE);
    HireCardData& seat = ParentSelectHire->Seat();
    seat.FCRemainTimeProperty.Set(HireSystem::Found);
    seat.cardIdx = 0;
    seat.isAdWatch = false;
    UserData().Save(false);
}
