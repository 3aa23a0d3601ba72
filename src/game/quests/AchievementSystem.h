#pragma once

// Achievements (indexes below 1000) have several steps and last for good; daily missions (above 1000) have one and are
// renewed when the date changes. Some types follow the player's records by themselves, and the features report the
// others: `AchievementSystem->AddProgress(EAchievementType::ExchangeCard, 1)`. All of it belongs to the main record
// set, also during an event.

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/quests/AchievementModel.h"

/// Keeps the daily missions and the achievements.
class AchievementSystem : public Mortal {
public:
    /// The border between the two kinds, which belongs to neither.
    static constexpr int dailyIdx = 1000;

    static bool IsDaily(int idx) { return idx >= dailyIdx; }
    /// How a claimed step of an achievement is stored.
    static int GetUniqueId(int idx, int order) { return idx * 10000 + order; }
    static bool IsClear(int idx, int order);

    /// Builds the models on the records as they stand: at start-up, and again after a restore.
    void Init();
    /// Drops the models before their records are replaced. Nothing is counted until the next `Init`.
    void Discard();
    /// Points the models that are about facilities at those of the current stage.
    void ResetForIngame() const;
    void UpdateOneSecouds();

    void AddProgress(EAchievementType type, const BigInt& add) const;
    void SetProgress(EAchievementType type, const BigInt& setValue) const;
    Shared<AchievementModel> GetAchievementModel(int idx) const;
    BigInt GetProgress(int idx) const;

    /// Records a step as claimed; the caller pays.
    void SetClear(int idx, int order);
    /// Shows the interstitial advert that claims have made due.
    void CheckInterstitialAD();

    /// Whether a reward is waiting.
    bool CheckDailyReddot() const;
    bool CheckAchievementReddot() const;

    /// In table order.
    std::vector<Shared<AchievementModel>> dailyList;
    std::vector<Shared<AchievementModel>> achievList;

private:
    void InitDaily();
    void InitAchievement();
    void CheckDailyRefresh();
    void checkInterstitial();
    std::vector<Shared<AchievementModel>> ModelsOf(EAchievementType type) const;

    bool isInit = false;
    bool showInterstitialAD = false;
};
