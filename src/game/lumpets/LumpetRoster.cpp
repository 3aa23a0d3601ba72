/*
 * Carries out the hiring, levelling and dismissal of Lumpets, along with the prices these need.
 * Each action first runs its checks, and a failed one returns false before anything is paid. After
 * that it pays, changes the roster, recalculates the bonus, and refreshes badges, screens and
 * tracking. Several announcements and reports read the roster or level as it stands, so their
 * place before or after the change matters.
 */
#include "game/lumpets/LumpetRoster.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/lumpets/screens/PopupLumpetSkillLevel.h"
#include "game/lumpets/screens/PopupToastLumpetSoldOut.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/HistoryUnlock.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/ShopUtility.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/TowerData.h"

#include <algorithm>

using Kestovan::LumpetBasicData;
using Kestovan::Tables;

namespace ProjectUtility {

namespace {

/// An empty place in the tower's team.
constexpr int NoLumpet = -1;

bool InEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

Maybe<const LumpetBasicData> BasicOf(int lumpetId) {
    return Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpetId);
}

// Events have their own cost columns in the same row, so a price depends on the mode in force when
// it is asked for.
LumpetPrice CostOf(const Kestovan::LumpetUpgradeData& row) {
    if (InEvent())
        return {row.event_lv_exp_cost_type, row.event_lv_exp_cost_idx, row.event_lv_exp_cost_value};
    return {row.lv_exp_cost_type, row.lv_exp_cost_idx, row.lv_exp_cost_value};
}

// Once the stage's clear flag is up, the report goes one back: a tracked stage of 8 is reported as
// 7.
int ReportedStage() {
    return TrackedStage() - (MainData().StageClearFlag.Get() ? 1 : 0);
}

void TrackShop(std::string_view type, const LumpetBasicData& basic, int level) {
    Track("m_lumpet_shop", {{"type", type},
                            {"stage", ReportedStage()},
                            {"lumpet_idx", basic.idx},
                            {"lumpet_grade", basic.lumpet_grade},
                            {"lumpet_level", level}});
}

void RefreshUpgradeBadge() {
    Badges().UpdateNotification(GameNotificationSystem::NotificationCategory::LumpetUpgradable);
}

void RefreshShopChances() {
    if (const auto popup = Screens().GetUI<PopupLumpetInventory>())
        popup->GetShopComponent()->SetProbabilityText();
}

// Counts the main roster's gaps, as the shop does, and includes Lumpets that are on offer. `grade`
// must be 1 to 3, or `at` throws.
bool IsSoldOut(int grade) {
    return LumpetDraw::CountUnowned().at(grade - 1) == 0;
}

// Runs as the follow-up to a hire's story. It stops if the tower is not enabled or its tutorial is
// already cleared; the toast may appear in any game type, but the island's tower is set up only on
// the island.
void AnnounceTower() {
    GameRoot& root = GameRoot::Instance();
    if (!CheckTowerEnable() || root.TutorialSystem->IsClearTuto(TutorialSystem::Tutorial_Tower_1))
        return;
    PopupToastmessage::Tell(Tr("str_tower_enter"));
    if (root.CurGameType() != GameType::OutGame)
        return;
    if (const auto island = root.OutGameSystem->Island())
        island->TowerInit();
}

// Must run after the Lumpet has joined the roster, since the sold-out test is meant to include
// this hire. If the grade has just run out, the story is handed over with the toast instead of
// being told at once, and the shop's chances are redrawn.
void AnnounceHire(const LumpetBasicData& basic) {
    const auto tellStory = [idx = basic.idx] {
        if (!InEvent())
            CheckHistory(HistoryUnLockType::Lumpet, idx, 1, AnnounceTower);
    };
    const int grade = basic.lumpet_grade;
    if (!IsSoldOut(grade)) {
        tellStory();
        return;
    }
    Screens().OpenUI<PopupToastLumpetSoldOut>(
        &Screens(), [grade](const Ref<PopupToastLumpetSoldOut>& toast) { toast->Init(grade); }, tellStory);
    RefreshShopChances();
}

void WithdrawOffer(int lumpetId) {
    auto& offers = MainData().LumpetShopData->slot;
    // The place is overwritten and not removed, so the other offers keep theirs: hiring 7 from 12,
    // 7, 30 leaves 12, -1, 30. A Lumpet that is not on offer changes nothing.
    if (const auto offer = std::ranges::find(offers, lumpetId); offer != offers.end())
        offers.Replace(Saturate(offer - offers.begin()), LumpetDraw::NoOffer);
}

// `level` is the one just reached, so the row before it shows the old skills. The popup opens if
// either the second or the third passive skill has risen; if both stayed the same, nothing is
// shown.
void AnnounceRaisedSkills(const LumpetBasicData& basic, int level) {
    const auto upgrades = Tables::GetTable<Kestovan::LumpetUpgrade>();
    const auto before = upgrades->GetData(basic.lumpet_grade, level - 1);
    const auto now = upgrades->GetData(basic.lumpet_grade, level);
    if (!now || (before->passive_skill_2_lv >= now->passive_skill_2_lv &&
                 before->passive_skill_3_lv >= now->passive_skill_3_lv))
        return;
    Screens().OpenUI<PopupLumpetSkillLevel>(
        &Screens(), [idx = basic.idx, level](const Ref<PopupLumpetSkillLevel>& popup) { popup->Set(idx, level); });
}

void OfferShopFor(const LumpetPrice& price) {
    const std::string name = GetRewardString(price.type, price.idx);
    PopupMessage::Ask(&Screens(), name, Tr("str_shop_lumpet_hire_popup_fail1", name), [idx = price.idx] {
        Screens().CloseUI<PopupLumpetInventory>();
        Screens().CloseUI<PopupMessage>();
        GotoShop(idx);
    });
}

} // namespace

bool LumpetPrice::IsAffordable() const {
    return CheckCost(type, idx, value);
}

void LumpetPrice::Pay() const {
    // Paying is a negative reward. It checks nothing itself, so callers test `IsAffordable` first.
    UserData().SetReward(type, idx, -value);
}

// The row of a level holds the cost of leaving it, so pass the current level and not the one aimed
// for. No row gives an empty result.
std::optional<LumpetPrice> GetLumpetLevelCost(int grade, int level) {
    const auto row = Tables::GetTable<Kestovan::LumpetUpgrade>()->GetData(grade, level);
    return row ? std::optional(CostOf(*row)) : std::nullopt;
}

LumpetPrice GetLumpetFireFee() {
    return {DefineValue("lumpet_fire_cost_type"), DefineValue("lumpet_fire_cost_idx"),
            DefineValue("lumpet_fire_cost_value")};
}

LumpetPrice GetLumpetRefund(int grade, int level) {
    const auto rows = Tables::GetTable<Kestovan::LumpetUpgrade>()->Where(&Kestovan::LumpetUpgradeData::grade, grade);
    if (rows.empty())
        return {};
    int64_t paid = 0;
    // Adds up the levels already paid for: at level 4, rows 1 to 3. With costs of 10, 20 and 30
    // and a return of 50 percent, the refund is 30. It is paid in the currency of the grade's
    // first row.
    for (const auto* row : rows)
        if (row->level < level)
            paid += CostOf(*row).value;
    LumpetPrice refund = CostOf(*rows.front());
    refund.value =
        Saturate(static_cast<float>(paid) * static_cast<float>(DefineValue("lumpet_fire_return_cost_value")) / 100);
    return refund;
}

// The quiet counterpart of `LumpetUpgradeCheck`: it makes the same tests without opening any
// popup, and accepts null.
bool IsPossibleLevelupLumpet(const Shared<LumpetData>& lumpet) {
    if (!lumpet)
        return false;
    const auto basic = BasicOf(lumpet->LumpetIdx);
    const int level = lumpet->LumpetLvProperty.Get();
    if (!basic || level >= basic->max_level)
        return false;
    const auto cost = GetLumpetLevelCost(basic->lumpet_grade, level);
    return cost && cost->IsAffordable();
}

bool LumpetHireCheck(int lumpetId) {
    const auto row = Tables::GetTable<Kestovan::ShopLumpet>()->GetData(lumpetId);
    if (!row) {
        Log::Error("ShopLumpetData is null");
        return false;
    }
    GameRoot& root = GameRoot::Instance();
    const LumpetBasicData& basic = *BasicOf(lumpetId);
    const LumpetPrice price{row->cost_type, row->cost_id, row->cost_value};
    if (!price.IsAffordable()) {
        PopupInsufficient::Open(price.idx);
        return false;
    }
    if (CurMode().FindLumpet(lumpetId)) {
        PopupMessage::Tell(Tr("str_shop_lumpet_hire_over_fail_popup_title"),
                           Tr("str_shop_lumpet_hire_over_fail_popup"));
        return false;
    }
    // One open slot is needed for each Lumpet, so with 3 open slots a fourth is refused.
    if (Count(CurMode().LumpetData) >= root.OutGameSystem->lumpetInventoryManager.GetUsableSlotCount()) {
        PopupMessage::Tell(Tr("str_shop_lumpet_slot_fail_popup_title"), Tr("str_shop_lumpet_slot_fail_popup"));
        return false;
    }

    price.Pay();
    UserData().SetReward(Config::RewardType::Lumpet, lumpetId, 1);
    PlaySound("reward");
    // Follows the reward, because the announcement counts what is still unowned.
    AnnounceHire(basic);
    // The new Lumpet adds its own share and may also lift the fill into a better tier.
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
    WithdrawOffer(lumpetId);
    // `insert` succeeds only the first time an id is seen, so hiring a Lumpet again after letting
    // it go does not advance the achievement.
    if (MainData().HaveOnceLumpet.insert(lumpetId).second)
        root.AchievementSystem->AddProgress(EAchievementType::GetLumpetOnce, 1);
    RefreshUpgradeBadge();
    TrackShop("buy", basic, 0);
    return true;
}

bool LumpetUpgradeCheck(int lumpetId) {
    const auto owned = CurMode().FindLumpet(lumpetId);
    const auto basic = BasicOf(lumpetId);
    if (!owned || !basic)
        return false;
    if (owned->LumpetLv >= basic->max_level) {
        PopupMessage::Tell(Tr("str_lumpet_maxlv_popup_title"), Tr("str_lumpet_maxlv_popup"));
        return false;
    }
    // Read at the old level, before the level-up below; `level` is taken afterwards and is the new
    // one, used for the announcement and the tracking.
    const auto cost = GetLumpetLevelCost(basic->lumpet_grade, owned->LumpetLv);
    if (!cost)
        return false;
    if (!cost->IsAffordable()) {
        PopupInsufficient::Open(cost->idx);
        return false;
    }

    cost->Pay();
    owned->LumpetLevelUp();
    PlaySound("levelup");
    const int level = owned->LumpetLv;
    // An event has no story to tell, so the raised skills are announced directly. Otherwise they
    // are passed to `CheckHistory` as its follow-up.
    if (InEvent())
        AnnounceRaisedSkills(*basic, level);
    else
        CheckHistory(HistoryUnLockType::Lumpet, lumpetId, level,
                     [basic, level] { AnnounceRaisedSkills(*basic, level); });
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
    if (const auto popup = Screens().GetUI<PopupLumpetInventory>())
        popup->UpdateItem(lumpetId);
    RefreshUpgradeBadge();
    Track("m_lumpet_level", {{"lumpet_gacha_lv", MainData().LumpetShopData->level},
                             {"stage", ReportedStage()},
                             {"lumpet_grade", basic->lumpet_grade},
                             {"lumpet_idx", lumpetId},
                             {"lumpet_level", level},
                             {"level", TrackedLevel()}});
    return true;
}

bool LumpetFire(int lumpetId) {
    auto& roster = CurMode().LumpetData;
    const auto owned = CurMode().FindLumpet(lumpetId);
    const auto basic = BasicOf(lumpetId);
    if (!owned || !basic)
        return false;
    const LumpetPrice fee = GetLumpetFireFee();
    if (!fee.IsAffordable()) {
        OfferShopFor(fee);
        return false;
    }
    // The last Lumpet of a roster cannot be let go.
    if (roster.size() <= 1) {
        PopupMessage::Tell(Tr("str_lumpet_fire_fail_popup_title"), Tr("str_lumpet_fire_fail_popup"));
        return false;
    }

    // Taken before the removal, since giving up a main-roster Lumpet leaves its grade with at
    // least one to draw. It decides whether the toast gets its second line.
    const bool wasSoldOut = IsSoldOut(basic->lumpet_grade);
    const int level = owned->LumpetLvProperty.Get();
    fee.Pay();
    roster.Remove(owned);
    // The level was saved before the removal. At level 1 there are no earlier costs, so nothing is
    // refunded.
    if (const LumpetPrice refund = GetLumpetRefund(basic->lumpet_grade, level); refund.value > 0)
        UserData().SetReward(refund.type, refund.idx, refund.value);
    PopupToastmessage::Tell(Tr("str_lumpet_fire_toast_popup", Tr(basic->name)) +
                            (wasSoldOut ? "\n" + Tr("str_lumpet_fire_toast_popup2") : ""));
    // Needs the shortened roster: the Lumpet's share is gone, and the emptier slots may mean a
    // worse tier.
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
    RefreshUpgradeBadge();
    // The tower's team comes from the main roster, which keeps its own Lumpet of this kind.
    if (!InEvent())
        std::ranges::replace(UserData().towerData->lastLumpetList, lumpetId, NoLumpet);
    // One more Lumpet can be drawn again, which may change the weights of the grades.
    RefreshShopChances();
    TrackShop("fire", *basic, level);
    TrackLumpetGems(ReportedStage(), "lumpet_fire", fee.value);
    return true;
}

void TrackLumpetGems(int stage, std::string_view purchaseType, int gems) {
    // The balance is read at the time of the call; `LumpetFire` reports after paying, so it sends
    // what is left.
    Track("m_use_Mana", {{"stage", stage},
                         {"purchase_type", purchaseType},
                         {"use_mana_count", gems},
                         {"possessed_mana", UserData().Cash.Get()}});
}

} // namespace ProjectUtility
