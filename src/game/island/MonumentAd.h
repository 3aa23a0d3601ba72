#pragma once

#include "engine/base/DateTime.h"

class MonumentModel;

/// The offer of free levels for an advert. It goes round the monuments, newest first, resting after each advert, and
/// starts afresh each day. Its state is in the player's progress.
class MonumentAd {
public:
    void Init();
    /// Once a second.
    void Update();

    /// Lines up the monuments that can still gain from an advert today.
    void InitQueue(bool stateOn);
    /// Offers the next in line.
    void Next();
    /// Chooses the next in line, to be offered after the rest.
    void WatchAdAfter();
    /// Starts the offer unless it runs.
    void CheckNext();
    /// When the current state ends.
    DateTime GetNextTime() const;
    /// Below its top level, with adverts left today.
    bool CanGainFromAdvert(const MonumentModel& model) const;

    /// The monuments needed before any offer.
    int limit = 0;
    /// Seconds: how long one is offered, and the rest after an advert.
    int waitTime = 0;
    int reopenTime = 0;
    /// Adverts for one monument in one day.
    int adMaxCount = 0;
    /// The day changed while the player was off the island.
    bool showDayChangeToast = false;

private:
    void StartNewDay();
    /// Makes the next in line the target. With nobody left it ends the offer and answers false.
    bool TakeNextTarget();
};
