#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <string_view>
#include <variant>

class Graphic;
class Node;

/// One property of one node, as tracks and template tweens read and write it.
class AnimatedProperty {
public:
    enum class Kind {
        Offset,
        Position,
        Scale,
        Rotation,
        Opacity,
        Tint,
        Color,
        Active,
        Sprite,
        Fill,
        Size,
        Shake,
        Typewriter
    };
    using Value = std::variant<float, Vec2, Color, bool, Sprite>;

    /// Reads `text` as the type that `kind` takes.
    static bool Parse(Kind kind, std::string_view text, Value& value);
    /// Flags and sprites switch when `t` reaches 1.
    static Value Blend(const Value& from, const Value& to, float t);

    /// Throws a `ContentError` when the node lacks the graphic that the property belongs to.
    AnimatedProperty(const Ref<Node>& target, Kind property);
    /// The property of the node that `target` names from `origin`. Throws `ContentError` when there is none.
    static AnimatedProperty Require(Node& origin, std::string_view target, Kind property);

    Value Read() const;
    /// Does nothing once the node is gone.
    void Write(const Value& value) const;

    bool operator==(const AnimatedProperty&) const = default;

private:
    Ref<Node> node;
    Ref<Graphic> graphic;
    Kind kind;
};

/// Templates write a property's name in lower case.
bool ParseValue(std::string_view text, AnimatedProperty::Kind& kind);

/// The node that a `target` attribute names, seen from `origin`; empty or "." is `origin` itself.
Ref<Node> FindTarget(Node& origin, std::string_view target);
