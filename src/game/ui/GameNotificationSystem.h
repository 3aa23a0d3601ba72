#pragma once

#include "engine/base/Lifetime.h"

/// Keeps the red dots.
class GameNotificationSystem : public Mortal {};
