#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <vector>

/// A curve in its node's space, sampled into closely spaced vertices, straight runs included:
/// `<Path points="0 0 | 6 0 | 6 4" corner="0.5"/>`, or one `<Point at="6 0" in="-1 0" out="1 0"/>` for each point.
class Path : public Component {
public:
    struct Point : TemplateFields {
        Vec2 at;
        /// Bézier handles, from the point.
        Vec2 in;
        Vec2 out;
        /// Takes the place of the path's own.
        std::optional<float> corner;
        TEMPLATE_FIELDS(at, in, out, corner)
    };
    struct PointList : std::vector<Point> {};

    struct Vertex {
        /// In the world.
        Vec2 position;
        /// The share of the whole length that lies before it.
        float time = 0;
    };

    Path();

    void SetPoints(const std::vector<Vec2>& places);
    /// Never empty. They are worked out again only when the node has moved.
    const std::vector<Vertex>& Vertices() const;

private:
    std::vector<Vec2> Sample() const;

    PointList points;
    /// How far before a point without handles the path starts to turn.
    float corner = 0;
    /// The longest step between two vertices.
    float spacing = 0.2f;
    /// It returns to its first point.
    bool closed = false;

    mutable std::vector<Vertex> vertices;
    mutable Affine placedBy;
};

bool ParseValue(std::string_view text, Path::PointList& points);
