/*
 * Follows one achievement's source and turns its changes into progress. Init picks the watch by
 * type; the watch adds to or sets progress, and the subscription on progress then stores the
 * value, refreshes an open popup and lights the red dot when a reward is due. Claims are kept in
 * the player's records, so the current step is worked out from them on each call instead of being
 * stored here. Both watches hang on Lifetimes that Dispose renews.
 */
#include "game/quests/AchievementModel.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/managers/ManagerUtility.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/CurrencyWatch.h"
#include "game/quests/screens/PopupAchievement.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/AchievementBar.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/StageData.h"

using Kestovan::AchievementData;
using Kestovan::Tables;

// The order in which the fields are declared matters: type reads Step(1), which needs
// achievementData to be filled already. An index without steps makes at() throw here.
AchievementModel::AchievementModel(int achievementIdx, BigInt startProgress)
    : idx(achievementIdx),
      achievementData(Tables::GetTable<Kestovan::Achievement>()->Where(&AchievementData::idx, idx)),
      type(static_cast<EAchievementType>(Step(1).achievement_type)),
      progress(std::move(startProgress)) {}

void AchievementModel::Init() {
    Dispose();
    using enum EAchievementType;
    switch (type) {
    case GetGoods:
    case UseGoods: CheckGoods(); break;
    case CeoHouseLevel: CheckCeoHouseLevel(); break;
    case GetMonument: CheckGetMonument(); break;
    case GetManagerGrade: CheckGetManagerGrade(); break;
    case SumManagerLevel: CheckSumManagerLevel(); break;
    case GetLumpetGrade: CheckGetLumpetGrade(); break;
    case SumLumpetLevel: CheckSumLumpetLevel(); break;
    case TargetFacilityLevelUp: CheckTargetFacilityLevelUp(); break;
    case PurchaseAdd: CheckPurchase(); break;
    case VIP: CheckVip(); break;
    default: break; // The features report the other types themselves.
    }
    // Hooked up last, so a value set directly by a check above, as CheckVip does, is in place
    // before this subscription starts.
    progress.Subscribe(progressNoti, [this](const BigInt& value) { OnProgress(value); });
}

void AchievementModel::Dispose() {
    observer.Renew();
    progressNoti.Renew();
}

// With three steps and the first two claimed this gives 3; with all three claimed it still gives
// 3, so a caller must ask IsClear to tell the two apart.
int AchievementModel::GetOrder() const {
    int order = 1;
    while (order < Count(achievementData) && AchievementSystem::IsClear(idx, order))
        ++order;
    return order;
}

double AchievementModel::GetProgressAmount() const {
    // A total of 75 against a target of 50 gives 1.5.
    return progress.Get().ToDouble() / Step(GetOrder()).achievement_type_count.ToDouble();
}

bool AchievementModel::IsRewardOn() const {
    const int order = GetOrder();
    return progress.Get() >= Step(order).achievement_type_count && !AchievementSystem::IsClear(idx, order);
}

int AchievementModel::Target() const {
    return Step(1).achievement_type_target_idx;
}

void AchievementModel::OnProgress(const BigInt& value) const {
    Save(value);
    Refresh();
    // The dot is only switched on here, never off.
    if (const auto bar = AchievementBar::Current(); bar && IsRewardOn())
        bar->AchievementReddotOn(true);
}

void AchievementModel::Save(const BigInt& x) const {
    (AchievementSystem::IsDaily(idx) ? MainData().DailyProgress : MainData().AchievementProgress).Set(idx, x);
}

void AchievementModel::Refresh() {
    if (const auto popup = Screens().GetUI<PopupAchievement>(); popup && popup->IsActive())
        popup->Refresh();
}

void AchievementModel::CheckGoods() {
    const auto flow = type == EAchievementType::GetGoods ? CurrencyFlow::Earned : CurrencyFlow::Spent;
    WatchCurrency(observer, MainData(), Target(), flow, [this](const BigInt& amount) { progress.Add(amount); });
}

void AchievementModel::CheckCeoHouseLevel() {
    if (const auto house = Monuments().GetMonumentModel(MonumentModel::ceoHouseID))
        house->level.Subscribe(observer, [this](int level) { progress.Set(level); });
}

void AchievementModel::CheckGetMonument() {
    MainData().MonumentDic.OnAdd.Subscribe(observer, [this](int, const auto&) {
        // The CEO house is left out: five entries with the house among them count as 4.
        const auto& built = MainData().MonumentDic;
        progress.Set(Count(built) - (built.Contains(MonumentData::CeoHouseIdx) ? 1 : 0));
    });
}

void AchievementModel::CheckGetManagerGrade() {
    MainData().ManagerData.OnAdd.Subscribe(observer, [this](const Shared<ManagerData>& manager) {
        const auto row = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(manager->ManagerIdx);
        if (row && row->manage_grade == Target())
            progress.Add(1);
    });
}

void AchievementModel::CheckSumManagerLevel() {
    // Recounted in full, so progress equals the sum at that moment and does not build on the old
    // value.
    MainData().ManagerData.OnAdd.Subscribe(observer,
                                           [this](const auto&) { progress.Set(ProjectUtility::GetAllManagerLevel()); });
}

void AchievementModel::CheckGetLumpetGrade() {
    MainData().LumpetData.OnAdd.Subscribe(observer, [this](const Shared<LumpetData>& lumpet) {
        const auto row = Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpet->LumpetIdx);
        if (row && row->lumpet_grade == Target())
            progress.Add(1);
    });
}

void AchievementModel::CheckSumLumpetLevel() {
    MainData().LumpetData.OnAdd.Subscribe(observer, [this](const auto&) {
        // Additions during an event leave the total as it is.
        if (GameRoot::Instance().CurGameType() != GameType::Event)
            progress.Set(ProjectUtility::GetAllLumpetLevel());
    });
}

void AchievementModel::CheckTargetFacilityLevelUp() {
    // A stage without this facility gives nothing to follow; Reset looks it up again on the next
    // one.
    if (const auto facility = MainData().StageData->FacilityState.ValueOr(Target()))
        facility->LevelProperty.Subscribe(observer, [this](int level) {
            // Progress keeps the highest level reached: with 30 stored, a new stage's facility at
            // level 1 changes nothing until it passes 30.
            if (progress.Get() < level)
                progress.Set(level);
        });
}

void AchievementModel::CheckPurchase() {
    UserData().RecordCountAddListener(observer, Config::RecordCountKeys::BuyInAppCountTotal,
                                      [this](int count) { progress.Set(count); });
}

void AchievementModel::CheckVip() {
    // Read once for each Init; no watch follows it.
    progress.Set(GameRoot::Instance().ShopSystem->VIP ? 1 : 0);
}
