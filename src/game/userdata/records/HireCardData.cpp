/*
 * Builds the seats of both hire boards from a tick count and clones them through the same
 * constructors, so the draw time makes a round trip through ticks.
 */
#include "game/userdata/records/HireCardData.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

HireCardData::HireCardData(int64_t createTicks, bool lock, bool adWatch, int card)
    : createTime(createTicks), cardIdx(card), isLock(lock), isAdWatch(adWatch) {}

Shared<IReadOnlyData> HireCardData::Clone() const {
    // The card goes last; int and bool convert into each other, so a wrong order would still
    // compile.
    return std::make_shared<HireCardData>(createTime.Ticks(), isLock, isAdWatch, cardIdx);
}

EventHireCardData::EventHireCardData(int64_t createTicks, bool lock, bool adWatch, int card)
    : creatTime(createTicks), cardIdx(card), isLock(lock), isAdWatch(adWatch) {}

Shared<IReadOnlyData> EventHireCardData::Clone() const {
    return std::make_shared<EventHireCardData>(creatTime.Ticks(), isLock, isAdWatch, cardIdx);
}
