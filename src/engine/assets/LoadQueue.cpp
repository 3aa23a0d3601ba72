/*
 * Holds each load back until the frame counter has passed the frame it was added on.
 */
#include "engine/assets/LoadQueue.h"

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

void LoadQueue::Add(std::string subject, Owner owner, Callback<> finish) {
    loads.push_back({Time::Frame(), std::move(subject), {std::move(owner), std::move(finish)}});
}

void LoadQueue::FinishDue() {
    while (!loads.empty() && loads.front().frame < Time::Frame()) {
        // Taken off first, since `finish` may add to the queue; such a load waits for a later
        // frame.
        const Load load = std::move(loads.front());
        loads.pop_front();
        Log::Guarded(load.subject, load.finish);
    }
}
