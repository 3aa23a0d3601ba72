#include "engine/draw/Atlas.h"

#include "engine/base/Math.h"
#include "engine/draw/Filters.h"
#include "engine/draw/Graphic.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

/// A shared page's side on the smallest screens. A page holds as much of the screen whatever its resolution, so that
/// the texts and pictures of a screen keep to one page, which it draws in a few batches, not in one for each change.
constexpr int SmallestPageSide = 1024;
/// What every renderer can make, so larger screens take more pages.
constexpr int LargestPageSide = 2048;
constexpr float PageSidePerFrameWidth = 2048 / ScreenSize.x;
/// A picture larger than this share of a page gets a page of its own, which can go without taking others along.
constexpr int LargestSharedShare = 8;
/// A flat colour samples the middle texel of this much white, which filtering cannot take beyond.
constexpr int WhiteSide = 3;
constexpr long FramesPerSweep = 120;
/// A page is dropped when less than this share of what it holds is in use; that share is then packed anew.
constexpr float LeastUsefulShare = 0.2f;

} // namespace

const Patch* Atlas::Find(const Key& key) {
    AtlasEntry* const entry = FindEntry(key);
    return entry ? &entry->patch : nullptr;
}

AtlasEntry* Atlas::FindEntry(const Key& key) {
    const auto found = entries.find(key);
    if (found == entries.end())
        return nullptr;
    Use(found->second);
    return &found->second;
}

const Patch& Atlas::Use(AtlasEntry& entry) {
    entry.lastDrawn = frame;
    if (entry.page)
        entry.page->lastDrawn = frame;
    return entry.patch;
}

uint64_t Atlas::NewGeneration() {
    static std::atomic<uint64_t> last;
    return ++last;
}

Patch& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 offset) {
    AtlasEntry& entry = entries[key];
    if (bitmap.pixels.empty())
        return entry.patch;

    // The border keeps filtering from reaching into the neighbours.
    Bitmap padded = Filters::Extruded(bitmap);
    const auto [page, place] = Reserve(padded.width, padded.height);
    page->texture->Write(place.x, place.y, std::move(padded));
    page->lastDrawn = frame;

    const Vec2 texel{1.0f / page->width, 1.0f / page->height};
    const Vec2 corner(place.x + 1, place.y + 1);
    const Vec2 size(bitmap.width, bitmap.height);
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
    entry = {{page->texture.get(), {corner * texel, (corner + size) * texel}, size, offset, opaque}, page, frame};
    return entry.patch;
}

int Atlas::SharedPageSide() const {
    int side = SmallestPageSide;
    while (side < LargestPageSide &&
           static_cast<float>(side) < PageSidePerFrameWidth * static_cast<float>(display.Frame().width))
        side *= 2;
    return side;
}

std::pair<Atlas::Page*, PixelRect> Atlas::Reserve(int width, int height) {
    const int side = SharedPageSide();
    if (width * height > side * side / LargestSharedShare || std::max(width, height) > side) {
        // Its skyline lies at the bottom, so it takes nothing more.
        pages.push_back({display.MakeTexture(width, height), width, height, {{0, height, width}}});
        return {&pages.back(), {0, 0, width, height}};
    }
    for (Page& page : pages)
        if (const std::optional<PixelRect> place = page.Reserve(width, height))
            return {&page, *place};
    Page& page = pages.emplace_back(Page{display.MakeTexture(side, side), side, side, {{0, 0, side}}});
    const PixelRect white = *page.Reserve(WhiteSide, WhiteSide);
    Bitmap whiteBitmap(WhiteSide, WhiteSide);
    std::ranges::fill(whiteBitmap.pixels, Pixel{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX});
    page.texture->Write(white.x, white.y, std::move(whiteBitmap));
    page.white = (Vec2(white.x, white.y) + Vec2(WhiteSide, WhiteSide) * 0.5f) / static_cast<float>(side);
    return {&page, *page.Reserve(width, height)};
}

std::optional<Vec2> Atlas::WhiteOn(const Texture* texture) const {
    for (const Page& page : pages)
        if (page.texture.get() == texture)
            return page.white;
    return std::nullopt;
}

std::optional<PixelRect> Atlas::Page::Reserve(int patchWidth, int patchHeight) {
    // The highest place, and of those the furthest left: each patch settles against those above it and beside it, so
    // that a tall picture leaves the room beside it to smaller ones rather than to a row of its own height. A busy
    // screen's texts and pictures then keep to one page, which it draws in a few batches.
    std::optional<PixelRect> best;
    size_t bestFirst = 0;
    for (size_t first = 0; first < skyline.size() && skyline[first].left + patchWidth <= width; ++first) {
        const int right = skyline[first].left + patchWidth;
        int top = 0;
        for (size_t index = first; index < skyline.size() && skyline[index].left < right; ++index)
            top = std::max(top, skyline[index].top);
        if (top + patchHeight <= height && (!best || top < best->y)) {
            best = PixelRect{skyline[first].left, top, patchWidth, patchHeight};
            bestFirst = first;
        }
    }
    if (!best)
        return std::nullopt;

    // The patch's bottom edge takes the place of the stretches that it covers.
    const int right = best->x + patchWidth;
    auto covered = skyline.begin() + static_cast<std::ptrdiff_t>(bestFirst);
    auto past = covered;
    while (past != skyline.end() && past->left + past->width <= right)
        ++past;
    if (past != skyline.end() && past->left < right) {
        past->width -= right - past->left;
        past->left = right;
    }
    covered = skyline.insert(skyline.erase(covered, past), {best->x, best->y + patchHeight, patchWidth});
    // Neighbours at one height make one stretch, which keeps the search short.
    if (covered + 1 != skyline.end() && (covered + 1)->top == covered->top) {
        covered->width += (covered + 1)->width;
        skyline.erase(covered + 1);
    }
    if (covered != skyline.begin() && (covered - 1)->top == covered->top) {
        (covered - 1)->width += covered->width;
        skyline.erase(covered);
    }
    return best;
}

void Atlas::BeginFrame() {
    while (Bytes() > BudgetBytes) {
        const Page& oldest = *std::ranges::min_element(pages, {}, &Page::lastDrawn);
        if (oldest.lastDrawn == frame)
            break;
        Drop(oldest);
    }
    if (++frame % FramesPerSweep == 0)
        DropStalePages();
}

void Atlas::DropStalePages() {
    // What is in use counts for its page, and a share of everything it holds counts against it.
    std::unordered_map<const Page*, float> worth;
    for (const auto& [key, entry] : entries) {
        const bool inUse = frame - entry.lastDrawn <= KeptFrames;
        worth[entry.page] += entry.patch.size.x * entry.patch.size.y * ((inUse ? 1 : 0) - LeastUsefulShare);
    }
    for (const auto& [page, value] : worth)
        if (value < 0)
            Drop(*page);
}

void Atlas::Drop(const Page& page) {
    generation = NewGeneration();
    std::erase_if(entries, [&](const auto& item) { return item.second.page == &page; });
    pages.remove_if([&](const Page& other) { return &other == &page; });
}

void Atlas::Clear() {
    generation = NewGeneration();
    entries.clear();
    pages.clear();
}

size_t Atlas::Bytes() const {
    size_t bytes = 0;
    for (const Page& page : pages)
        bytes += sizeof(Pixel) * page.width * page.height;
    return bytes;
}
