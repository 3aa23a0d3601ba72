/*
 * Makes the patch of a sprite when a pixel size and look are first asked for, and finds it in the
 * atlas from then on. Get loads and scales the picture, applies the look, adds the result and then
 * uses Borders to see whether the middle is one flat colour.
 */
#include "engine/draw/SpritePatches.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Filters.h"
#include "engine/machine/Bitmap.h"
#include "engine/machine/Display.h"
#include "engine/scene/Node.h"

namespace {

/// In pixels of the screen.
constexpr float RimWidth = 7;
constexpr Color RimColor{1, 0.95f, 0.68f, 1};

/// Rounds up, so that sprites set side by side overlap rather than leave a gap.
int PixelsFor(float length) {
    // A length of 64.005 still gives 64 pixels, while 64.3 gives 65.
    constexpr float Slack = 0.01f;
    return std::max(1, static_cast<int>(std::ceil(length - Slack)));
}

Bitmap Load(const Display& display, const SpriteData& data, int width, int height) {
    if (data.file.empty())
        return Filters::Resized(data.pixels, width, height);
    if (std::optional<Bitmap> picture = display.LoadPicture(data.file)) {
        // Many pictures are baked at the size at which they are drawn, and a big one takes long to copy.
        if (picture->width == width && picture->height == height)
            return std::move(*picture);
        return Filters::Resized(*picture, width, height);
    }
    Log::Error("{}: the picture of the sprite {} is missing or damaged; build again", data.file.string(), data.key);
    return {};
}

// Gives nothing as soon as two pixels differ, and also when the borders leave no middle at all.
std::optional<Pixel> FlatMiddle(const Bitmap& bitmap, const Insets& borders) {
    std::optional<Pixel> color;
    for (int y = borders.top; y < bitmap.height - borders.bottom; ++y) {
        for (int x = borders.left; x < bitmap.width - borders.right; ++x) {
            if (color && *color != bitmap.At(x, y))
                return std::nullopt;
            color = bitmap.At(x, y);
        }
    }
    return color;
}

} // namespace

AtlasEntry& SpritePatches::Get(Atlas& atlas, const Sprite& sprite, float scale, Look look) {
    const SpriteData& data = *sprite.Data();
    // Beyond its density the picture has no more detail, so all larger scales share one patch.
    scale = std::min(scale, data.density);
    const int width = PixelsFor(data.size.x * scale);
    const int height = PixelsFor(data.size.y * scale);
    // The key holds the rounded size and not the scale, so scales that round alike share a patch.
    // The look has the low 8 bits and the height the 24 above.
    const Atlas::Key key{Atlas::Key::Kind::Sprite, data.id,
                         uint64_t(width) << 32 | uint64_t(height) << 8 | uint64_t(look)};
    if (AtlasEntry* const known = atlas.FindEntry(key))
        return *known;

    // An unreadable picture comes back empty and is added all the same, so the error is not logged
    // again while the entry lasts.
    Bitmap bitmap = Load(atlas.GetDisplay(), data, width, height);
    float margin = 0;
    if (look == Look::Grey) {
        std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Filters::Greyed);
    } else if (look == Look::Outline && !bitmap.pixels.empty()) {
        bitmap = Filters::Rimmed(bitmap, RimWidth * scale, RimColor);
        margin = Filters::SpreadMargin(RimWidth * scale);
    }
    Patch& patch = atlas.Add(key, bitmap, {-margin, -margin});
    patch.flatMiddle = FlatMiddle(bitmap, Borders(sprite, patch));
    return *atlas.FindEntry(key);
}

Insets SpritePatches::Borders(const Sprite& sprite, const Patch& patch) {
    const Insets slice = sprite.Slice();
    // The offset is minus the rim's margin, so this takes the rim off both sides: 70 pixels with a
    // margin of 3 leave 64.
    const Vec2 own = patch.size + patch.offset * 2;
    const Vec2 scale{own.x / sprite.Size().x, own.y / sprite.Size().y};
    const float left = std::round(slice.left * scale.x);
    const float top = std::round(slice.top * scale.y);
    // Rounding must not make the borders overlap: two of 2.5 in a width of 5 become 3 and 2.
    const float right = std::min(std::round(slice.right * scale.x), own.x - left);
    const float bottom = std::min(std::round(slice.bottom * scale.y), own.y - top);
    const float rim = -patch.offset.x;
    return {left + rim, top + rim, right + rim, bottom + rim};
}
