#pragma once

/// Ends the mode being played, loads the downloaded copy and starts the systems again on it, on the island.
void RestartOnRestoredData();
