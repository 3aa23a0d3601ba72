#pragma once

#include <SDL.h>

/// SDL counts the users of each of its subsystems in plain numbers, which starting and stopping any of them change,
/// so the threads that start or stop one take turns here.
namespace SdlSubsystems {

/// As `SDL_InitSubSystem`: false, with SDL's error set, when the subsystem cannot start.
bool Start(Uint32 subsystems);
void Stop(Uint32 subsystems);

} // namespace SdlSubsystems
