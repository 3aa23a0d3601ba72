#pragma once

#include "engine/base/DateTime.h"

/// What is left of `limit` seconds that began at `start`. It goes on falling below 0.
int SecondsLeft(DateTime start, int limit);

/// Turns a call in every frame into one beat a second.
class SecondBeat {
public:
    /// Whether a whole second has gathered.
    bool Tick();

private:
    float deltaTime = 0;
};
