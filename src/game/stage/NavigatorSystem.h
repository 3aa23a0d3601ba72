#pragma once

#include "engine/base/Lifetime.h"

/// Points at the facilities that wait off screen.
class NavigatorSystem : public Mortal {};
