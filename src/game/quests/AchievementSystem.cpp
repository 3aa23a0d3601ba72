/*
 * Owns the models of the daily missions and achievements and feeds them progress. Init builds one
 * model for each first step in the table from the stored records; features then add or set
 * progress by type, and SetClear records claims. UpdateOneSecouds swaps the daily set when it
 * finds that the date has changed. Claims also count towards an interstitial advert, which is only
 * marked as due at that point and shown later by CheckInterstitialAD.
 */
#include "game/quests/AchievementSystem.h"

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

#include <algorithm>

using Config::RecordCountKeys;
using Kestovan::AchievementData;

namespace {

using Models = std::vector<Shared<AchievementModel>>;

std::vector<const AchievementData*> FirstSteps() {
    return Kestovan::Tables::GetTable<Kestovan::Achievement>()->Where(&AchievementData::order, 1);
}

void AddModel(Models& models, int idx, BigInt progress) {
    models.push_back(std::make_shared<AchievementModel>(idx, std::move(progress)));
    models.back()->Init();
}

void DropModels(Models& models) {
    // Others may still hold a model through its shared pointer, so clearing the list alone would
    // not stop its watches.
    for (const auto& model : models)
        model->Dispose();
    models.clear();
}

bool AnyRewardOn(const Models& models) {
    return std::ranges::any_of(models, [](const auto& model) { return model->IsRewardOn(); });
}

/// Every player starts with one Lumpet of the lowest grade.
int StartingProgress(const AchievementData& row) {
    const auto type = static_cast<EAchievementType>(row.achievement_type);
    // A GetLumpetGrade row with target 1 starts at 1, one with target 2 at 0.
    const bool countsFirstLumpet = type == EAchievementType::GetLumpetOnce ||
                                   (type == EAchievementType::GetLumpetGrade && row.achievement_type_target_idx == 1);
    return countsFirstLumpet ? 1 : 0;
}

} // namespace

bool AchievementSystem::IsClear(int idx, int order) {
    // A daily mission has one entry whatever the order; step 3 of achievement 12 is stored as
    // 120003.
    return IsDaily(idx) ? MainData().ClearDaily.contains(idx)
                        : MainData().ClearAchievement.contains(GetUniqueId(idx, order));
}

void AchievementSystem::Init() {
    Discard();
    InitDaily();
    InitAchievement();
    // Set last, so the date check stays off until both lists are built.
    isInit = true;
}

void AchievementSystem::Discard() {
    isInit = false;
    showInterstitialAD = false;
    DropModels(dailyList);
    DropModels(achievList);
}

void AchievementSystem::InitDaily() {
    for (const AchievementData* row : FirstSteps())
        if (row->idx > dailyIdx)
            AddModel(dailyList, row->idx, MainData().DailyProgress.ValueOr(row->idx));
}

void AchievementSystem::InitAchievement() {
    // StartingProgress counts only where nothing has been stored yet.
    for (const AchievementData* row : FirstSteps())
        if (row->idx < dailyIdx)
            AddModel(achievList, row->idx, MainData().AchievementProgress.ValueOr(row->idx, StartingProgress(*row)));
}

void AchievementSystem::ResetForIngame() const {
    using enum EAchievementType;
    for (const EAchievementType type : {SumFacilityLevel, TargetFacilityLevelUp, LumpetFacilityLevelUp})
        for (const auto& model : ModelsOf(type))
            model->Reset();
}

void AchievementSystem::UpdateOneSecouds() {
    if (isInit)
        CheckDailyRefresh();
}

void AchievementSystem::CheckDailyRefresh() {
    const DateTime now = TimeSystem::GetCurTime();
    // Calendar dates are compared, not hours passed: going from 23:59 to 00:01 is enough for a
    // renewal.
    if (now.Date() == MainData().dailyResetTime.Date())
        return;

    MainData().dailyResetTime = now;
    // The old models stop before their records are emptied, and the new ones are built after, or
    // they would start from the previous day's totals.
    DropModels(dailyList);
    MainData().DailyProgress.Clear();
    MainData().ClearDaily.clear();
    InitDaily();
    UserData().Save(false);
}

Models AchievementSystem::ModelsOf(EAchievementType type) const {
    // A copy of the pointers, so a list rebuilt during a caller's loop does not break that loop.
    Models models;
    for (const Models* list : {&dailyList, &achievList})
        std::ranges::copy_if(*list, std::back_inserter(models),
                             [type](const auto& model) { return model->type == type; });
    return models;
}

void AchievementSystem::AddProgress(EAchievementType type, const BigInt& add) const {
    for (const auto& model : ModelsOf(type))
        model->progress.Add(add);
}

void AchievementSystem::SetProgress(EAchievementType type, const BigInt& setValue) const {
    for (const auto& model : ModelsOf(type))
        model->progress.Set(setValue);
}

Shared<AchievementModel> AchievementSystem::GetAchievementModel(int idx) const {
    for (const auto& model : IsDaily(idx) ? dailyList : achievList)
        if (model->idx == idx)
            return model;
    return nullptr;
}

BigInt AchievementSystem::GetProgress(int idx) const {
    const auto model = GetAchievementModel(idx);
    return model ? model->progress.Get() : BigInt();
}

void AchievementSystem::SetClear(int idx, int order) {
    // A repeated claim ends here and so is not counted towards the advert.
    if (IsClear(idx, order))
        return;
    if (IsDaily(idx))
        MainData().ClearDaily.insert(idx);
    else
        MainData().ClearAchievement.insert(GetUniqueId(idx, order));
    checkInterstitial();
}

void AchievementSystem::checkInterstitial() {
    // Claims before this stage are not counted at all.
    if (MainData().StageData->StageIdx < GameRoot::Instance().QuestSystem->interstitial_appear_stage)
        return;
    UserData().AddRecordCount(RecordCountKeys::AchievementClearCnt, 1);
    if (UserData().GetRecordCount(RecordCountKeys::AchievementClearCnt) >=
        DefineValue("interstitial_achievement_count"))
        showInterstitialAD = true;
}

void AchievementSystem::CheckInterstitialAD() {
    // Reading the flag also lowers it, so one due advert is shown once.
    if (!std::exchange(showInterstitialAD, false))
        return;
    Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::Achievement);
    // The threshold is taken off instead of the count being reset: with a threshold of 5 and 7
    // claims, 2 carry over.
    UserData().AddRecordCount(RecordCountKeys::AchievementClearCnt, -DefineValue("interstitial_achievement_count"));
}

bool AchievementSystem::CheckDailyReddot() const {
    return AnyRewardOn(dailyList);
}

bool AchievementSystem::CheckAchievementReddot() const {
    return AnyRewardOn(achievList);
}
