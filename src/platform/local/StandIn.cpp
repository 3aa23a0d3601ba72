/*
 * Delays each answer by its service's configured seconds and withholds the presenter while that
 * service is failing.
 */
#include "platform/local/StandIn.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/machine/services/OutsideServices.h"
#include "engine/scene/Routine.h"

namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended.
Routine AnswerAfter(float seconds, Callback<> answer) {
    co_await Wait::RealSeconds(seconds);
    answer();
}

} // namespace

void StandIn::Later(Callback<> answer) const {
    const auto delay = here.faults.delays.find(service);
    StartRoutine(this, AnswerAfter(delay == here.faults.delays.end() ? 0 : delay->second, std::move(answer)));
}

Ref<StandInPresenter> StandIn::Presenter() const {
    return IsFailing() ? nullptr : Services().presenter;
}
