/*
 * Gathers frame time and takes one second off for each beat reported.
 */
#include "game/managers/Countdown.h"

#include "engine/base/DateTime.h"
#include "engine/scene/Time.h"

bool SecondBeat::Tick() {
    if (deltaTime < 1) {
        deltaTime += Time::Delta();
        return false;
    }
    deltaTime -= 1;
    return true;
}
