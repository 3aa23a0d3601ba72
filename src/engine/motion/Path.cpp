/*
 * Turns points, with optional Bézier handles and rounded corners, into a dense polyline in world
 * space. Sample() walks the points in the node's own space and adds every run and corner through
 * AddCurve(), which picks its number of steps from `spacing`. Vertices() carries the samples into
 * the world, gives each its share of the length, and keeps the result until the node's transform
 * changes or SetPoints() empties it.
 */
#include "engine/motion/Path.h"

#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Path)

namespace {

/// Continues `samples` along a cubic Bézier curve that starts at the last of them.
void AddCurve(std::vector<Vec2>& samples, Vec2 firstHandle, Vec2 secondHandle, Vec2 end, float spacing) {
    const Vec2 start = samples.back();
    // The curve never moves faster than three times the longest leg of its control polygon.
    const float fastest = 3 * std::max({(firstHandle - start).Length(), (secondHandle - firstHandle).Length(),
                                        (end - secondHandle).Length()});
    // Keeps float noise from adding a step: a straight run of 1 unit at a spacing of 0.2 needs 5
    // steps, but a quotient a hair above 5 would round up to 6.
    constexpr float RoundingSlack = 1e-3f;
    const int steps = Saturate(std::ceil(fastest / spacing - RoundingSlack));
    for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const Vec2 middle = Lerp(firstHandle, secondHandle, t);
        samples.push_back(
            Lerp(Lerp(Lerp(start, firstHandle, t), middle, t), Lerp(middle, Lerp(secondHandle, end, t), t), t));
    }
    // The end goes in as given, free of rounding. When all four control points coincide there are
    // no steps and nothing is added, so a corner that is not rounded leaves no double vertex.
    if (steps > 0)
        samples.push_back(end);
}

/// The point `distance` from `from` on the way to `to`, but no more than half way.
Vec2 Towards(Vec2 from, Vec2 to, float distance) {
    // Half the leg at most, so that the turns at its two ends cannot overlap: a distance of 0.5 on
    // a leg of 0.6 gives 0.3.
    return from + (to - from).Normalized() * std::min(distance, (to - from).Length() / 2);
}

} // namespace

bool ParseValue(std::string_view text, Path::PointList& points) {
    std::string spaced(text);
    std::ranges::replace(spaced, '|', ' ');
    std::vector<float> numbers;
    // With two bars, "0 0 | 6 0 | 6 4" must hold 2 * (2 + 1) = 6 numbers. `points` is touched only
    // once the count fits.
    if (!ParseValue(spaced, numbers) || Count(numbers) != 2 * (std::ranges::count(text, '|') + 1))
        return false;
    for (size_t i = 0; i < numbers.size(); i += 2)
        points.emplace_back().at = {numbers[i], numbers[i + 1]};
    return true;
}

Path::Path() {
    DeclareFields([this](FieldBinder& binder) {
        binder.BindAll("points, Point", points, static_cast<std::vector<Point>&>(points));
        binder.BindAll("corner, spacing, closed", corner, spacing, closed);
        if (spacing <= 0)
            throw ContentError("a path's spacing must be above 0");
    });
}

void Path::SetPoints(const std::vector<Vec2>& places) {
    points.clear();
    for (const Vec2 place : places)
        points.emplace_back().at = place;
    // Vertices() compares only the node's transform, so without this it would go on returning the
    // old curve.
    vertices.clear();
}

const std::vector<Path::Vertex>& Path::Vertices() const {
    const Affine toWorld = GetNode().LocalToWorld();
    const bool moved =
        toWorld.origin != placedBy.origin || toWorld.xAxis != placedBy.xAxis || toWorld.yAxis != placedBy.yAxis;
    if (!moved && !vertices.empty())
        return vertices;

    placedBy = toWorld;
    vertices.clear();
    float length = 0;
    for (const Vec2 sample : Sample()) {
        const Vec2 position = toWorld.Apply(sample);
        if (!vertices.empty())
            length += (position - vertices.back().position).Length();
        vertices.push_back({position, length});
    }
    // Until here `time` holds the running length: 0, 2 and 8 become 0, 0.25 and 1. When all
    // vertices coincide, the times stay 0.
    if (length > 0)
        for (Vertex& vertex : vertices)
            vertex.time /= length;
    return vertices;
}

std::vector<Vec2> Path::Sample() const {
    if (points.empty())
        return {Vec2{}};

    const int count = Count(points);
    const auto point = [&](int index) -> const Point& { return points[(index + count) % count]; };
    const auto rounding = [&](int index) {
        const bool isEnd = !closed && (index == 0 || index == count - 1);
        const bool hasHandles = point(index).in != Vec2{} || point(index).out != Vec2{};
        return isEnd || hasHandles ? 0 : point(index).corner.value_or(corner);
    };
    const auto departure = [&](int index) { return Towards(point(index).at, point(index + 1).at, rounding(index)); };

    std::vector<Vec2> samples{departure(0)};
    // A closed path takes one more turn, to index `count`, which is point 0 again, and so ends
    // where departure(0) began.
    for (int index = 1; index < (closed ? count + 1 : count); ++index) {
        const Point& from = point(index - 1);
        const Point& to = point(index);
        const Vec2 start = samples.back();
        const Vec2 arrival = Towards(to.at, from.at, rounding(index));
        if (from.out == Vec2{} && to.in == Vec2{})
            AddCurve(samples, Lerp(start, arrival, 1.0f / 3), Lerp(start, arrival, 2.0f / 3), arrival, spacing);
        else
            AddCurve(samples, start + from.out, arrival + to.in, arrival, spacing);

        // Handles this far towards a right-angled corner make a quarter circle.
        constexpr float Roundness = 0.5523f;
        // For the points 0 0, 6 0 and 6 4 with a corner of 0.5, the first run arrives at 5.5 0 and
        // the turn leaves at 6 0.5.
        const Vec2 exit = departure(index);
        AddCurve(samples, Lerp(arrival, to.at, Roundness), Lerp(exit, to.at, Roundness), exit, spacing);
    }
    return samples;
}
