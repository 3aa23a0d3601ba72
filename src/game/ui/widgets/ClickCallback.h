#pragma once

#include "engine/base/Math.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

/// Passes on the taps that `PanAndZoom` finds on the `Box` of its node.
class ClickCallback : public Component {
public:
    /// Where on the screen the tap was.
    Signal<Vec2> OnCallback;

    /// Answers only to its own tag.
    void Click(const std::string& clickedTag, Vec2 touchPosition);
    /// A silent click, at wherever the pointer is.
    void TutorialClick();

private:
    std::string targetTagName;
    TEMPLATE_FIELDS(targetTagName)
};
