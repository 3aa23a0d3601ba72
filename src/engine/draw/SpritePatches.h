#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/draw/Atlas.h"
#include "engine/scene/Node.h"

/// Turns sprites into patches of the atlas, one for each resolution and look that is drawn.
namespace SpritePatches {

/// `scale` is the patch's pixels to one of the sprite's, as far as its picture has that many. A picture that cannot
/// be read logs an error and gives an empty patch.
AtlasEntry& Get(Atlas& atlas, const Sprite& sprite, float scale, Look look);
/// The sprite's borders in whole pixels of `patch`, with any rim.
Insets Borders(const Sprite& sprite, const Patch& patch);

} // namespace SpritePatches
