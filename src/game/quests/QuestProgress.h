#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"

class QuestData;

namespace Kestovan {
struct StageQuestData;
}

/// Keeps the quest's progress up to date with whatever its kind counts, for as long as `owner` lives. Kinds that
/// measure a state follow it at all times; most of those that tally do so only while the quest is in a slot.
void WatchQuestProgress(const Owner& owner, const Shared<QuestData>& quest, const Kestovan::StageQuestData& row);
