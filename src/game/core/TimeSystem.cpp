/*
 * Fixes a base time once, from a server's response or the device's clock, and derives the current
 * time by adding Time::Real() to it. GetGoogleTime has to finish before GetCurTime and SecondsLeft
 * can give useful answers. Countdowns do not use that base: they run on Time::Game().
 */
#include "game/core/TimeSystem.h"

#include "engine/Engine.h"
#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/machine/Clock.h"
#include "engine/machine/Device.h"
#include "engine/machine/HttpClient.h"
#include "engine/machine/Machine.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"

namespace {

std::optional<DateTime> DateOf(const HttpResponse& response) {
    const auto header = response.headers.find("date");
    if (!response.Succeeded() || header == response.headers.end())
        return std::nullopt;
    return DateTime::ParseHttp(header->second);
}

/// A server's time from before the game was made, or a century after, is a server's fault.
bool IsPlausible(DateTime time) {
    static const DateTime madeIn(2026, 12, 1);
    static const DateTime outlived(2126, 12, 1);
    return time >= madeIn && time < outlived;
}

// The callbacks are taken by value because the routine outlives the call that started it. A
// countTime of 2.5 delivers 2.5, 1.5 and 0.5 and completes three seconds after the start; 0 or
// less completes without delivering anything.
Routine CountDown(float countTime, Callback<float> onNext, Callback<> onCompleted) {
    const double start = Time::Game();
    for (int elapsed = 0; countTime - static_cast<float>(elapsed) > 0; ++elapsed) {
        onNext(countTime - static_cast<float>(elapsed));
        // Measured from the start, so that the frames' remainders do not add up.
        co_await Wait::Seconds(static_cast<float>(start + elapsed + 1 - Time::Game()));
    }
    onCompleted();
}

} // namespace

Routine TimeSystem::GetGoogleTime(Callback<> onLoad) {
    const Machine& machine = Engine::Current().GetMachine();
    const std::string url = machine.device->Setting("time_url");

    std::optional<DateTime> networkTime;
    if (machine.http && !url.empty()) {
        std::future<HttpResponse> answer = machine.http->Get(url, PatienceSeconds);
        const auto hasAnswer = [&answer] {
            return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        const double deadline = Time::Real() + PatienceSeconds;
        // Polls instead of blocking, so frames go on while the request is under way. The deadline
        // ends the wait even if the request itself does not.
        co_await Wait::Until([&] { return hasAnswer() || Time::Real() >= deadline; });
        // Asked again because the wait may have ended by the deadline, and get() would then block.
        if (hasAnswer())
            networkTime = DateOf(answer.get());
        if (networkTime && !IsPlausible(*networkTime)) {
            Log::Warning("the network's time {} cannot be right; going by the device's clock", networkTime->ToString());
            networkTime.reset();
        } else if (!networkTime) {
            Log::Warning("no time from the network; going by the device's clock");
        }
    }

    // Both sources are in UTC, as an HTTP date is by standard, so one conversion to local time
    // serves either.
    GameRoot::Instance().TimeSystem->standardTime =
        machine.clock->ToLocal(networkTime.value_or(machine.clock->UtcNow()));
    onLoad();
}

DateTime TimeSystem::GetCurTime() {
    return GameRoot::Instance().TimeSystem->standardTime.AddSeconds(Time::Real());
}

int TimeSystem::SecondsLeft(DateTime start, int seconds) {
    // Subtracted in 64 bits and only then narrowed to an int. A clock of 60 seconds that began 45
    // seconds ago gives 15.
    return Saturate(int64_t{seconds} - (GetCurTime() - start).WholeSeconds());
}

void TimeSystem::CreateCountDownObservable(Owner owner, float countTime, Callback<float> onNext,
                                           Callback<> onCompleted) {
    StartRoutine(std::move(owner), CountDown(countTime, std::move(onNext), std::move(onCompleted)));
}
