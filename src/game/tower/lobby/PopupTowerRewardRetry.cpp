/*
 * Offers a lost battle more time, either for the configured price or for an advert. Both ways call
 * the battle's `RewardRetry`, with true when paid and false after an advert, and then `Resume`.
 * Turning the offer down, by button or back key, ends the battle through `TowerEnd` instead.
 */
#include "game/tower/lobby/PopupTowerRewardRetry.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ProjectUtility.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/lobby/PopupTowerEndGame.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupTowerRewardRetry)

void PopupTowerRewardRetry::OnCreate() {
    // The base goes first, because the close handler added below has to run after the base's own.
    UIBase::OnCreate();
    adBtn->OnClick.Subscribe(this, [this] { OnClickAdBtn(); });
    cashBtn->OnClick.Subscribe(this, [this] { OnClickCashBtn(); });
    // After the base's own hide, so that the battle's defeat opens its banner over an offer that is leaving.
    closeBtn->OnClick.Subscribe(this, [this] { OnClickClose(); });

    mainDesc->SetText(Tr("str_tower_add_challenge_popup_desc", DefineValue("lumpet_tower_add_challeng_time")));
    cashDesc->SetText(Tr("str_tower_add_challenge_popup_button2", DefineValue("lumpet_tower_add_challeng_power")));
    costType = DefineValue("lumpet_tower_add_challeng_cost_type");
    costIdx = DefineValue("lumpet_tower_add_challeng_idx");
    costValue = DefineValue("lumpet_tower_add_challeng_value");
    costImg->SetSprite(ProjectUtility::GetRewardIconImg(costType, costIdx));
    costText->SetText(std::to_string(costValue));
}

void PopupTowerRewardRetry::OnClickCashBtn() {
    // Checked before anything is taken. When the player cannot pay, the offer stays open behind
    // the new popup and can still be accepted.
    if (!ProjectUtility::CheckCost(costType, costIdx, costValue)) {
        PopupInsufficient::Open(costIdx);
        return;
    }
    UserDataSystem& user = UserData();
    // A payment is a reward with a negative amount: a price of 100 is passed as -100.
    user.SetReward(costType, costIdx, -costValue);
    const Ref<MiniGameTower> battle = TowerBattle();
    battle->RewardRetry(true);
    Resume();
    // Sent after the payment, so `possessed_mana` is the balance that is left: 500 held and 100 of
    // it spent reports 400.
    Track("m_use_Mana", {{"stage", battle->StageData().idx},
                         {"purchase_type", "tower_RewardRetry"},
                         {"use_mana_count", costValue},
                         {"possessed_mana", user.Cash.Get()}});
}

void PopupTowerRewardRetry::OnClickAdBtn() {
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::TowerRewardRetry, this, [this](bool watched) {
        // Without the advert the offer stays, with all three choices. An advert that ends after the offer has been
        // closed is too late: the battle is lost by then.
        if (!watched || !IsShown())
            return;
        TowerBattle()->RewardRetry(false);
        Resume();
    });
}

void PopupTowerRewardRetry::OnClickClose() {
    TowerBattle()->TowerEnd(false, false);
}

void PopupTowerRewardRetry::OnBackKey() {
    // Hides first, in the same order as the close button, so that `TowerEnd` finds the offer
    // already leaving.
    Hide();
    OnClickClose();
}

// Called after `RewardRetry` on both ways. The end-game popup has to go as well, or it would stay
// open over the resumed battle.
void PopupTowerRewardRetry::Resume() {
    Hide();
    Screens().CloseUI<PopupTowerEndGame>();
}
