/*
 * Runs a small state machine over fields of the player's progress: a queue of monument ids, a
 * target, a state and the time at which that state began. Update moves it by the clock, turning
 * AdWait into AdOn after the rest and passing an unused offer on to the next target. WatchAdAfter
 * picks the next target and starts the rest. An empty queue is refilled on demand, and if it stays
 * empty the offer ends in AdOff. Init has to come first, as it reads the limits and times that the
 * rest relies on.
 */
#include "game/island/MonumentAd.h"

#include "engine/base/DateTime.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/island/MonumentManager.h"
#include "game/island/screens/PopupMonumentAd.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/MonumentData.h"

#include <algorithm>

namespace {

constexpr int NoTarget = -1;

void EndOffer() {
    UserData().monumentAdTarget.Set(NoTarget);
    UserData().MonumentAdState.Set(MonumentAdState::AdOff);
}

} // namespace

void MonumentAd::Init() {
    limit = DefineValue("landmark_upgrade_ads_open");
    waitTime = DefineValue("landmark_upgrade_ads_time");
    reopenTime = DefineValue("landmark_upgrade_ads_again_time");
    adMaxCount = DefineValue("landmark_ads_levelup_max");
}

void MonumentAd::Update() {
    UserDataSystem& player = UserData();
    const DateTime now = TimeSystem::GetCurTime();
    // monumentAdResetTime serves both as the start of the current state and as the day last
    // handled. Any difference in date counts, whichever way the clock moved.
    if (now.Date() != player.monumentAdResetTime.Date()) {
        StartNewDay();
        return;
    }
    // In None and AdOff the next time is the start itself, so this test soon passes, but neither
    // branch below applies and the offer stays idle.
    if (now <= GetNextTime())
        return;

    if (player.MonumentAdState.Get() == MonumentAdState::AdWait) {
        // The offer's full waitTime runs from now, not from when the rest was due to end, so a
        // player who was away still gets all of it.
        player.monumentAdResetTime = now;
        player.MonumentAdState.Set(MonumentAdState::AdOn);
        player.Save(false);
    } else if (player.MonumentAdState.Get() == MonumentAdState::AdOn) {
        Next();
    }
}

void MonumentAd::StartNewDay() {
    const DateTime now = TimeSystem::GetCurTime();
    // Stamped here because TakeNextTarget leaves the time alone when it finds no target; otherwise
    // each later tick would start the day again.
    UserData().monumentAdResetTime = now;
    UserData().monumentAdCount.Clear();
    // The counts are cleared before this, since CanGainFromAdvert reads them, and Next comes after
    // it, since a filled queue is what makes Next switch the offer on.
    InitQueue(false);
    Next();

    if (const auto popup = Screens().GetUI<PopupMonumentAd>(); popup && popup->IsShown())
        popup->Hide();
    if (GameRoot::Instance().CurGameType() != GameType::OutGame)
        showDayChangeToast = true;
    else if (now.Hour() == 0 && now.Minute() == 0)
        PopupToastmessage::Tell(Tr("str_toast_popup_island_renewal"));
}

bool MonumentAd::CanGainFromAdvert(const MonumentModel& model) const {
    return !model.IsMaxLevel() && UserData().GetMonumentAdCount(model.id) < adMaxCount;
}

void MonumentAd::InitQueue(bool stateOn) {
    std::deque<int>& queue = UserData().monumentAdQueue;
    // Emptied before the limit is tested, so that having too few monuments leaves no queue, which
    // TakeNextTarget takes as the end of the offer.
    queue.clear();
    if (Monuments().CountBuiltBasic() < limit)
        return;

    for (const auto& model : Monuments().monumentModelList)
        if (model->IsBuiltBasic() && CanGainFromAdvert(*model))
            queue.push_back(model->id);
    // The highest id goes first: 3, 7 and 5 are offered as 7, 5, 3.
    std::ranges::sort(queue, std::greater{});

    if (queue.empty())
        EndOffer();
    else if (stateOn)
        UserData().MonumentAdState.Set(MonumentAdState::AdOn);
    UserData().Save(false);
}

bool MonumentAd::TakeNextTarget() {
    UserDataSystem& player = UserData();
    player.Save(false);
    if (player.monumentAdQueue.empty())
        InitQueue(false);
    if (player.monumentAdQueue.empty()) {
        EndOffer();
        return false;
    }
    const int target = player.monumentAdQueue.front();
    player.monumentAdQueue.pop_front();
    player.monumentAdTarget.Set(target);
    player.monumentAdResetTime = TimeSystem::GetCurTime();
    return true;
}

void MonumentAd::Next() {
    // Starting another round leaves the state as it is.
    const bool isMidRound = !UserData().monumentAdQueue.empty();
    // isMidRound has to be read before this call, which pops the queue and may refill it.
    if (TakeNextTarget() && isMidRound)
        UserData().MonumentAdState.Set(MonumentAdState::AdOn);
}

void MonumentAd::WatchAdAfter() {
    // Choosing the target also stamps the time from which the rest is counted: with a reopenTime
    // of 600, the offer returns on the first tick more than 600 seconds later.
    if (TakeNextTarget())
        UserData().MonumentAdState.Set(MonumentAdState::AdWait);
}

void MonumentAd::CheckNext() {
    const MonumentAdState state = UserData().MonumentAdState.Get();
    if (state == MonumentAdState::None || state == MonumentAdState::AdOff)
        Next();
}

DateTime MonumentAd::GetNextTime() const {
    const DateTime start = UserData().monumentAdResetTime;
    switch (UserData().MonumentAdState.Get()) {
    case MonumentAdState::AdOn: return start.AddSeconds(waitTime);
    case MonumentAdState::AdWait: return start.AddSeconds(reopenTime);
    default: return start;
    }
}
