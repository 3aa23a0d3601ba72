#pragma once

#include "engine/assets/Markup.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

/// The attributes of an element that concern its node, read once and given to every instance.
class NodeSettings {
public:
    static bool Covers(std::string_view attribute);

    /// Marks the attributes that it takes. Throws `ContentError`.
    void Read(Attributes& attributes, Sizing defaultSizing);
    /// All but `active`, which a node is given when it is made.
    void Apply(Node& node) const;

    bool active = true;

private:
    bool ReadOne(std::string_view name, std::string_view text);
    bool ReadAnchor(std::string_view text);
    void StretchWhereFilling();

    Vec2 position;
    Vec2 size;
    Vec2 scale{1, 1};
    float rotation = 0;
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    std::optional<Vec2> pivot;
    LayoutHints layout;
    Color tint;
    float opacity = 1;
    Look look = Look::Normal;
    std::optional<int> order;
    bool clips = false;
    bool takesTaps = true;
};
