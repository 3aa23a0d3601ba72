#pragma once

// A monument is won with a city, built on the island and levelled with island coins. It produces in periods, wherever
// the player is: its record holds only the start of the running period and what has piled up, so whole periods are
// credited whenever they are counted, and time away needs no rule of its own.

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/tables/IslandTables.h"
#include "game/userdata/records/MonumentData.h"

enum class MonumentType { Basic = 1, CeoHouse, Event };

/// One monument's level, its figures at that level and its production. It exists, at level 0, before it is built.
class MonumentModel : public Mortal {
public:
    static constexpr int ceoHouseID = MonumentData::CeoHouseIdx;
    /// The first city's monument, which the island's tutorial builds.
    static constexpr int FirstMonumentID = 1;

    struct LevelValue {
        BigInt reward;
        BigInt rewardMax;
        int produceTime = 0;
    };

    virtual ~MonumentModel() = default;

    /// Binds the model to its row, and to its record when there is one.
    virtual void Init(int monumentId);
    /// Builds the monument.
    virtual void CreateData();
    /// Works out the `calc` figures for the current level.
    virtual void SetUpgradeData();
    /// Pauses production and shortens it to a single quick reward.
    virtual void SetTutorial();
    virtual void Update();
    /// Below the top level, and affordable.
    virtual bool CheckUpgrade() const;
    /// One level, with its celebration. The caller pays.
    virtual void UpgradeLevel();
    /// That many levels, quietly.
    virtual void UpgradeLevel(int up);
    /// The current figures at the top level.
    virtual LevelValue GetNextLevelValue() const;
    /// Pays out what has piled up.
    virtual void GetReward();

    /// The levels that a watched advert gives.
    void UpgradeAdLevel();
    /// Empties the pile. What has passed of the running period still counts, unless the pile was full.
    void RewardInit();
    /// The periods that have passed since the last one was credited.
    double GetCurrentAmount() const;
    bool CheckGetReward() const { return isRewardComplete(); }
    void SetTutorialWorkStart();
    void ResetTutorial();

    BigInt curRewardValue() const { return data ? data->curReward : 0; }
    /// No more than the cap.
    void SetCurRewardValue(const BigInt& value);
    bool isRewardComplete() const { return data && data->curReward > 0; }
    bool isRewardMax() const { return data && data->curReward >= calcRewardMaxValue; }
    bool IsBuiltBasic() const { return isOn && monumentType == MonumentType::Basic; }
    bool IsMaxLevel() const { return level.Get() >= tbMonument->max_level; }

    int id = 0;
    /// Every change is written to the record.
    Reactive<int> level;
    MonumentType monumentType = MonumentType::Basic;
    /// It is built.
    bool isOn = false;
    /// False while the tutorial holds production back.
    bool isWork = true;
    Shared<MonumentData> data;
    Maybe<const Kestovan::MonumentListData> tbMonument;
    /// The band that the level lies in.
    Maybe<const Kestovan::MonumentUpgradeData> tbUpgrade;

    /// The cost of the next level, the seconds of a period, what a period pays and the cap.
    BigInt calcCostValue;
    int calcProduceTime = 0;
    BigInt calcRewardValue;
    BigInt calcRewardMaxValue;

protected:
    /// Pauses production, which will then pay `reward` once.
    void HoldForTutorial(BigInt reward);
    /// Grants the pile as that reward and gives its amount.
    BigInt PayOut(int rewardType, int rewardIdx);

private:
    void RaiseLevel(int levels);
    void Celebrate(int levelsGained);
    void ReportLevel() const;

    Lifetime levelSubscribe;
};
