#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

#include <vector>

/// One seat of the hire board.
class HireCardData : public IReadOnlyData {
public:
    HireCardData(int64_t createTicks, bool lock, bool adWatch, int card);

    /// Leaves out the free card's time.
    Shared<IReadOnlyData> Clone() const override;

    /// When the seat's card was drawn.
    DateTime createTime;
    DateTime freeCardTime;
    int cardIdx;
    bool isLock;
    bool isAdWatch;
    /// Seconds until the free card.
    Reactive<int> FCRemainTimeProperty;
};

/// The seats of the hire board. A load does not bring them back.
struct HireCardDatas : IClientData {
    std::vector<Shared<HireCardData>> HireCardDataList;
};

/// One seat of an event's hire board.
class EventHireCardData : public IReadOnlyData {
public:
    EventHireCardData(int64_t createTicks, bool lock, bool adWatch, int card);

    /// Leaves out the free card's time and the refresh count.
    Shared<IReadOnlyData> Clone() const override;

    DateTime creatTime;
    DateTime freeCardTime;
    int refreshCnt = 0;
    int cardIdx;
    bool isLock;
    bool isAdWatch;
    Reactive<int> FCRemainTimeProperty;
};

struct EventHireCardDatas : IClientData {
    Reactive<int> ADRemainTimeProperty;
};
