#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <string>

/// Keeps a node level on the screen however the nodes above it turn, turning it about its middle, so that a label on
/// a wheel reads the right way up wherever the wheel stands: `<Upright target="rewardText"/>`. The target's rotation
/// and offset are its own.
class Upright : public Component {
public:
    static constexpr bool AttachesToParent = true;

    void Check() const override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    std::string target;
    Ref<Node> turned;
    TEMPLATE_FIELDS(target)
};
