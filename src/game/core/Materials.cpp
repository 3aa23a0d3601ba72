/*
 * Copies a material's look and tint onto a node, and indexes the loaded materials by key.
 */
#include "game/core/Materials.h"

#include "engine/base/ContentError.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Materials)

void Material::ApplyTo(Node& node) const {
    node.look = look;
    node.tint = tint;
}

void Materials::Load() {
    // Emptied first, or a second Load would report its own keys as duplicates.
    byKey.Clear();
    for (const Material& material : materialDatas)
        if (!byKey.Add(material.materialKey, material))
            throw ContentError("Materials.xml: the key " + material.materialKey + " stands twice");
}
