#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Path.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// What a ratio beyond the ends of a path stands for.
enum class EndOfPath {
    /// It starts over: 1 is the start again.
    Loop,
    /// It turns round: 1 to 2 is the way back.
    Reverse,
    Stop,
};

/// Tells walkers where they are. A ratio is the share of the path's length behind them, from 0 to 1.
class InGamePath : public Component {
public:
    Vec2 GetPathByRatio(float ratio, EndOfPath rule) const { return GetPlaceByRatio(ratio, rule).position; }
    /// The vertex that a walker at this ratio stands on or is heading to.
    int GetPathIdxAtRatio(float ratio, EndOfPath rule) const;
    /// Both, for the price of one.
    struct Place {
        Vec2 position;
        int nextIdx = 0;
    };
    Place GetPlaceByRatio(float ratio, EndOfPath rule) const;
    /// The ratio of a vertex; 0 past the last.
    float GetTimebyIdx(int index) const;
    /// The index of the vertex nearest to `point`; of equals, the first.
    int GetRatioByIdx(Vec2 point) const;
    /// The number of vertices.
    int GetPathIndexMax() const;
    /// The position of a vertex; past the last, a place far off the stage.
    Vec2 GetPathIndex(int index) const;
    Vec2 GetPathFirst() const;
    Vec2 GetPathLast() const;
    /// In world units.
    float Length() const;

    Vec2 GetPathByTime(float time, EndOfPath rule) const { return GetPathByRatio(GetPathRatioByTime(time), rule); }
    int GetPathIdxAtTime(float time, EndOfPath rule) const { return GetPathIdxAtRatio(GetPathRatioByTime(time), rule); }
    float GetPathRatioByTime(float time) const { return time / totalTime; }
    float TotalDuration() const { return totalTime; }

    Ref<Path> mainPath;
    /// The seconds that the whole path takes, for the queries by time.
    float totalTime = 5;

private:
    TEMPLATE_FIELDS(mainPath, totalTime)
};
