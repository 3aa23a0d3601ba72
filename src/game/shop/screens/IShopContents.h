#pragma once

#include "engine/scene/Component.h"

/// What one tab of the shop shows.
class IShopContents : public Component {
public:
    /// Fills the tab afresh.
    virtual void Init() {}
};
