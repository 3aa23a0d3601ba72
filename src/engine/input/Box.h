#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

/// An area of the world that answers point tests (`Input::BoxAt`). It covers its node's rectangle.
class Box : public Component {
public:
    std::string tag;
    int priority = 0;

private:
    TEMPLATE_FIELDS(tag, priority)
};
