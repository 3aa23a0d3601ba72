#pragma once

// `Row`, `Column` and `Grid` place their active children in sibling order; `Stack` lays them over each other and only
// lends its size. Any node whose `LayoutHints` say `Auto` takes the size of its content. Layout runs after the late
// updates, on what has changed.

class Node;

namespace Layout {

/// Brings the screen or panel that holds `node` up to date now, for code that reads a position it has just changed.
void Rebuild(Node& node);
/// Lays out what has changed below `root`, whose own size is taken as it is.
void Update(Node& root);

} // namespace Layout
