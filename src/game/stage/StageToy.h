#pragma once

#include "engine/assets/Sprite.h"
#include "game/core/ConfigAsset.h"

#include <fmt/format.h>

/// The doll that stands for that stage.
inline Sprite StageToy(int stageIdx) {
    return Config::GetToyImg(fmt::format("Toy_{:03}", stageIdx));
}
