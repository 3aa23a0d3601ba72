#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

/// Runs an action when the `Box` of its node is pressed.
class OutGameMonumentCollider : public Component {
public:
    Callback<> action;
    bool block = false;

private:
    void Update() override;
};
