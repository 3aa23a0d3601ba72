#pragma once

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
