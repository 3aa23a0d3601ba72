#include "engine/draw/Painter.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/base/Math.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Filters.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/SpritePatches.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
/// From this many pixels on, sparing a quad the blending or the texture is worth a batch of its own.
constexpr float LargeArea = 96 * 96;
/// How far a quad's size in pixels may be from its texels' to be drawn texel for pixel.
constexpr float ExactTexels = 1;
/// Sprites are kept at the frame's resolution times a power of two. One may be enlarged this many octaves before the
/// next is loaded, which lets a popup overshoot without loading anything.
constexpr float EnlargementOctaves = 0.22f;
constexpr float CoarsestOctave = -3;
/// How far a rim may reach beyond its sprite, in pixels of the screen.
constexpr float RimAllowance = 16;
/// How many batches back a quad may join one of its kind, past those that lie clear of it.
constexpr int BatchesLookedBack = 32;
/// How many quads of a batch that a quad comes near are looked at one by one.
constexpr size_t QuadsLookedAt = 64;
/// In pixels of the frame: how far apart two quads must lie for their order not to matter, whatever edge pixels the
/// renderer fills.
constexpr float OverlapMargin = 1;

Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

Vec2 Divided(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

/// `point` is 0 to 1 from the patch's bottom left.
Vec2 TexturePoint(const Patch& patch, Vec2 point) {
    return {Lerp(patch.uv.min.x, patch.uv.max.x, point.x), Lerp(patch.uv.max.y, patch.uv.min.y, point.y)};
}

Pixel Modulated(Pixel a, Pixel b) {
    const auto product = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

} // namespace

Painter::Painter(DrawList& target, Atlas& pictures, Vec2 frameSize)
    : list(target), atlas(pictures), frame{{}, frameSize}, frameScale(frameSize.x / ScreenSize.x) {}

void Painter::Begin(const State& nodeState) {
    state = nodeState;
    toFrame = state.toFrame;
    memo = nullptr;
    const Vec2 size = state.clip.Size();
    scissor = {Saturate(state.clip.min.x), Saturate(state.clip.min.y), Saturate(size.x), Saturate(size.y)};
}

bool Painter::IsVisible(const Rect& area) const {
    const Rect covered = toFrame.Apply(area);
    const float rim = state.look == Look::Outline ? RimAllowance * frameScale : 0;
    return covered.Size().x > 0 && covered.Size().y > 0 && Grown(covered, {rim, rim}).Overlaps(state.clip);
}

void Painter::Draw(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color) {
    const Affine outer = std::exchange(toFrame, toFrame * Affine::From(center, degrees, size));
    Draw(sprite, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, color);
    toFrame = outer;
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color, const Rect& part) {
    if (!sprite || part.IsEmpty() || !IsVisible(area))
        return;
    const bool whole = part == Whole;
    const Patch& patch = Pixels(sprite, Divided(area.Size(), part.Size()), whole ? state.look : LookWithoutRim());
    if (!patch.texture)
        return;

    const Vec2 rim = Divided(-patch.offset, patch.size + patch.offset * 2) * area.Size();
    Corners corners = Place(Grown(area, rim));
    const Vec2 span = corners[2] - corners[0];
    if (whole && IsUpright() && std::abs(std::abs(span.x) - patch.size.x) < 1 &&
        std::abs(std::abs(span.y) - patch.size.y) < 1) {
        // At its own size a sprite is laid pixel on pixel, which keeps it sharp wherever it stands.
        const Vec2 low = Rounded({std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)});
        const Vec2 middle = (corners[0] + corners[2]) * 0.5f;
        for (Vec2& corner : corners)
            corner = low + patch.size * Vec2(corner.x > middle.x, corner.y > middle.y);
    }
    AddPart(patch, corners, part, Shade(color));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float unit, Color color) {
    if (!sprite || area.IsEmpty() || !IsVisible(area))
        return;
    // Both directions shrink alike, so that round corners stay round.
    const Insets slice = sprite.Slice();
    const Vec2 size = area.Size();
    unit = std::min({unit, size.x / (slice.left + slice.right), size.y / (slice.top + slice.bottom)});
    const Patch& patch = Pixels(sprite, sprite.Size() * unit, state.look);
    if (!patch.texture)
        return;

    const Insets borders = SpritePatches::Borders(sprite, patch);
    const Vec2 texel = Divided(sprite.Size() * unit, patch.size + patch.offset * 2);
    const Rect outer = Grown(area, -patch.offset * texel);
    const Vec2 lowBorder{borders.left, borders.bottom};
    const Vec2 highBorder{borders.right, borders.top};
    const Vec2 low = outer.min + lowBorder * texel;
    const Vec2 high = outer.max - highBorder * texel;
    const Vec2 cuts[] = {outer.min, low, {std::max(low.x, high.x), std::max(low.y, high.y)}, outer.max};
    const Vec2 parts[] = {{0, 0}, Divided(lowBorder, patch.size), Vec2{1, 1} - Divided(highBorder, patch.size), {1, 1}};

    const Pixel shade = Shade(color);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Corners corners =
                PlaceSnapped({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}});
            const Vec2 span = corners[2] - corners[0];
            if (row == 1 && column == 1 && patch.flatMiddle && std::abs(span.x * span.y) >= LargeArea) {
                const Pixel flat = Modulated(*patch.flatMiddle, shade);
                AddFlat(corners, flat, flat);
            } else {
                AddPart(patch, corners, {{parts[column].x, parts[row].y}, {parts[column + 1].x, parts[row + 1].y}},
                        shade);
            }
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Vec2 offset, Color color) {
    if (!sprite || !IsVisible(area))
        return;
    const Patch& patch = Pixels(sprite, tileSize, LookWithoutRim());
    const Pixel shade = Shade(color);
    const Rect seen = area.Intersection(toFrame.Inverse().Apply(state.clip));
    const Vec2 origin = area.min + offset * tileSize;
    const Vec2 first = Divided(seen.min - origin, tileSize);
    const Vec2 last = Divided(seen.max - origin, tileSize);
    // Opaque tiles that together cover a large area are drawn over what lies beneath rather than blended with it,
    // however small each is: a software renderer then writes their pixels without reading the old ones.
    const Vec2 seenPixels = seen.Size() * PixelsPerLength();
    const bool wasLarge = std::exchange(partOfLargeArea, seenPixels.x * seenPixels.y >= LargeArea);
    for (int row = Saturate(std::floor(first.y)); row < last.y; ++row) {
        for (int column = Saturate(std::floor(first.x)); column < last.x; ++column) {
            const Rect tile{origin + Vec2(column, row) * tileSize, origin + Vec2(column + 1, row + 1) * tileSize};
            const Rect shown = tile.Intersection(area);
            const Rect part{Divided(shown.min - tile.min, tileSize), Divided(shown.max - tile.min, tileSize)};
            AddPart(patch, PlaceSnapped(shown), part, shade);
        }
    }
    partOfLargeArea = wasLarge;
}

void Painter::DrawSector(const Sprite& sprite, const Rect& area, float amount, Color color) {
    if (!sprite || !IsVisible(area))
        return;
    const Patch& patch = Pixels(sprite, area.Size(), LookWithoutRim());
    if (!patch.texture)
        return;

    const Pixel shade = Shade(color);
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{toFrame.Apply(area.min + point * area.Size()), shade, TexturePoint(patch, point)};
    };
    const Vec2 middle{0.5f, 0.5f};
    const auto onEdge = [&](float turns) {
        const float angle = std::min(turns, amount) * 2 * std::numbers::pi_v<float>;
        const Vec2 way{std::sin(angle), std::cos(angle)};
        return vertexAt(middle + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y))));
    };
    // One quad for each quarter: the centre, then along the edge through the corner.
    for (float turns = 0; turns < amount; turns += 0.25f)
        AddQuad(patch.texture, {vertexAt(middle), onEdge(turns), onEdge(turns + 0.125f), onEdge(turns + 0.25f)}, false);
}

void Painter::Fill(const Rect& area, Color top, Color bottom) {
    if (IsVisible(area))
        AddFlat(PlaceSnapped(area), Shade(top), Shade(bottom));
}

void Painter::DrawPatch(const Patch& patch, const Affine& placement, Color color) {
    const Corners corners{placement.Apply(Vec2{0, patch.size.y}), placement.Apply(patch.size),
                          placement.Apply(Vec2{patch.size.x, 0}), placement.origin};
    AddPart(patch, corners, Whole, Filters::ToPixel(color * state.tint));
}

const Patch& Painter::Pixels(const Sprite& sprite, Vec2 size, Look look) {
    const Vec2 scale = Divided(size * PixelsPerLength(), sprite.Size());
    const uint32_t id = sprite.Data()->id;
    // Only the first sprite is remembered, so that one graphic drawing several does not keep replacing it.
    PatchMemo* const kept = std::exchange(memo, nullptr);
    if (kept && kept->entry && kept->generation == atlas.Generation() && kept->sprite == id && kept->scale == scale &&
        kept->frameScale == frameScale && kept->look == look)
        return atlas.Use(*kept->entry);

    const float octaves = std::log2(std::max(std::abs(scale.x), std::abs(scale.y)) / frameScale);
    const float octave = std::max(CoarsestOctave, std::ceil(octaves - EnlargementOctaves));
    AtlasEntry& entry = SpritePatches::Get(atlas, sprite, frameScale * std::exp2(octave), look);
    if (kept)
        *kept = {id, scale, frameScale, look, atlas.Generation(), &entry};
    return entry.patch;
}

Painter::Corners Painter::Place(const Rect& area) const {
    return {toFrame.Apply(area.min), toFrame.Apply(Vec2{area.max.x, area.min.y}), toFrame.Apply(area.max),
            toFrame.Apply(Vec2{area.min.x, area.max.y})};
}

Painter::Corners Painter::PlaceSnapped(const Rect& area) const {
    Corners corners = Place(area);
    // Edges often fall on half a pixel. The nudge sends them all one way, whatever error their sums carry.
    constexpr Vec2 Nudge{0.01f, 0.01f};
    if (IsUpright())
        for (Vec2& corner : corners)
            corner = Rounded(corner + Nudge);
    return corners;
}

Pixel Painter::Shade(Color color) const {
    const Pixel pixel = Filters::ToPixel(color * state.tint);
    return state.look == Look::Grey ? Filters::Greyed(pixel) : pixel;
}

void Painter::AddPart(const Patch& patch, const Corners& corners, const Rect& part, Pixel color) {
    if (!patch.texture || color.a == 0)
        return;
    const Vec2 low = TexturePoint(patch, part.min);
    const Vec2 high = TexturePoint(patch, part.max);
    // Upright, with a pixel for each of its texels: the nearest texel is then what blending four would give, at a
    // fraction of a software renderer's work.
    const Vec2 texels = patch.size * part.Size();
    const bool exact = corners[1].y == corners[0].y && corners[3].x == corners[0].x &&
                       std::abs(std::abs(corners[1].x - corners[0].x) - texels.x) <= ExactTexels &&
                       std::abs(std::abs(corners[3].y - corners[0].y) - texels.y) <= ExactTexels;
    AddQuad(patch.texture,
            {{{corners[0], color, low},
              {corners[1], color, {high.x, low.y}},
              {corners[2], color, high},
              {corners[3], color, {low.x, high.y}}}},
            patch.opaque && color.a == UINT8_MAX, exact);
}

void Painter::AddFlat(const Corners& corners, Pixel top, Pixel bottom) {
    if (top.a > 0 || bottom.a > 0)
        AddQuad(nullptr, {{{corners[0], bottom}, {corners[1], bottom}, {corners[2], top}, {corners[3], top}}},
                top.a == UINT8_MAX && bottom.a == UINT8_MAX);
}

void Painter::AddQuad(const Texture* texture, const std::array<Vertex, 4>& quad, bool opaque, bool exact) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) {
        bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
        bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
    }
    const Rect seen = bounds.Intersection(state.clip);
    if (seen.IsEmpty())
        return;
    if (opaque && seen == frame && IsUpright()) {
        // Nothing under a full-screen backdrop needs drawing.
        list.vertices.clear();
        list.batches.clear();
        runs.clear();
        placed.clear();
    }

    const bool large = partOfLargeArea || seen.Size().x * seen.Size().y >= LargeArea;
    const bool blended = !opaque || !large;
    const bool flat = !texture;
    // A large picture drawn texel for pixel needs a batch of its own that samples the nearest texels, which small ones
    // of that kind may join; any other picture needs a batch that blends four texels. Small pictures look the same
    // either way, so they keep the batches together. A flat colour needs no texture: drawn from the white of a page,
    // it joins that page's batch however it samples, and an opaque colour that is blended covers what lies beneath all
    // the same. The flat colours before a page's first picture take that page too.
    const auto joins = [&](DrawList::Batch& batch) {
        if (batch.clip != scissor)
            return false;
        if (flat)
            return (!blended || batch.blended) && (!batch.texture || atlas.WhiteOn(batch.texture));
        if (batch.blended != blended)
            return false;
        if (batch.texture == texture)
            return batch.exact ? exact : !(exact && large);
        if (batch.texture || !atlas.WhiteOn(texture))
            return false;
        batch.texture = texture;
        batch.exact = exact && large;
        return true;
    };

    // Each batch costs a software renderer far beyond its pixels, so a quad joins the latest batch of its kind that
    // nothing drawn since comes near: drawn earlier, it changes no pixel. The damage numbers, effects and pictures of
    // a busy screen take turns between pages, yet seldom cover each other.
    const Rect reach = Grown(seen, {OverlapMargin, OverlapMargin});
    const int count = Count(list.batches);
    int joined = -1;
    for (int index = count - 1; index >= std::max(0, count - BatchesLookedBack); --index) {
        if (joins(list.batches[index])) {
            joined = index;
            break;
        }
        if (runs[index].Overlaps(reach))
            break;
    }
    if (joined < 0) {
        joined = count;
        list.batches.push_back({texture, scissor, blended, (exact || !texture) && large, 0, 0});
        runs.push_back({seen, {}});
    }

    // One by one: a general insertion of four costs several times their copy.
    for (const Vertex& vertex : quad)
        list.vertices.push_back(vertex);
    list.batches[joined].vertexCount += Count(quad);
    Run& run = runs[joined];
    run.bounds = run.bounds.Union(seen);
    run.quads.push_back(seen);
    placed.push_back({static_cast<uint32_t>(joined), flat});
}

bool Painter::Run::Overlaps(const Rect& area) const {
    if (area.Intersection(bounds).IsEmpty())
        return false;
    // A batch of many quads is taken as a whole, which keeps each quad's search short.
    if (quads.size() > QuadsLookedAt)
        return true;
    return std::ranges::any_of(quads, [&](const Rect& quad) { return area.Overlaps(quad); });
}

void Painter::Finish() {
    // The quads were added in the order painted; each batch's now go together, in that order among themselves.
    std::vector<int> next(list.batches.size());
    std::vector<std::optional<Vec2>> white(list.batches.size());
    int first = 0;
    for (size_t index = 0; index < list.batches.size(); ++index) {
        DrawList::Batch& batch = list.batches[index];
        batch.firstVertex = next[index] = first;
        first += batch.vertexCount;
        if (batch.texture)
            white[index] = atlas.WhiteOn(batch.texture);
    }
    std::vector<Vertex> sorted(list.vertices.size());
    constexpr size_t Corners = 4;
    for (size_t quad = 0; quad < placed.size(); ++quad) {
        const auto [batch, flat] = placed[quad];
        int& at = next[batch];
        for (size_t corner = 0; corner < Corners; ++corner) {
            Vertex vertex = list.vertices[quad * Corners + corner];
            if (flat && white[batch])
                vertex.uv = *white[batch];
            sorted[at++] = vertex;
        }
    }
    list.vertices = std::move(sorted);
    runs.clear();
    placed.clear();
}
