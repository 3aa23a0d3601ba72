// The record counters of `UserDataSystem`, its Lumpet power level and its other small progress helpers.

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HistoryData.h"
#include "game/userdata/records/StageData.h"

using Kestovan::LumpetPowerData;
using Kestovan::Tables;

// Builds the key under which a counter is stored. Only `FacilityAuto` has a counter for each pair
// of numbers, so {2, 5} ends its key in "_2_5"; `at` throws if `objs` holds fewer than two. The
// other keys ignore `objs`.
std::string ProjectUtility::GetRecordCountText(Config::RecordCountKeys key, const std::vector<int>& objs) {
    if (key == Config::RecordCountKeys::FacilityAuto)
        return fmt::format("{}_{}_{}", NameOf(key), objs.at(0), objs.at(1));
    return std::string(NameOf(key));
}

// The first count of a key creates its counter, which is also what listeners waiting in
// `RecordCountAddListener` are told of. Later counts are summed in 64 bits and then saturated, so
// a large total stays at the limit of an int and does not wrap round.
void UserDataSystem::AddRecordCount(Config::RecordCountKeys idx, int count, const std::vector<int>& objs) {
    const std::string key = ProjectUtility::GetRecordCountText(idx, objs);
    if (const auto counter = RecordCount.ValueOr(key))
        counter->Set(Saturate(int64_t{counter->Get()} + count));
    else
        RecordCount.Set(key, std::make_shared<Reactive<int>>(count));
}

// A key never counted reads as 0, and reading does not create its counter.
int UserDataSystem::GetRecordCount(Config::RecordCountKeys idx, const std::vector<int>& objs) const {
    const auto counter = RecordCount.ValueOr(ProjectUtility::GetRecordCountText(idx, objs));
    return counter ? counter->Get() : 0;
}

// A listener may come before its counter exists. It then waits on `OnAdd`, which reports every new
// key, and subscribes once its own appears.
void UserDataSystem::RecordCountAddListener(const Owner& owner, Config::RecordCountKeys idx,
                                            const Callback<int>& callback, const std::vector<int>& objs) const {
    const std::string key = ProjectUtility::GetRecordCountText(idx, objs);
    if (const auto counter = RecordCount.ValueOr(key)) {
        counter->Subscribe(owner, callback);
        return;
    }
    // Captures by copy, because the lambda outlives this call and its reference parameters.
    RecordCount.OnAdd.Subscribe(owner, [=](const std::string& added, const Shared<Reactive<int>>& counter) {
        if (added == key)
            counter->Subscribe(owner, callback);
    });
}

// Keeps each index at most once, so completing the same one again changes nothing.
void UserDataSystem::AddCompletehistory(int idx) {
    if (std::ranges::none_of(CompleteHistory, [=](const auto& entry) { return entry->HistoryIdx == idx; }))
        CompleteHistory.push_back(std::make_shared<HistoryData>(idx));
}

Maybe<const LumpetPowerData> UserDataSystem::GetCurrentLumpetPowerData() const {
    const auto table = Tables::GetTable<Kestovan::LumpetPower>();
    const BigInt& power = mainData->LumpetPower.Get();
    // Takes the first row whose threshold is not yet passed, which relies on rows in rising order
    // of `exp`. With thresholds 100 and 300, a power of 100 still gives the first row and 150 the
    // second.
    if (const auto filling = table->Find([&](const LumpetPowerData& row) { return row.exp >= power; }))
        return filling;
    return table->DataList().empty() ? nullptr : &table->DataList().front();
}

Maybe<const LumpetPowerData> UserDataSystem::GetNextLumpetPowerData() const {
    const auto& rows = Tables::GetTable<Kestovan::LumpetPower>()->DataList();
    // Levels count from 1 and positions from 0, so a level used as a position is the row after it:
    // level 3 reads `rows[3]`, the fourth. At the last level there is no such row and the result
    // is null.
    const int position = GetCurrentLumpetPowerData()->level;
    return position >= 0 && position < Count(rows) ? &rows[position] : nullptr;
}

std::string UserDataSystem::GetLumpetPowerText() const {
    return fmt::format("{} / {}", Kestovan::Utility::CalculateMoneyToString(mainData->LumpetPower.Get()),
                       Kestovan::Utility::CalculateMoneyToString(GetCurrentLumpetPowerData()->exp));
}

float UserDataSystem::GetLumpetPowerAmount() const {
    // The gauge divides in single precision, each amount rounded to a float first.
    const float threshold = GetCurrentLumpetPowerData()->exp.ToFloat();
    // A threshold of 0 would divide by zero, so the gauge shows empty. A power of 150 towards 300
    // gives 0.5.
    return threshold == 0 ? 0 : mainData->LumpetPower.Get().ToFloat() / threshold;
}

// Calls made before that stage return early and are not counted.
void UserDataSystem::AddInGameCnt() {
    // The same first stage as the quests' adverts.
    if (CurMode->StageData->StageIdx < GameRoot::Instance().QuestSystem->interstitial_appear_stage)
        return;
    // With a setting of 3, two calls only count, and the third shows the advert and starts again
    // from 0.
    if (++GotoInGameCnt < DefineValue("interstitial_ingame_count"))
        return;
    Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::IngameCnt);
    GotoInGameCnt = 0;
}

void UserDataSystem::AddEventPassCnt() {
    ++EventPassCnt;
    const int claimsPerAdvert = DefineValue("interstitial_event_reward_count");
    // A setting of 0 turns these adverts off, though the claims are still counted.
    if (claimsPerAdvert == 0 || EventPassCnt < claimsPerAdvert)
        return;
    Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::EventPass);
    EventPassCnt = 0;
}

int UserDataSystem::GetMonumentAdCount(int idx) const {
    return monumentAdCount.ValueOr(idx);
}

void UserDataSystem::TutoDataCheck() {
    using enum Config::ContentsOpenType;
    constexpr std::pair<Config::ContentsOpenType, const char*> FeatureTutorials[] = {
        {fever, TutorialSystem::Tutorial_Fever},
        {hire, TutorialSystem::Tutorial_Hire},
        {exchange, TutorialSystem::Tutorial_Exchange}};

    // Without loaded tables there is nothing to compare the stage with, so no tutorial is cleared.
    if (!Tables::Instance())
        return;
    for (const auto& [feature, tutorial] : FeatureTutorials) {
        const auto row = Tables::GetTable<Kestovan::ContentsOpen>()->GetData(NameOf(feature));
        // Strictly less, so a feature that opens at stage 5 has its tutorial cleared from stage 6
        // on, and a player still at stage 5 keeps it. A feature without a row is skipped.
        if (row && row->condition_stage < CurMode->StageData->StageIdx)
            GameRoot::Instance().TutorialSystem->TutoClear(tutorial);
    }
}
