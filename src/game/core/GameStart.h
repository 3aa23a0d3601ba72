#pragma once

#include "engine/scene/Component.h"

/// Stands in the first scene and has the root object made.
class GameStart : public Component {
private:
    void OnStart() override;
};
