// What would grow if the game leaked.

#include "drive/Command.h"
#include "engine/Engine.h"
#include "engine/base/Ref.h"
#include "engine/base/SceneHeap.h"
#include "engine/scene/Node.h"

#include <malloc.h>

namespace Drive {

namespace {

// Counts the node itself and then everything below it, so a leaf gives 1 and a parent with two
// leaves gives 3. Activity is not asked about, which keeps hidden nodes in the count.
int CountNodes(const Node& top) {
    int nodes = 1;
    for (const Ref<Node>& child : top.Children())
        nodes += CountNodes(*child);
    return nodes;
}

} // namespace

DRIVE_VALUE("nodes", "all there are, active or not", [] { return CountNodes(Engine::Current().Root()); });
DRIVE_VALUE("memory", "the kilobytes of heap in use; 0 under a sanitizer, which has its own heap", [] {
    const auto heap = mallinfo2();
    // Blocks that malloc maps directly are reported in hblkhd and not in uordblks, so both are
    // added, and the scene heap on top. The division rounds down: 1536 bytes give 1.
    return static_cast<int>((heap.uordblks + heap.hblkhd + SceneHeap::BytesInUse()) / 1024);
});

} // namespace Drive
