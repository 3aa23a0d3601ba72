/*
 * Begin stores the time of leaving in the current mode's record, and Measure compares it with the
 * present to get the full and the payable seconds. Measure leaves the stored time as it is, so a
 * second call measures the same absence again.
 */
#include "game/stage/Absence.h"

#include "engine/base/DateTime.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

namespace {

bool IsEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

/// A new player's clock starts with the prologue, before there is any work to be away from.
bool IsYetToStartWork() {
    const GameRoot& root = GameRoot::Instance();
    return CurMode().StageData->StageIdx == 1 && !root.TutorialSystem->IsClearTuto(TutorialSystem::Tutorial_FirstStage);
}

} // namespace

void Absence::Begin() {
    const GameRoot& root = GameRoot::Instance();
    const GameType type = root.CurGameType();
    // Until the stage's first init, the old time must stay, or the absence would shrink to the
    // loading time.
    const bool isStageLoading = (type == GameType::Main || type == GameType::Event) && !root.InGameSystem->firstInit;
    if (type != GameType::OutGame && !isStageLoading)
        CurMode().LastLoginTime = TimeSystem::GetCurTime();
}

std::optional<Absence> Absence::Measure() {
    const GameRoot& root = GameRoot::Instance();
    const DateTime left = CurMode().LastLoginTime;
    if (root.TutorialSystem->IsActive() || !left.IsSet() || IsYetToStartWork())
        return std::nullopt;

    const TimeSpan away = TimeSystem::GetCurTime() - left;
    // The minimum itself is not enough: if it were 300, an absence of exactly 300 seconds would
    // give nothing.
    if (away.TotalSeconds() <= DefineValue(IsEvent() ? "offline_bonus_event_min_time" : "offline_bonus_min_time"))
        return std::nullopt;
    // With a cap of 7200, 9000 seconds away are kept as 9000 but paid as 7200, and IsCapped is
    // then true.
    return Absence{away.WholeSeconds(), std::min(away.WholeSeconds(), MaxPaidSeconds())};
}

int Absence::MaxPaidSeconds() {
    return DefineValue(IsEvent() ? "offline_bonus_event_max_time" : "offline_bonus_max_time");
}
