/*
 * Binds a table row and a saved record into a monument that produces over time and gains levels.
 * The level drives SetUpgradeData, which fills the calc figures; Update uses them to turn the time
 * since startTime into reward, and PayOut grants the pile and restarts the period through
 * RewardInit. RaiseLevel keeps record, figures, achievements and level sum in step, and Celebrate
 * adds what the player sees. Methods that change the pile need a record, so Init must have found
 * one or CreateData made one.
 */
#include "game/island/MonumentModel.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/island/MonumentManager.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/screens/PopupToastMonumentLvUp.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/tables/IslandTables.h"
#include "game/tables/MonumentUpgradeExtention.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/MonumentData.h"
#include "game/userdata/records/UserDataMode.h"

#include <cmath>

namespace {

using Kestovan::Tables;
namespace Levels = Kestovan::MonumentUpgradeExtention;

constexpr int TutorialProduceSeconds = 3;

MonumentModel::LevelValue ValueAt(const Kestovan::MonumentListData& row, int level) {
    return {Levels::GetRewardValueIncrement(row, level), Levels::GetRewardMaxValueIncrement(row, level),
            Levels::GetProduceTimeDecrement(row, level)};
}

} // namespace

void MonumentModel::Init(int monumentId) {
    id = monumentId;
    tbMonument = Tables::GetTable<Kestovan::MonumentList>()->GetData(id);
    monumentType = static_cast<MonumentType>(tbMonument->monument_type);

    // CreateData runs Init a second time, so the old subscription's lifetime is renewed before a
    // new one is made.
    levelSubscribe.Renew();
    data = MainData().MonumentDic.ValueOr(id);
    isOn = data != nullptr;
    if (isOn) {
        level.Set(data->level);
        level.Subscribe(levelSubscribe, [this](int value) {
            data->level = value;
            Monuments().CalcMonumentLevelSum();
        });
    }
    // The figures come first, because Update credits the time away at the rate and cap they hold.
    SetUpgradeData();
    Update();
}

void MonumentModel::CreateData() {
    MainData().MonumentDic.Set(id, std::make_shared<MonumentData>(id, TimeSystem::GetCurTime(), 1, 0));
    UserData().Save(false);
    Init(id);
}

void MonumentModel::SetUpgradeData() {
    const int current = level.Get();
    // With bands at 10 and 25, level 10 finds 25, while level 25 finds none and leaves tbUpgrade
    // empty.
    tbUpgrade = Tables::GetTable<Kestovan::MonumentUpgrade>()->Find(
        [current](const Kestovan::MonumentUpgradeData& band) { return band.level > current; });

    // The top level still has its figures. Beyond it the produce time is 0, for which
    // GetCurrentAmount returns 0 instead of dividing, so nothing is credited.
    const bool isInRange = current <= tbMonument->max_level;
    const LevelValue value = isInRange ? ValueAt(*tbMonument, current) : LevelValue{};
    calcCostValue = isInRange ? Levels::GetCostValueIncrement(*tbMonument, current) : 0;
    calcProduceTime = value.produceTime;
    calcRewardValue = value.reward;
    calcRewardMaxValue = value.rewardMax;
}

MonumentModel::LevelValue MonumentModel::GetNextLevelValue() const {
    if (IsMaxLevel())
        return {calcRewardValue, calcRewardMaxValue, calcProduceTime};
    return ValueAt(*tbMonument, level.Get() + 1);
}

void MonumentModel::SetCurRewardValue(const BigInt& value) {
    data->curReward = std::min(value, calcRewardMaxValue);
}

double MonumentModel::GetCurrentAmount() const {
    if (!data || calcProduceTime <= 0)
        return 0;
    return (TimeSystem::GetCurTime() - data->startTime).TotalSeconds() / calcProduceTime;
}

void MonumentModel::Update() {
    if (!isOn || !isWork)
        return;
    const double periods = GetCurrentAmount();
    if (periods <= 1.0 || isRewardMax())
        return;
    SetCurRewardValue(data->curReward + calcRewardValue * BigInt::FromDouble(periods));
    // Moved after the credit, because GetCurrentAmount measures from it.
    data->startTime = TimeSystem::GetCurTime();
}

void MonumentModel::GetReward() {
    PayOut(tbMonument->reward_type, tbMonument->reward_id);
}

BigInt MonumentModel::PayOut(int rewardType, int rewardIdx) {
    // The cap can be lower than the pile after HoldForTutorial. The amount is kept in a copy
    // because RewardInit empties the pile.
    const BigInt amount = std::min(data->curReward, calcRewardMaxValue);
    UserData().SetReward(rewardType, rewardIdx, amount);
    PlaySound(rewardIdx == Config::CurrencyID::KorvatRice ? "effect_dust_get" : "effect_coin_get");
    RewardInit();
    return amount;
}

void MonumentModel::RewardInit() {
    // Worked out before the pile is emptied, since a full pile forfeits its running time. With a
    // 60-second period and 75 seconds gone, 1.25 periods leave 0.25, and startTime is set 15
    // seconds back.
    const double keptShare = isRewardMax() ? 0 : std::fmod(GetCurrentAmount(), 1.0);
    data->startTime = TimeSystem::GetCurTime().AddSeconds(-keptShare * calcProduceTime);
    SetCurRewardValue(0);
}

bool MonumentModel::CheckUpgrade() const {
    return !IsMaxLevel() && ProjectUtility::CheckCost(tbMonument->cost_type, tbMonument->cost_id, calcCostValue);
}

void MonumentModel::UpgradeLevel() {
    RaiseLevel(1);
    Celebrate(1);
    if (IsMaxLevel() && UserData().monumentAdTarget.Get() == id)
        GameRoot::Instance().OutGameSystem->monumentAd.Next();
}

void MonumentModel::UpgradeLevel(int up) {
    RaiseLevel(up);
    if (const auto object = GameRoot::Instance().OutGameSystem->FindMonumentObject(id))
        object->Refresh(false);
}

void MonumentModel::UpgradeAdLevel() {
    if (monumentType != MonumentType::Basic)
        return;
    // At level 48 of 50, an advert worth 5 levels gives 2.
    const int gained = std::min(tbMonument->ads_levelup, tbMonument->max_level - level.Get());
    RaiseLevel(gained);
    Celebrate(gained);
    ++UserData().monumentAdCount[id];

    OutGameSystem& system = *GameRoot::Instance().OutGameSystem;
    system.monumentAd.WatchAdAfter();
    // An advert spends no coins, so the coin subscription that normally refreshes the upgrade
    // offer does not fire.
    system.CheckUpgrade();
}

// Adding to the level runs the subscription from Init, which writes the record and recalculates
// the sum before it is reported here. The calc figures do not follow the level by themselves,
// hence SetUpgradeData.
void MonumentModel::RaiseLevel(int levels) {
    level.Add(levels);
    SetUpgradeData();
    GameRoot::Instance().AchievementSystem->AddProgress(AchievementModel::EAchievementType::MonumentLevelUp, levels);
    Monuments().ReportLevelSum();
}

void MonumentModel::Celebrate(int levelsGained) {
    if (const auto object = GameRoot::Instance().OutGameSystem->FindMonumentObject(id)) {
        object->Refresh(true);
        object->RefreshAnim();
    }
    Screens().OpenUI<PopupToastMonumentLvUp>(
        this, [this, levelsGained](const Ref<PopupToastMonumentLvUp>& toast) { toast->Init(*this, levelsGained); });
    ReportLevel();
}

void MonumentModel::ReportLevel() const {
    // A cleared stage has already been left behind in the records.
    const UserDataMain& records = MainData();
    Track("m_landmark_level", {{"stage", TrackedStage() - (records.StageClearFlag.Get() ? 1 : 0)},
                               {"landmark_idx", id},
                               {"level", level.Get()},
                               {"landmark_count", Count(records.MonumentDic)}});
}

void MonumentModel::SetTutorial() {
    HoldForTutorial(calcRewardValue);
}

// The reward is taken by value because SetTutorial passes calcRewardValue, which is overwritten
// here. With the cap equal to one reward, the first credit fills the pile and Update adds no more.
void MonumentModel::HoldForTutorial(BigInt reward) {
    calcRewardValue = reward;
    calcRewardMaxValue = std::move(reward);
    calcProduceTime = TutorialProduceSeconds;
    isWork = false;
}

void MonumentModel::SetTutorialWorkStart() {
    isWork = true;
    // Restarting the period keeps the paused time from being credited.
    if (data)
        data->startTime = TimeSystem::GetCurTime();
}

void MonumentModel::ResetTutorial() {
    SetUpgradeData();
    isWork = true;
}
