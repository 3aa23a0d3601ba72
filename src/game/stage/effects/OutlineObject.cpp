#include "game/stage/effects/OutlineObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/Materials.h"

REGISTER_COMPONENT(OutlineObject)

void OutlineObject::Enable(bool value) {
    // A part that stays open keeps its outline: it may still be waiting for its tap.
    if (std::exchange(enable, value) == value)
        return;
    Materials::Instance()->GetMaterial(value ? "SpriteDefault" : "GrayScaleFacility")->ApplyTo(*target);
}

void OutlineObject::SwitchOn(bool value) const {
    if (enable)
        target->look = value ? Look::Outline : Look::Normal;
}
