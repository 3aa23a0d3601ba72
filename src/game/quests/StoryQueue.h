#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Routine.h"

#include <deque>

namespace Kestovan {
struct HistoryConditionData;
}

/// Announces and plays freshly unlocked story scenes, one at a time. It watches the screens rather than waiting for
/// their callbacks, so neither the back key nor a change of mode can leave a caller waiting.
class StoryQueue : public Mortal {
public:
    /// `onEnd` runs once, when this scene has been played or dismissed.
    void Add(const Kestovan::HistoryConditionData& scene, Callback<> onEnd);
    bool IsPlaying() const { return !waiting.empty(); }

private:
    struct Unlock {
        const Kestovan::HistoryConditionData* scene;
        Callback<> onEnd;
    };

    Routine PlayFirst();

    /// The first is being shown.
    std::deque<Unlock> waiting;
};
