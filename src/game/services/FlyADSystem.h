#pragma once

#include "engine/base/Lifetime.h"

/// Sends the flying advert across the stage.
class FlyADSystem : public Mortal {};
