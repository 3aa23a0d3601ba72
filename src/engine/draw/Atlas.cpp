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
constexpr int ShelfStep = 8;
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
        pages.push_back({display.MakeTexture(width, height), width, height, {{0, height, width}}});
        return {&pages.back(), {0, 0, width, height}};
    }
    for (Page& page : pages)
        if (const std::optional<PixelRect> place = page.Reserve(width, height))
            return {&page, *place};
    Page& page = pages.emplace_back(Page{display.MakeTexture(side, side), side, side});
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
    const int wanted = (patchHeight + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
        return row.height >= wanted && row.height <= wanted * 3 / 2 && row.usedWidth + patchWidth <= width;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + wanted > height)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, wanted});
    }
    shelf->usedWidth += patchWidth;
    return PixelRect{shelf->usedWidth - patchWidth, shelf->top, patchWidth, patchHeight};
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
