/*
 * Makes the hire seats of the record set in play and, once per beat, writes each busy seat's
 * remaining search time into its reactive property. `Init` must run before the first `Update`,
 * since `hire_time` is the limit outside the tutorial. The seats live in the user data, so
 * `HireSeat` and `Update` follow the current mode.
 */
#include "game/managers/HireSystem.h"

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/managers/Countdown.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"
#include "game/userdata/records/ReviseHireCardData.h"

namespace {

constexpr int SeatCount = 3;
constexpr int CandidatesPerRow = 3;
constexpr int TutorialSearchSeconds = 5;

std::vector<Shared<HireCardData>>& Seats() {
    return CurMode().HireCardDatas->HireCardDataList;
}

} // namespace

HireCardData& HireSeat(int seat) {
    return *Seats().at(seat);
}

void HireSystem::Init() {
    hire_time = DefineValue("hire_time");
}

void HireSystem::Update() {
    const GameRoot& root = GameRoot::Instance();
    if (!beat.Tick() || !UserData().CurMode)
        return;
    const int limit = root.TutorialSystem->IsActive(TutorialSystem::Tutorial_Hire) ? TutorialSearchSeconds : hire_time;
    for (const Shared<HireCardData>& seat : Seats()) {
        // Zero means no card is being searched for, so the seat's time is left alone.
        if (seat->cardIdx == 0)
            continue;
        // A card without a start time counts as found. A time already below 0 is not computed
        // again, so `Found` stays put.
        if (!seat->createTime.IsSet())
            seat->FCRemainTimeProperty.Set(Found);
        else if (seat->FCRemainTimeProperty.Get() >= 0)
            SetRemainingTime(seat->FCRemainTimeProperty, seat->createTime, limit);
    }
}

void HireSystem::HireDataInit() const {
    // This appends, so a second call on the same record set would leave six seats.
    for (int seat = 0; seat < SeatCount; ++seat) {
        const bool isLock = seat > 0;
        const DateTime createTime = isLock ? DateTime() : TimeSystem::GetCurTime();
        Seats().push_back(std::make_shared<HireCardData>(createTime.Ticks(), isLock, false, 0));
    }
    ReviseHireCardData& board = HireBoard();
    for (std::vector<int>* const row : {&board.hireIdx1, &board.hireIdx2, &board.hireIdx3})
        row->resize(CandidatesPerRow);
}

void HireSystem::SetRemainingTime(Reactive<int>& remaining, DateTime createTime, int limit) {
    remaining.Set(TimeSystem::SecondsLeft(createTime, limit));
}
