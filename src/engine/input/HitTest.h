#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <vector>

class Node;
class PointerTarget;

/// Finds who is to hear of a pointer event.
namespace HitTest {

/// The last-drawn node under `root` that answers or stops taps at that point.
Ref<Node> Topmost(Node& root, Vec2 screen);
/// Neither the node nor any above it has `interactive` switched off.
bool IsInteractive(const Node& node);
/// The running targets on `hit` and above it, nearest first; none when it is not interactive.
std::vector<Ref<PointerTarget>> TargetsFrom(const Ref<Node>& hit);
/// The targets, all of one node, that a press on `hit` goes to.
std::vector<Ref<PointerTarget>> PressTargets(const Ref<Node>& hit);
/// Whether the node's rectangle holds a point of the space that its positions are in.
bool Covers(const Node& node, Vec2 point);

} // namespace HitTest
