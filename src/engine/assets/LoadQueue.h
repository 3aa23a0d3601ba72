#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"

#include <deque>
#include <string>

/// The loads that have been asked for, which finish on a later frame in the same order.
class LoadQueue {
public:
    /// `subject` names the load in the log, should `finish` throw.
    void Add(std::string subject, Owner owner, Callback<> finish);
    /// Finishes those from before this frame whose owners still live.
    void FinishDue();
    bool IsEmpty() const { return loads.empty(); }

private:
    struct Load {
        long frame = 0;
        std::string subject;
        Callback<> finish;
    };

    std::deque<Load> loads;
};
