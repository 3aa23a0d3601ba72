#pragma once

#include <optional>
#include <string>

namespace Drive {

class Session;

/// Makes one real tap where the running tutorial points or, while it has lifted its lock for a story, on that story's
/// button. False when there is nothing to tap just now; no frame has then run.
bool TapTutorial(Session& session);

/// Taps and waits until no tutorial runs, or until `steps` of its steps are finished. Fails when it gets stuck.
void PlayTutorial(Session& session, std::optional<int> steps = {});

/// Opens the Lumpet slot that the island's tutorial buys.
void GrantTutorialSlot();

/// Records every tutorial but that one as done.
void SkipTutorials(const std::optional<std::string>& kept = {});

} // namespace Drive
