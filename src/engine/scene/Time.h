#pragma once

/// The running game's clocks, in seconds. Game time follows the time scale; real time does not.
namespace Time {

/// This frame's length in game time.
float Delta();
/// This frame's length whatever the time scale.
float UnscaledDelta();
/// Game time since the engine started.
double Game();
/// Real time since the engine started, pauses and system sleep included.
double Real();
long Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

} // namespace Time
