#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/reactive/Reactive.h"

#include <vector>

namespace Kestovan {
struct AchievementData;
}

/// One daily mission or achievement: its steps, and the one running total that they all measure.
class AchievementModel {
public:
    enum class EAchievementType {
        None,
        GetGoods,
        UseGoods,
        GetAdFlyReward,
        ExchangeCard,
        CeoHouseLevel,
        GetMonument,
        SumMonumentLevel,
        GetManager,
        GetManagerGrade,
        SumManagerLevel,
        GetLumpetOnce,
        GetLumpetGrade,
        SumLumpetLevel,
        SumFacilityLevel,
        TargetFacilityLevelUp,
        MonumentLevelUp,
        LumpetFacilityLevelUp,
        OpenCard,
        DailyClear,
        PurchaseAdd,
        VIP,
        TowerFirstClear,
        TowerChallenge,
    };

    AchievementModel(int achievementIdx, BigInt startProgress);

    /// Starts following its source, if its type has one, and storing its progress.
    void Init();
    /// Follows the source afresh, after the stage has changed.
    void Reset() { Init(); }
    /// Stops both for good; a popup may still be showing its rows.
    void Dispose();

    /// The first step that is not claimed, from 1; the last once all are.
    int GetOrder() const;
    const Kestovan::AchievementData& Step(int order) const { return *achievementData.at(order - 1); }
    /// The progress over the current step's target; it may pass 1.
    double GetProgressAmount() const;
    bool IsRewardOn() const;

    const int idx;
    /// Its steps, in order.
    const std::vector<const Kestovan::AchievementData*> achievementData;
    const EAchievementType type;
    Reactive<BigInt> progress;

private:
    int Target() const;
    void OnProgress(const BigInt& value) const;
    void Save(const BigInt& x) const;
    static void Refresh();

    void CheckGoods();
    void CheckCeoHouseLevel();
    void CheckGetMonument();
    void CheckGetManagerGrade();
    void CheckSumManagerLevel();
    void CheckGetLumpetGrade();
    void CheckSumLumpetLevel();
    void CheckTargetFacilityLevelUp();
    void CheckPurchase();
    void CheckVip();

    /// The watch on its source, and its own on `progress`.
    Lifetime observer;
    Lifetime progressNoti;
};

using EAchievementType = AchievementModel::EAchievementType;
