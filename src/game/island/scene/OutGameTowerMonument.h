#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/widgets/ClickCallback.h"

/// The tower on its islet: the way into the tower's lobby.
class OutGameTowerMonument : public Component {
public:
    void Init() const;
    void OnClickTower() const;

private:
    void OnCreate() override;

    Ref<Node> lockObj;
    /// Points at the tower until its tutorial has run.
    Ref<Node> arrowObj;
    Ref<ClickCallback> tap;
    TEMPLATE_FIELDS(lockObj, arrowObj, tap)
};
