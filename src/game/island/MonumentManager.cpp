/*
 * Keeps one model for each row of the monument table and drives them all from one timer. Init
 * builds them by type and then sums their levels. Update lets them produce first and only then
 * works out whether a reward is waiting. The list owns the models and Init destroys the old ones,
 * so a reference from a lookup must not be kept across it.
 */
#include "game/island/MonumentManager.h"

#include "engine/base/Ref.h"
#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"
#include "game/events/monument/EventMonumentModel.h"
#include "game/island/CeoHouseModel.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/tables/IslandTables.h"

#include <algorithm>

namespace {

// GetCeoHouseModel casts the model found by ceoHouseID to CeoHouseModel, so the row with that id
// must have the CeoHouse type.
std::unique_ptr<MonumentModel> MakeModel(MonumentType type) {
    if (type == MonumentType::CeoHouse)
        return std::make_unique<CeoHouseModel>();
    if (type == MonumentType::Event)
        return std::make_unique<EventMonumentModel>();
    return std::make_unique<MonumentModel>();
}

} // namespace

MonumentManager& Monuments() {
    return GameRoot::Instance().OutGameSystem->monumentManager;
}

void MonumentManager::Init() {
    monumentModelList.clear();
    for (const auto& row : Kestovan::Tables::GetTable<Kestovan::MonumentList>()->DataList()) {
        auto model = MakeModel(static_cast<MonumentType>(row.monument_type));
        model->Init(row.building_idx);
        monumentModelList.push_back(std::move(model));
    }
    CalcMonumentLevelSum();
}

// Production is counted twice a second, whatever the tunables say: "outgame_reddot_check_time" is kept in the table
// with the others, but paces nothing.
void MonumentManager::Update() {
    // deltaTime starts at 1, above checkTime, so the first call updates at once.
    deltaTime += Time::Delta();
    if (deltaTime < checkTime)
        return;
    // Time beyond checkTime is dropped, not carried over: a frame of 1.7 seconds gives one pass,
    // not three.
    deltaTime = 0;
    for (const auto& model : monumentModelList)
        model->Update();
    GettableReward.Set(std::ranges::any_of(
        monumentModelList, [](const auto& model) { return model->IsBuiltBasic() && model->CheckGetReward(); }));
}

Ref<MonumentModel> MonumentManager::GetMonumentModel(int id) const {
    const auto found = std::ranges::find(monumentModelList, id, &MonumentModel::id);
    return found == monumentModelList.end() ? nullptr : found->get();
}

Ref<CeoHouseModel> MonumentManager::GetCeoHouseModel() const {
    return GetMonumentModel(MonumentModel::ceoHouseID).As<CeoHouseModel>();
}

int MonumentManager::CountBuiltBasic() const {
    return static_cast<int>(std::ranges::count_if(monumentModelList, &MonumentModel::IsBuiltBasic));
}

// Wider than GettableReward, as it does not ask for IsBuiltBasic: an event monument's reward
// counts here too.
bool MonumentManager::CheckMonumentRewardGettable() const {
    return std::ranges::any_of(monumentModelList, [](const auto& model) {
        return model->id != MonumentModel::ceoHouseID && model->CheckGetReward();
    });
}

int MonumentManager::GetAllMonumentLevel() const {
    int sum = 0;
    // With the house at level 9 and the others at 3, 2 and 0, the sum is 5.
    for (const auto& model : monumentModelList)
        if (model->id != MonumentModel::ceoHouseID)
            sum += model->level.Get();
    return sum;
}

void MonumentManager::ReportLevelSum() const {
    // Sums the levels afresh, because levelSum holds only what the last CalcMonumentLevelSum put
    // there.
    GameRoot::Instance().AchievementSystem->SetProgress(AchievementModel::EAchievementType::SumMonumentLevel,
                                                        GetAllMonumentLevel());
}
