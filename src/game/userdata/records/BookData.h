#pragma once

#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

/// A stage's page in a collection book.
class BookData final : public IReadOnlyData {
public:
    using IReadOnlyData::Create;
    void Create(int stageIdx) {
        StageIdx = stageIdx;
        isComplete = false;
        isReceive = false;
    }
    /// A new record: nothing is copied.
    Shared<IReadOnlyData> Clone() const override { return std::make_shared<BookData>(); }

    int StageIdx = 0;
    bool isComplete = false;
    bool isReceive = false;
};
