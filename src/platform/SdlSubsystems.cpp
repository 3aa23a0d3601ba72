/*
 * Both calls hold one mutex, made on first use, until SDL returns, so a start and a stop here
 * never overlap.
 */
#include "platform/SdlSubsystems.h"

#include <SDL.h>

#include <mutex>

namespace {

std::mutex& Turns() {
    static std::mutex turns;
    return turns;
}

} // namespace

bool SdlSubsystems::Start(Uint32 subsystems) {
    const std::lock_guard lock(Turns());
    return SDL_InitSubSystem(subsystems) == 0;
}

void SdlSubsystems::Stop(Uint32 subsystems) {
    const std::lock_guard lock(Turns());
    SDL_QuitSubSystem(subsystems);
}
