#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

#include <string>

/// The progress of one quest of the current stage.
class QuestData : public IReadOnlyData {
public:
    /// Unbound: set the fields, then call `Create`.
    QuestData() = default;
    explicit QuestData(int order, std::string value = "0", bool recevied = false);

    void Create() final;
    Shared<IReadOnlyData> Clone() const override;
    /// Requests a deferred save, as does a change of `ReceviedProperty`.
    virtual void Save();

    int QuestOrder = 0;
    /// The progress as decimal text.
    std::string QuestValue = "0";
    bool ReceviedReward = false;

    Reactive<BigInt> QvProperty;
    Reactive<bool> ReceviedProperty;
};

class EventQuestData : public QuestData {
public:
    using QuestData::QuestData;

    Shared<IReadOnlyData> Clone() const override;
};
