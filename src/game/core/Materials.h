#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/Singleton.h"

/// A named way of drawing something.
struct Material : TemplateFields {
    /// Sets the look and the tint of the whole subtree.
    void ApplyTo(Node& node) const;

    std::string materialKey;
    Look look = Look::Normal;
    Color tint;
    /// For particles: what they throw.
    Sprite sprite;
    /// For text: the width of its outline.
    float outline = 0;
    TEMPLATE_FIELDS(materialKey, look, tint, sprite, outline)
};

/// The materials by key.
class Materials : public Kestovan::SingletonScriptableObject<Materials> {
public:
    static constexpr std::string_view AssetName = "Materials";

    void Load() override;
    Maybe<const Material> GetMaterial(std::string_view key) const { return byKey.Find(key); }
    const std::vector<Material>& MaterialDataList() const { return materialDatas; }

private:
    OrderedMap<std::string, Material> byKey;

    std::vector<Material> materialDatas;
    TEMPLATE_FIELDS(materialDatas)
};
