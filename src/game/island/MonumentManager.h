#pragma once

#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/island/MonumentModel.h"

#include <memory>
#include <vector>

class CeoHouseModel;

/// Holds a model of every monument, built or not, and runs their production twice a second.
class MonumentManager {
public:
    /// Replaces the models by new ones on the records now loaded.
    void Init();
    void Update();

    /// Nothing for an unknown id.
    Ref<MonumentModel> GetMonumentModel(int id) const;
    Ref<CeoHouseModel> GetCeoHouseModel() const;
    int CountBuiltBasic() const;
    /// Some monument other than the house holds a reward.
    bool CheckMonumentRewardGettable() const;

    /// The levels of all but the house.
    int GetAllMonumentLevel() const;
    void CalcMonumentLevelSum() { levelSum.Set(GetAllMonumentLevel()); }
    /// Brings the achievement for that sum up to date.
    void ReportLevelSum() const;

    Reactive<int> levelSum;
    /// Some city's monument holds a reward.
    Reactive<bool> GettableReward;
    /// In table order.
    std::vector<std::unique_ptr<MonumentModel>> monumentModelList;

private:
    static constexpr float checkTime = 0.5f;

    float deltaTime = 1;
};

/// The island system's monuments.
MonumentManager& Monuments();
