#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

/// A springboard that can throw a Lumpet towards a slot. It starts hidden.
class LaunchingPad : public Component {
public:
    /// Off, it is grey.
    void SetEnable(bool on) const;
    /// Springs, and calls back at the moment of the throw.
    void Shot(Callback<> callback) const;

private:
    void OnCreate() override;

    std::vector<Ref<Node>> renderers;
    Ref<Animator> ani;
    float delayTime = 0.15f;
    TEMPLATE_FIELDS(renderers, ani, delayTime)

    Look originLook = Look::Normal;
};
