#pragma once

#include "engine/base/Lifetime.h"

/// Points a new player at the next quest's goal.
class QuestGuideSystem : public Mortal {};
