#pragma once

// Carries a counter-tap object in a straight line to a unit over a number of seconds of battle time, with an arrow that
// points the way for its first two seconds.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

class MoveClicker : public Component {
public:
    /// Starts the travel from where the object stands to `endPos`, in `sec` seconds.
    void Init(Vec2 endPos, int sec);

    Vec2 StartPos() const { return startPos; }
    Vec2 EndPos() const { return endPos; }
    float DeltaTime() const { return deltaTime; }

    /// The arrow goes after this many seconds of travel.
    static constexpr float ArrowSeconds = 2;

private:
    void Update() override;

    OptionalRef<Node> arrow;
    Vec2 startPos;
    Vec2 endPos;
    int sec = 0;
    float deltaTime = 0;
    float disableArrow = 2;
    bool moving = false;
    TEMPLATE_FIELDS(arrow)
};
