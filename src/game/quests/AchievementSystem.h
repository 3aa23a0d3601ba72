#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the daily missions and the achievements.
class AchievementSystem : public Mortal {};
