#include "game/tower/economy/PopupTowerTicket.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

#include <algorithm>

REGISTER_COMPONENT(PopupTowerTicket)

using Config::CurrencyID;
using Config::RewardType;

namespace {

TowerData& Tower() {
    return *UserData().towerData;
}

/// The highest stage that the player has cleared, 0 before the first.
int HighestClearedStage() {
    int highest = 0;
    for (const TowerData::TowerStageData& cleared : Tower().clearStage)
        highest = std::max(highest, cleared.idx);
    return highest;
}

} // namespace

void PopupTowerTicket::OnCreate() {
    UIBase::OnCreate();
    adBtn->OnClick.Subscribe(this, [this] { OnClickAd(); });
    buyBtn->OnClick.Subscribe(this, [this] { OnClickBtn(); });
}

void PopupTowerTicket::Init() {
    const int count = Tower().ticketCount.Get();
    maxTicketCount = DefineValue("lumpet_tower_ticket_count");
    maxAdCount = DefineValue("lumpet_tower_ticket_ad_max");
    costType = DefineValue("lumpet_tower_ticket_cost_type");
    costIdx = DefineValue("lumpet_tower_ticket_cost_idx");
    costValue = Saturate(int64_t{DefineValue("lumpet_tower_ticket_cost_value")} * maxTicketCount);

    insufficientObj->SetActive(count == 0);
    ticketCountText->SetText(Format("{0} / {1}", count, maxTicketCount));
    buyIcon->SetSprite(ProjectUtility::GetRewardIconImg(costType, costIdx));
    buyText->SetText(std::to_string(costValue));
    adBtn->SetInteractable(Tower().adCount < maxAdCount);
    SetAdTime();
    ticketTimeText->SetText(Tr("str_lumpet_tower_ticket_popup_desc4", maxTicketCount));
}

void PopupTowerTicket::Update() {
    SetAdTime();
}

void PopupTowerTicket::SetAdTime() const {
    const int watched = Tower().adCount;
    if (watched < maxAdCount) {
        adCountText->SetText(Tr("str_tower_ads_desc") + std::to_string(maxAdCount - watched) +
                             Format(" / {0}", maxAdCount));
        return;
    }
    const DateTime now = TimeSystem::GetCurTime();
    const int untilMidnight = Saturate(std::trunc((now.Date().AddDays(1) - now).TotalSeconds()));
    adCountText->SetText(Tr("str_lumpet_tower_ticket_popup_desc3") + " " +
                         Kestovan::Utility::GetTimeStringFormattingShort(untilMidnight));
}

void PopupTowerTicket::SetTime() const {
    const TowerData& tower = Tower();
    int seconds = DefineValue("lumpet_tower_ticket_time");
    if (tower.lastTicketTime.IsSet() && tower.ticketCount.Get() < maxTicketCount)
        seconds -= Saturate(std::trunc((TimeSystem::GetCurTime() - tower.lastTicketTime).TotalSeconds()));
    ticketTimeText->SetText(Tr("str_lumpet_tower_ticket_popup_desc3") + " " +
                            Kestovan::Utility::GetTimeStringFormattingShort(seconds));
}

void PopupTowerTicket::OnClickBtn() {
    if (!ProjectUtility::CheckCost(costType, costIdx, costValue)) {
        PopupInsufficient::Open(CurrencyID::Cash);
    } else {
        UserDataSystem& user = UserData();
        user.SetReward(costType, costIdx, -costValue);
        user.SetReward(RewardType::MiniGameTicket, 1, maxTicketCount);
        ProjectUtility::PlayGoodsEffect(RewardType::MiniGameTicket, 1, maxTicketCount, {.reward = false});
        Track("m_use_Mana", {{"stage", HighestClearedStage()},
                             {"purchase_type", "tower_ticket"},
                             {"use_mana_count", costValue},
                             {"possessed_mana", user.Cash.Get()}});
    }
    Hide();
}

void PopupTowerTicket::OnClickAd() {
    if (Tower().adCount >= maxAdCount)
        return;
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::TowerTicket, this, [this](bool watched) {
        if (!watched)
            return;
        UserData().SetReward(RewardType::MiniGameTicket, 1, maxTicketCount);
        ProjectUtility::PlayGoodsEffect(RewardType::MiniGameTicket, 1, maxTicketCount, {.reward = false});
        ++Tower().adCount;
        Tower().lastAdTime = TimeSystem::GetCurTime();
        Hide();
    });
}
