#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"

namespace Kestovan {

class IFloatingUI {
public:
    virtual void Init(const Ref<Node>& parent) = 0;

protected:
    ~IFloatingUI() = default;
};

} // namespace Kestovan

/// A panel on the world canvas that stands over something in the world.
class InGameFloatingUI : public Component, public Kestovan::IFloatingUI {
public:
    /// Moves to `parent` and remembers it.
    void Init(const Ref<Node>& parent) override;
    virtual void UpdatePos();

protected:
    void Update() override;

    Ref<Node> FollowTrans;
    /// Follows every frame.
    bool TrackingPos = false;

private:
    TEMPLATE_FIELDS(TrackingPos)
};
