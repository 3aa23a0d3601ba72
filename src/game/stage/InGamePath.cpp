/*
 * Turns a walker's progress into a position or a vertex on `mainPath`, and vertices back into
 * ratios. A ratio is first folded into 0 to 1 by the `EndOfPath` rule; a binary search over the
 * vertices' times then finds the one ahead, and the position is blended between it and the one
 * before. The path needs at least one vertex, and its times must ascend.
 */
#include "game/stage/InGamePath.h"
#include "engine/base/Math.h"
#include "engine/motion/Path.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(InGamePath)

namespace {

using Vertices = std::vector<Path::Vertex>;

constexpr Vec2 OffStage{5000, 0};

float WithinPath(float ratio, EndOfPath rule) {
    switch (rule) {
    // `fmod` keeps the sign, so a negative ratio is lifted by whole laps first: -0.25 becomes
    // 0.75.
    case EndOfPath::Loop: return std::fmod(ratio < 0 ? ratio + std::ceil(-ratio) : ratio, 1.0f);
    case EndOfPath::Reverse: {
        // A lap is there and back, 2 in all: 1.25 gives 0.75, and -0.25 counts as 0.25.
        const float lap = std::fmod(std::abs(ratio), 2.0f);
        return lap > 1 ? 2 - lap : lap;
    }
    case EndOfPath::Stop: break;
    }
    return Clamp01(ratio);
}

/// The first vertex at or beyond `time`.
int NextVertex(const Vertices& vertices, float time) {
    // The search leaves out the last vertex, so a time beyond all others yields that vertex and
    // not the end iterator.
    const auto next = std::ranges::lower_bound(vertices.begin(), vertices.end() - 1, time, {}, &Path::Vertex::time);
    return static_cast<int>(next - vertices.begin());
}

} // namespace

InGamePath::Place InGamePath::GetPlaceByRatio(float ratio, EndOfPath rule) const {
    const Vertices& vertices = mainPath->Vertices();
    const float time = WithinPath(ratio, rule);
    const int index = NextVertex(vertices, time);
    const Path::Vertex& next = vertices[index];
    const Path::Vertex& previous = vertices[std::max(index - 1, 0)];
    // Holds at the first vertex, which is its own predecessor, and for vertices that share a time;
    // the division below would be by zero.
    if (next.time == previous.time)
        return {previous.position, index};
    return {Lerp(previous.position, next.position, Clamp01((time - previous.time) / (next.time - previous.time))),
            index};
}

int InGamePath::GetPathIdxAtRatio(float ratio, EndOfPath rule) const {
    return NextVertex(mainPath->Vertices(), WithinPath(ratio, rule));
}

float InGamePath::GetTimebyIdx(int index) const {
    const Vertices& vertices = mainPath->Vertices();
    return index < Count(vertices) ? vertices.at(index).time : 0;
}

int InGamePath::GetRatioByIdx(Vec2 point) const {
    const Vertices& vertices = mainPath->Vertices();
    const auto distance = [point](const Path::Vertex& vertex) { return (vertex.position - point).SquaredLength(); };
    return static_cast<int>(std::ranges::min_element(vertices, {}, distance) - vertices.begin());
}

int InGamePath::GetPathIndexMax() const {
    return Count(mainPath->Vertices());
}

Vec2 InGamePath::GetPathIndex(int index) const {
    const Vertices& vertices = mainPath->Vertices();
    return index < Count(vertices) ? vertices.at(index).position : OffStage;
}

Vec2 InGamePath::GetPathFirst() const {
    return mainPath->Vertices().front().position;
}

Vec2 InGamePath::GetPathLast() const {
    return mainPath->Vertices().back().position;
}

float InGamePath::Length() const {
    const Vertices& vertices = mainPath->Vertices();
    float length = 0;
    for (size_t index = 1; index < vertices.size(); ++index)
        length += (vertices[index].position - vertices[index - 1].position).Length();
    return length;
}
