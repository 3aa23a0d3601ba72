#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

/// A ball of dust on the stage, to be dragged into the dustpan.
class Dust : public Component {
public:
    /// A press has hit it.
    void Pressd() const;
    void Delete() { OnDelete.RunOnce(); }

    /// Set by whoever places it.
    Callback<> OnDelete;
};
