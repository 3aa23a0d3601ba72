#include "game/managers/Countdown.h"

#include "engine/scene/Time.h"
#include "game/core/TimeSystem.h"

int SecondsLeft(DateTime start, int limit) {
    return limit - (TimeSystem::GetCurTime() - start).WholeSeconds();
}

bool SecondBeat::Tick() {
    if (deltaTime < 1) {
        deltaTime += Time::Delta();
        return false;
    }
    deltaTime -= 1;
    return true;
}
