#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>

namespace Drive {

/// What a script line points at: a point of the screen, or a path such as `PopupShop/cell[2]/buyBtn`. Each name of
/// a path is looked for among the active nodes below the one before, however deep, and `[n]` picks among those found,
/// counting from 0 in tree order.
class Target {
public:
    Target(std::string nodePath) : path(std::move(nodePath)) {}
    Target(const char* nodePath) : path(nodePath) {}
    explicit Target(Vec2 screenPoint);

    const std::string& Name() const { return path; }
    const std::optional<Vec2>& Point() const { return point; }

    std::vector<Ref<Node>> FindAll() const;
    /// Of several, the one nearest to the top of the tree.
    Ref<Node> Find() const;
    /// The same, but throws `NotThere` in place of giving nothing.
    Ref<Node> Get() const;
    /// Active and not faded out.
    bool IsShown() const;

private:
    std::string path;
    std::optional<Vec2> point;
};

/// Calls `visit` for every active node below `top`, parents first.
void ForEachActive(const Node& top, const std::function<void(Node&)>& visit);
/// Neither the node nor one above it is faded out or scaled to nothing.
bool IsVisible(const Node& node);
/// A button at or above the node would answer, and nothing above it is locked.
bool IsEnabled(const Node& node);
/// One line for each active node from `top` down, with its text and its place on the screen.
std::string DescribeTree(const Node& top);

} // namespace Drive
