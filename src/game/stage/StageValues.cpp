/*
 * Works out money and time for the stage being played from its record, the tables and the
 * facilities that stand on it. GetOfflineValue and CurFacilitySumValue start from Earners, which
 * joins each facility record with its table row and its live object and drops those that lack
 * either. GetFacilityObjectValueSum asks the stage directly, floor by floor. Spans of time are
 * taken from TimeSystem's clock in ticks and cut to whole seconds.
 */
#include "game/stage/StageValues.h"

#include "engine/Engine.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/machine/Preferences.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/stage/InGameStage.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/facilities/InGameFacilityStart.h"
#include "game/stage/screens/InGameStoreMoneyStatic.h"
#include "game/stage/screens/PopupToastShortCut.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

#include <charconv>

using Kestovan::Tables;

namespace ProjectUtility {
namespace {

/// An open start or work facility that stands on the stage.
struct Earner {
    Ref<InGameFacilityBase> facility;
    bool isStart = false;
    int slotCount = 0;
};

const StageData& StageRecord() {
    return *CurMode().StageData;
}

std::vector<Earner> Earners() {
    std::vector<Earner> earners;
    const Ref<InGameStage> stage = RunningStage();
    if (!stage)
        return earners;
    for (const auto& [idx, record] : StageRecord().FacilityState) {
        const auto row = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(record->FacilityIndex);
        if (!record->IsOpend || !row)
            continue;
        const bool isStart = row->facility_type == Config::FacilityType::Enter;
        if (!isStart && row->facility_type != Config::FacilityType::Manufacture)
            continue;
        // The start facility comes from its own accessor and the others by index; both become the
        // base type, so that one list can hold them.
        const Ref<InGameFacilityBase> facility =
            isStart ? Ref<InGameFacilityBase>(stage->FacilityStart()) : stage->GetFacilityByIdx(record->FacilityIndex);
        if (facility)
            earners.push_back({facility, isStart, record->SlotCount});
    }
    return earners;
}

int64_t WholeSecondsSince(int64_t ticks) {
    return (TimeSystem::GetCurTime().Ticks() - ticks) / TimeSpan::TicksPerSecond;
}

} // namespace

BigInt GetOfflineValue(int seconds) {
    const std::vector<Earner> earners = Earners();
    BigInt value;
    float startTime = 0;
    float workTime = 0;
    for (const auto& [facility, isStart, slotCount] : earners) {
        if (isStart) {
            value += facility->ObjectValue;
            startTime = facility->GetTotalProductTime();
        } else {
            // A work facility earns once for each of its slots, while the start facility counts
            // once.
            value += facility->ObjectValue * slotCount;
            workTime += facility->GetTotalProductTime() + 1;
        }
    }
    // The start facility is among the earners, so it adds its share of rail time too.
    const float railTime = static_cast<float>(DefineValue("facility_rail_time") * Count(earners));
    const int roundTime = Saturate(railTime + startTime + workTime);
    // Dividing before multiplying gives the whole amount per second. With a start worth 10, work
    // facilities worth 20 with two slots and 60 with one, and a round of 20 seconds, 110 / 20 is
    // 5, so 60 seconds bring 300. Without earners the round may be 0, which must not reach the
    // division.
    return roundTime > 0 ? value / roundTime * seconds : BigInt();
}

BigInt CurFacilitySumValue() {
    BigInt sum;
    for (const Earner& earner : Earners())
        sum += earner.facility->ObjectValue;
    return sum;
}

BigInt GetFacilityObjectValueSum(int floor) {
    const Ref<InGameStage> stage = RunningStage();
    if (!stage)
        return 0;
    BigInt sum = stage->FacilityStart() ? stage->FacilityStart()->ObjectValue : BigInt();
    // A negative floor counts as one work facility, while 0 leaves the start facility alone.
    const int floors = floor < 0 ? 1 : floor;
    // The sum ends at the first floor that the stage does not return, even if later ones exist.
    for (int order = 0; order < floors && stage->GetFacility(order); ++order)
        sum += stage->GetFacility(order)->ObjectValue;
    return sum;
}

int GetRunStage() {
    const GameRoot& root = GameRoot::Instance();
    return root.CurGameType() == GameType::Event ? root.EventSystem->CurOpendStage : StageRecord().StageIdx;
}

int MaxStageIdx() {
    int last = 0;
    // The last matching row wins, not the greatest number, so this relies on the main stages being
    // listed in ascending order.
    for (const Kestovan::StageSetData& row : Tables::GetTable<Kestovan::StageSet>()->DataList())
        if (row.stage < Kestovan::EventStageBase)
            last = row.stage;
    return last;
}

bool IsProductionFacilityOpen() {
    // While the next floor to open is 1, no work floor has been built; at 2 the first one has.
    return StageRecord().NextOpenFloor > 1;
}

int64_t GetDiffTimeByStageStartTime() {
    const std::string text = Engine::Current().Prefs().GetString(SAVE_STAGE_CLEAR_TIME_KEY);
    const char* const end = text.data() + text.size();
    int64_t ticks = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    // The whole text has to be one number that is not negative: an empty text, trailing characters
    // or an overflow all give 0.
    return error == std::errc() && stop == end && ticks >= 0 ? WholeSecondsSince(ticks) : 0;
}

int RemainCalculatetime(DateTime start, int limit) {
    // With a limit of 60, 45.9 seconds passed count as 45 and leave 15, and 75 seconds leave -15.
    return Saturate(limit - WholeSecondsSince(start.Ticks()));
}

void CloseActionNotiSequence(int facilityIdx, int slotIdx) {
    Screens().OpenUI<PopupToastShortCut>(&Screens(), [=](const Ref<PopupToastShortCut>& toast) {
        toast->Show(facilityIdx, slotIdx, [] {
            // The display is looked up when the toast calls back, not when it opens, because it
            // may have gone by then.
            if (const Ref<Node> display = Screens().GetFloatingUI<InGameStoreMoneyStatic>())
                display->GetComponent<InGameStoreMoneyStatic>()->IsPopupSynergyNoti = false;
        });
    });
}

} // namespace ProjectUtility
