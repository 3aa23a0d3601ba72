/*
 * Holds what the exchange's screens have in common: the choice between the manager and the
 * material layout, the cards on offer, and the material reward with its amount. Offers are indices
 * of managers, and a slot's place in that list is also its place in the lists of cards, names and
 * pictures.
 */
#include "game/managers/exchange/ExchangeScreen.h"

#include "engine/base/Format.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

int ExchangeScreen::ReportedStage() {
    // While the main record set's clear flag is up, the report names the stage before: a tracked
    // stage of 5 is sent as 4.
    return TrackedStage() - (MainData().StageClearFlag.Get() ? 1 : 0);
}

Config::RewardItemData ExchangeScreen::ExpReward() {
    // The event has its own reward settings, read afresh on each call, so the answer follows the
    // game type of the moment.
    if (GameRoot::Instance().CurGameType() == GameType::Event)
        return {DefineValue("manager_event_card_exchange_time_exp_type"),
                DefineValue("manager_event_card_exchange_time_exp_idx"),
                DefineValue("manager_event_card_exchange_time_exp_value")};
    return {DefineValue("manager_card_exchange_time_exp_type"), DefineValue("manager_card_exchange_time_exp_idx"),
            DefineValue("manager_card_exchange_time_exp_value")};
}

void ExchangeScreen::SetKind(PopupType type) {
    popupType = type;
    LayoutManager->SetActive(type == PopupType::Manager);
    LayoutExpCoin->SetActive(type == PopupType::ExpCoin);
}

void ExchangeScreen::ShowOffers(const Offers& offers) const {
    for (size_t slot = 0; slot < offers.size(); ++slot) {
        const auto row = ManagerCards::Row(offers[slot]);
        // An index without a row hides its card, and the card comes back once the slot holds a
        // manager again.
        offerCards.at(slot)->SetActive(static_cast<bool>(row));
        if (!row)
            continue;
        textManagerNames.at(slot)->SetText(Tr(row->name));
        managerImgs.at(slot)->SetSprite(Config::GetManagerImg(row->manager_icon));
        ManagerCards::ShowFacility(row->facility_idx, managerFacilityImgs.at(slot), nullptr);
    }
}

void ExchangeScreen::ShowExpReward(int multiplier) const {
    const Config::RewardItemData reward = ExpReward();
    expCoinImg->SetSprite(ProjectUtility::GetRewardIconImg(reward.rewardType, reward.rewardIdx));
    // The stored value is for one unit: 50 with a multiplier of 3 shows 150.
    expCoinCntText->SetText(Format("x {0}", (reward.rewardValue * multiplier).ToString()));
}
