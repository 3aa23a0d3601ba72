/*
 * Turns a written path into nodes of the live scene tree, and describes that tree in text. A path
 * is split at its slashes, and each name narrows the set of nodes found by the one before,
 * starting from the engine's root. Nothing is cached: each query searches again, so its answer
 * follows the tree as it changes. Inactive branches are left out of both the searches and the
 * descriptions.
 */
#include "drive/Target.h"

#include "drive/Failure.h"
#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Pressable.h"

#include <sstream>

namespace Drive {

namespace {

/// One name of a path, with its `[n]`.
struct PathStep {
    std::string name;
    std::optional<int> index;
};

// For "cell[2]" the bracket is at 4 of 7 characters, so one character, "2", is parsed. Text
// without a bracket leaves the index empty, which keeps every match.
PathStep ParseStep(const std::string& text) {
    const size_t open = text.find('[');
    if (open == std::string::npos)
        return {text};
    int index = 0;
    if (!text.ends_with(']') || !ParseValue(text.substr(open + 1, text.size() - open - 2), index) || index < 0)
        Fail("\"{}\" is not of the form name[2]", text);
    return {text.substr(0, open), index};
}

// One top may lie below another, and its nodes are then met twice; the duplicate check keeps them
// from shifting the count for `[n]`. That count runs over the matches of all tops together, not
// afresh for each.
std::vector<Ref<Node>> FindBelow(const std::vector<Ref<Node>>& tops, const PathStep& step) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& top : tops)
        ForEachActive(*top, [&](Node& node) {
            if (node.Name() == step.name && std::find(found.begin(), found.end(), &node) == found.end())
                found.emplace_back(&node);
        });
    if (!step.index)
        return found;
    // Too high an index is no failure, just nothing found, so a caller can wait for the node to
    // appear.
    if (*step.index >= Count(found))
        return {};
    return {found[*step.index]};
}

int Depth(const Ref<Node>& node) {
    return node ? Depth(node->Parent()) + 1 : 0;
}

std::string DescribeNode(const Node& node) {
    std::string line = node.Name().empty() ? "-" : node.Name();
    if (const auto button = node.GetComponent<Pressable>())
        line += button->IsInteractable() ? " [button]" : " [button, disabled]";
    if (const auto text = node.GetComponent<Text>()) {
        std::string shown = text->GetText();
        // Keeps each node on a single line of the description.
        std::ranges::replace(shown, '\n', '|');
        line += fmt::format(" \"{}\"{}", shown, text->IsClipped() ? " [clipped]" : "");
    }
    // Looks at this node's own opacity only; one hidden by a faded parent gets no mark.
    if (node.Opacity() <= 0)
        line += " [faded]";

    const Rect rect = Canvas::ScreenRect(node);
    line += fmt::format(" @{},{}", RoundToInt(rect.Center().x), RoundToInt(rect.Center().y));
    if (!rect.IsEmpty())
        line += fmt::format(" {}x{}", RoundToInt(rect.Size().x), RoundToInt(rect.Size().y));
    return line;
}

void Describe(const Node& node, int depth, std::string& lines) {
    lines += std::string(depth, ' ') + DescribeNode(node) + '\n';
    for (const auto& child : node.ChildNodes())
        if (child->IsActive())
            Describe(*child, depth + 1, lines);
}

} // namespace

// The path holds the coordinates just for messages; a set point makes FindAll refuse the target.
Target::Target(Vec2 screenPoint) : path(fmt::format("{} {}", screenPoint.x, screenPoint.y)), point(screenPoint) {}

std::vector<Ref<Node>> Target::FindAll() const {
    if (point || path.empty())
        Fail("\"{}\" is not the path of a node", path);
    // The search looks below the root, so the root's own name never matches.
    std::vector<Ref<Node>> found{&Engine::Current().Root()};
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '/');)
        found = FindBelow(found, ParseStep(step));
    return found;
}

Ref<Node> Target::Find() const {
    const std::vector<Ref<Node>> found = FindAll();
    // Among equally deep nodes the first in tree order wins.
    return found.empty() ? nullptr : *std::ranges::min_element(found, {}, Depth);
}

Ref<Node> Target::Get() const {
    if (const Ref<Node> node = Find())
        return node;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        throw NotThere(fmt::format("there is no active {}", path));
    // Blames the first name that is missing.
    const Ref<Node> above = Target(path.substr(0, slash)).Get();
    throw NotThere(fmt::format("there is no active {} under {}", path.substr(slash + 1), above->Path()));
}

bool Target::IsShown() const {
    return std::ranges::any_of(FindAll(), [](const Ref<Node>& node) { return IsVisible(*node); });
}

void ForEachActive(const Node& top, const std::function<void(Node&)>& visit) {
    // An inactive child hides its whole branch, even children that are active themselves.
    for (const auto& child : top.ChildNodes()) {
        if (!child->IsActive())
            continue;
        visit(*child);
        ForEachActive(*child, visit);
    }
}

bool IsVisible(const Node& node) {
    const bool drawn = node.Opacity() > 0 && node.Scale().x != 0 && node.Scale().y != 0;
    return drawn && (!node.Parent() || IsVisible(*node.Parent()));
}

// The lock is sought on the node and all its ancestors. A node with no button at or above it
// counts as enabled when nothing is locked.
bool IsEnabled(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent().Get())
        if (!above->interactive)
            return false;
    const auto button = node.GetComponentInParents<Pressable>();
    return !button || (button->IsEnabled() && button->IsInteractable());
}

std::string DescribeTree(const Node& top) {
    std::string lines;
    Describe(top, 0, lines);
    return lines;
}

} // namespace Drive
