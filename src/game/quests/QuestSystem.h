#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the stage's quests.
class QuestSystem : public Mortal {};
