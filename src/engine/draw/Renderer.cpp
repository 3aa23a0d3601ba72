/*
 * Turns a tree of nodes into a list of quads, for the window or for a picture. Record sets the
 * views, lets Gather walk the tree to fill `items`, `clips` and `placings`, sorts the placings and
 * has each graphic paint in that order. These vectors and views are members that every Record
 * overwrites, so one recording must end before the next begins.
 */
#include "engine/draw/Renderer.h"

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Filters.h"
#include "engine/draw/Graphic.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

// A quarter of each side leaves a sixteenth of the pixels to blur, and a radius of 2 there spans 8
// units of the screen.
constexpr float BlurredScale = 0.25f;
/// In pixels of the blurred picture.
constexpr int BlurRadius = 2;

Rect Rounded(const Rect& rect) {
    return {{std::round(rect.min.x), std::round(rect.min.y)}, {std::round(rect.max.x), std::round(rect.max.y)}};
}

// The index takes the low 31 bits, the order the 32 above them and the screen flag bit 63, so the
// world sorts before the screen whatever the orders. Order -1 becomes 0x7FFFFFFF and 0 becomes
// 0x80000000.
constexpr uint64_t ItemBits = 31;

/// Where an item comes in the frame, as a number that sorts as the rank and then the item's index would: the same
/// order as comparing the three one by one, in a fraction of the time.
uint64_t Placing(bool onScreen, int order, int item) {
    // Flipping the sign bit puts negative orders first.
    const uint64_t unsignedOrder = static_cast<uint32_t>(order) ^ 0x8000'0000u;
    return uint64_t{onScreen} << 63 | unsignedOrder << ItemBits | static_cast<uint32_t>(item);
}

int ItemOf(uint64_t placing) {
    return static_cast<int>(placing & ((uint64_t{1} << ItemBits) - 1));
}

bool IsOnScreen(uint64_t placing) {
    return placing >> 63 != 0;
}

} // namespace

Renderer::Renderer(const Machine& machine)
    : display(machine.display),
      atlas(display ? std::make_unique<Atlas>(*display) : nullptr),
      sprites(machine.content, machine.baked),
      lettering(machine.fonts, atlas.get()) {}

Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return Engine::Current().GetRenderer();
}

void Renderer::Draw(const Node& root) {
    if (!display)
        return;
    const PixelRect frame = display->Frame();
    // This must come before Record, which overwrites `frameSize`: afterwards the two sizes would
    // always match.
    if (frameSize != Vec2(frame.width, frame.height))
        atlas->Clear();
    atlas->BeginFrame();
    // With no running camera the pointer is null, and only what stands under a screen canvas is
    // painted.
    Record(drawn, root, MainCamera().Get(), true);
    display->Draw(drawn);
}

Sprite Renderer::Snapshot(const Node& root, const Camera& camera, bool blurred) {
    if (!display)
        return {};
    DrawList list;
    Record(list, root, &camera, false);
    Bitmap picture = display->Capture(list);
    if (blurred) {
        const Vec2 size = ScreenSize * BlurredScale;
        picture = Filters::Blurred(Filters::Resized(picture, RoundToInt(size.x), RoundToInt(size.y)), BlurRadius);
    }
    return sprites.Adopt(std::move(picture), ScreenSize);
}

Sprite Renderer::SquareSnapshot(const Node& root, const Camera& camera, int side) {
    if (!display)
        return {};
    DrawList list;
    Record(list, root, &camera, false);
    const Bitmap picture = display->Capture(list);
    const int edge = std::min(picture.width, picture.height);
    // A picture of 1920 by 1080 gives an edge of 1080, a left of 420 and a top of 0.
    const int left = (picture.width - edge) / 2;
    const int top = (picture.height - edge) / 2;
    Bitmap square(edge, edge);
    for (int row = 0; row < edge; ++row)
        std::copy_n(&picture.At(left, top + row), edge, &square.At(0, row));
    return sprites.Adopt(Filters::Resized(square, side, side),
                         Vec2{static_cast<float>(side), static_cast<float>(side)});
}

void Renderer::Record(DrawList& list, const Node& root, const Camera* camera, bool withScreen) {
    const PixelRect frame = display->Frame();
    frameSize = Vec2(frame.width, frame.height);
    // The screen's y runs up and the frame's runs down: the screen's origin lands at the frame's
    // bottom left, and a y of `ScreenSize.y` lands at 0.
    screenView = {{frameSize.x / ScreenSize.x, 0}, {0, -frameSize.y / ScreenSize.y}, {0, frameSize.y}};

    worldView = camera ? screenView * camera->Projection() : Affine{};

    items.clear();
    placings.clear();
    // Index 0 must be the whole frame before Gather starts, since a fresh `Inherited` refers to
    // it.
    clips.assign(1, {{}, frameSize});
    Gather(root, {});
    std::ranges::sort(placings);

    list.background = camera ? Filters::ToPixel(camera->background) : DrawList::Ink;
    list.vertices.clear();
    list.batches.clear();
    Painter painter(list, *atlas, frameSize);
    for (const uint64_t placing : placings) {
        if (IsOnScreen(placing) ? !withScreen : !camera)
            continue;
        const Item& item = items[ItemOf(placing)];
        painter.Begin({item.toFrame, item.onScreen ? &screenView : &worldView, item.tint, item.look, clips[item.clip]});
        Log::Guarded([&] { return item.graphic->GetNode().Path(); }, [&] { item.graphic->Paint(painter); });
    }
    painter.Finish();
}

// `state` is a copy, so what a node changes reaches its own graphics and its children but not its
// siblings. Parents are added before children, so at equal order the later node paints on top.
void Renderer::Gather(const Node& node, Inherited state) {
    state.tint = state.tint * node.tint;
    // Tints multiply, so nothing further down could become visible again.
    if (state.tint.a <= 0)
        return;
    state.toWorld = state.toWorld * node.LocalToParent();
    if (node.look != Look::Normal)
        state.look = node.look;
    state.order = node.order.value_or(state.order);
    if (!state.onScreen && Canvas::IsScreenCanvas(node))
        state.onScreen = true;
    const Affine& view = state.onScreen ? screenView : worldView;
    // Made once for the node, when it is needed.
    std::optional<Affine> toFrame;
    if (node.clips) {
        toFrame = view * state.toWorld;
        // A thin clip can round away: edges at 10.1 and 10.4 both become 10, and the whole branch
        // is skipped.
        const Rect clip = clips[state.clip].Intersection(Rounded(toFrame->Apply(node.LocalRect())));
        if (clip.IsEmpty())
            return;
        state.clip = static_cast<uint32_t>(clips.size());
        clips.push_back(clip);
    }

    for (const auto& component : node.Components()) {
        const Graphic* const graphic = component->IsRunning() ? component->AsGraphic() : nullptr;
        if (!graphic)
            continue;
        if (!toFrame)
            toFrame = view * state.toWorld;
        // The count is the index that the item is about to get, so this has to come before the
        // item is added.
        placings.push_back(Placing(state.onScreen, state.order, Count(items)));
        items.push_back({graphic, *toFrame, state.tint, state.clip, state.look, state.onScreen});
    }
    for (const auto& child : node.ChildNodes())
        if (child->IsActive())
            Gather(*child, state);
}

size_t Renderer::TextureBytes() const {
    return atlas ? atlas->Bytes() : 0;
}

void Renderer::MakeMain(Camera& camera) {
    // Dropping the camera's earlier entry along with dead ones keeps each camera in the list once,
    // with the newest last.
    std::erase_if(cameras, [&](const Ref<Camera>& known) { return !known || known == &camera; });
    cameras.emplace_back(&camera);
}

Ref<Camera> Renderer::MainCamera() const {
    // Searching from the back finds the latest camera still running. If A and then B were made
    // main and B stops, A takes over without another call.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(),
                                    [](const Ref<Camera>& camera) { return camera && camera->IsRunning(); });
    return found == cameras.rend() ? nullptr : *found;
}
