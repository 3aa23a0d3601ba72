#pragma once

namespace Drive {

/// Unlocks every story scene, with its reward taken, so that none interrupts a script. Only the farewells of cities
/// that are not cleared yet stay locked.
void SeeAllStories();

/// Brings the quests in the panel to their targets, ready to be claimed.
void FinishShownQuests();

} // namespace Drive
