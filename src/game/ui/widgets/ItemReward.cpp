/*
 * Fills a reward cell from a type, an index and an amount. `Set` does it all in one call, and the
 * smaller setters change one part of a filled cell. The text and the frame may be absent from a
 * template, and are then passed over.
 */
#include "game/ui/widgets/ItemReward.h"

#include "engine/base/Format.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"

REGISTER_COMPONENT(ItemReward)

using Config::CurrencyID;
using Config::RewardType;

std::string ItemReward::AmountText(int rewardType, int rewardIdx, const BigInt& rewardValue) {
    // The index means a currency only together with these two types; the same number under another
    // type is printed in full.
    const bool isMoney =
        (rewardType == RewardType::Currency || rewardType == RewardType::Item) &&
        (rewardIdx == CurrencyID::Money || rewardIdx == CurrencyID::EventMoney || rewardIdx == CurrencyID::GachaCoin);
    return isMoney ? "x" + Kestovan::Utility::CalculateMoneyToString(rewardValue) : Format("x{0}", rewardValue);
}

void ItemReward::Set(int rewardType, int rewardIdx, const BigInt& rewardValue, bool isCheck, bool isLock) const {
    rewardIcon->SetSprite(ProjectUtility::GetRewardIconImg(rewardType, rewardIdx));
    // The frame is coloured only for a manager found in the table. Any other reward leaves its
    // colour as it was, which matters when a cell is filled again.
    if (rewardType == RewardType::Manager && frameBG)
        if (const auto manager = Kestovan::Tables::GetTable<Kestovan::ManagerBasic>()->GetData(rewardIdx))
            frameBG->color = Config::GetManagerGradeBGColor(manager->manage_grade);
    SetText(AmountText(rewardType, rewardIdx, rewardValue));
    SetLock(isLock);
    Checked(isCheck);
}

void ItemReward::SetText(std::string text) const {
    if (rewardText)
        rewardText->SetText(std::move(text));
}

void ItemReward::SetLock(bool value) const {
    Kestovan::Utility::SetActiveCheck(lockObj, value);
}

void ItemReward::Checked(bool value) const {
    Kestovan::Utility::SetActiveCheck(checkObj, value);
}
