#pragma once

namespace Drive {

/// Unlocks every story scene, with its reward taken, so that none interrupts a script.
void SeeAllStories();

} // namespace Drive
