/*
 * Sets the sprite and the background colour of a badge, both looked up by the same battle type.
 */
#include "game/lumpets/screens/LumpetRpsIcon.h"

#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"

REGISTER_COMPONENT(LumpetRpsIcon)

void LumpetRpsIcon::Init(Config::Rps rpsType) const {
    icon->SetSprite(Config::GetRpsTypeIcon(rpsType));
    bg->color = Config::GetRpsTypeColor(rpsType);
}
