#pragma once

#include "engine/base/Math.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"

#include <list>
#include <unordered_map>

/// One picture's place in the atlas.
struct Patch {
    /// None for a picture with nothing in it.
    const Texture* texture = nullptr;
    /// `min` is the top left corner.
    Rect uv;
    /// In its own pixels.
    Vec2 size;
    /// From a glyph's pen, or from a sprite's own corner where a rim lies around it, to the top left corner.
    Vec2 offset;
    bool opaque = false;
    /// The colour of a sliced sprite's middle, when it has only one.
    std::optional<Pixel> flatMiddle;
};

struct AtlasEntry;

/// Keeps the sprites and glyphs in use on a few shared textures, so that most of a frame is one batch. Whatever it
/// drops is simply made again by the next one who needs it.
class Atlas {
public:
    struct Key {
        enum class Kind : uint8_t { Sprite, Glyph };

        Kind kind;
        /// Which sprite or character, and which of its sizes and looks.
        uint32_t source;
        uint64_t variant;

        bool operator==(const Key&) const = default;
    };

    /// How many frames a patch counts as in use after it was last drawn.
    static constexpr long KeptFrames = 600;
    /// Beyond this, pages go as soon as a frame does without them.
    static constexpr size_t BudgetBytes = 40 << 20;

    explicit Atlas(Display& target) : display(target) {}

    Display& GetDisplay() const { return display; }
    /// Patches stay valid until the next `BeginFrame` or `Clear`.
    const Patch* Find(const Key& key);
    /// The same, for one who keeps it to `Use` in later frames.
    AtlasEntry* FindEntry(const Key& key);
    Patch& Add(const Key& key, const Bitmap& bitmap, Vec2 offset);
    /// Changes whenever patches are dropped, and differs from that of every other atlas: an entry found under one
    /// generation may be used as long as it lasts.
    uint64_t Generation() const { return generation; }
    /// Counts a kept entry as drawn in this frame, as finding it again would.
    const Patch& Use(AtlasEntry& entry);
    /// Where the shared page that holds `texture` is plain white, so that a flat colour among its patches can be drawn
    /// from it in the same batch. None for any other texture.
    std::optional<Vec2> WhiteOn(const Texture* texture) const;

    /// Frees the pages that are no longer worth their memory.
    void BeginFrame();
    void Clear();
    size_t Bytes() const;

private:
    friend struct AtlasEntry;

    /// A stretch of a page's width, free from `top` down.
    struct Skyline {
        int left;
        int top;
        int width;
    };

    struct Page {
        std::unique_ptr<Texture> texture;
        int width;
        int height;
        /// Across the whole width, from left to right.
        std::vector<Skyline> skyline;
        long lastDrawn = 0;
        /// The middle of a white patch, on a shared page.
        std::optional<Vec2> white;

        std::optional<PixelRect> Reserve(int patchWidth, int patchHeight);
    };

    struct KeyHash {
        size_t operator()(const Key& key) const { return key.variant * 0x9E3779B97F4A7C15 + key.source; }
    };

    static uint64_t NewGeneration();

    /// Grows with the frame, by powers of two, up to a size that every renderer can make.
    int SharedPageSide() const;

    std::pair<Page*, PixelRect> Reserve(int width, int height);
    void DropStalePages();
    void Drop(const Page& page);

    Display& display;
    std::list<Page> pages;
    std::unordered_map<Key, AtlasEntry, KeyHash> entries;
    long frame = 0;
    uint64_t generation = NewGeneration();
};

/// A patch with what counts it as in use.
struct AtlasEntry {
    Patch patch;
    Atlas::Page* page = nullptr;
    long lastDrawn = 0;
};
