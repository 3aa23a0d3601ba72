/*
 * Takes a finished quest from the claim to its reward. ClaimQuest checks the record against its
 * row and opens one of two popups. MarkQuestReceived, reached from either, reports the claim,
 * empties the slot and sets the received flag. BringNextQuest, handed to OpenUI with the popup,
 * fills the slot again afterwards.
 */
#include "game/quests/QuestClaim.h"

#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/packs/CardDraw.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/stage/StageValues.h"
#include "game/tables/QuestTables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupReward.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"

#include <algorithm>

using Config::RewardType;
using Kestovan::StageQuestData;

namespace {

void ReportClaim(const StageQuestData& row) {
    const GameRoot& root = GameRoot::Instance();
    if (root.CurGameType() == GameType::Event)
        Track("m_season_quest", {{"season", root.EventSystem->CurOpenedEventIdx.Get()}, {"quest", row.order}});
    else
        Track("m_quest_clear", {{"stage", row.stage},
                                {"order", row.order},
                                {"type", row.quest_type},
                                {"time", ProjectUtility::GetDiffTimeByStageStartTime()}});
}

void BringNextQuest() {
    GameRoot::Instance().QuestSystem->NextQuest();
}

void OfferGoods(const StageQuestData& row) {
    const auto offer = [&row](const Ref<PopupReward>& popup) {
        popup->CheckRewardCountImage();
        // The claim is left to a callback given to the popup, while OpenPack records it itself as
        // soon as the popup is set.
        popup->Set(row.reward_type, row.reward_idx, row.reward_value, true, true,
                   [&row] { MarkQuestReceived(row.order); });
        popup->SetQuestType(true);
    };
    Screens().OpenUI<PopupReward>(&Screens(), offer, BringNextQuest);
}

void OpenPack(const StageQuestData& row) {
    const auto open = [&row](const Ref<PopupGacha>& popup) {
        // A card reward is drawn; a manager reward, the other type that comes here, uses
        // SelectCard.
        const bool isDrawn = row.reward_type == Config::RewardType::Card;
        popup->Set({.gachatype = PopupGacha::OpenType::Quest,
                    .type = row.reward_type,
                    .idx = row.reward_idx,
                    .value = row.reward_value,
                    .opentype = isDrawn ? CardOpenType::UserFacility : CardOpenType::SelectCard,
                    .isGoodEffect = true});
        MarkQuestReceived(row.order);
    };
    Screens().OpenUI<PopupGacha>(&Screens(), open, BringNextQuest);
}

} // namespace

void ClaimQuest(int order) {
    const auto quest = QuestSystem::Record(order);
    const auto row = QuestSystem::Row(order);
    // With a quest_value of 10, a progress of 9 stops here and 10 goes on.
    if (!quest || !row || quest->ReceviedReward || quest->QvProperty.Get() < row->quest_value)
        return;

    // A reward type without a case opens nothing, and the quest stays unreceived.
    switch (row->reward_type) {
    case RewardType::Currency:
    case RewardType::Item: OfferGoods(*row); break;
    case RewardType::Card:
    case RewardType::Manager: OpenPack(*row); break;
    default: break;
    }
}

void MarkQuestReceived(int order) {
    const auto quest = QuestSystem::Record(order);
    // A repeated call ends here, so a claim is neither reported twice nor searched for in the
    // slots again.
    if (!quest || quest->ReceviedReward)
        return;
    // A missing row costs only the report; the claim is still recorded.
    if (const auto row = QuestSystem::Row(order))
        ReportClaim(*row);

    // The slot first: the guide looks for the next quest as soon as it hears of the claim.
    std::ranges::replace(CurMode().QuestActiveOrders, order, QuestSystem::NoQuest);
    quest->ReceviedProperty.Set(true);
}
