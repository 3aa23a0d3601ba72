/*
 * Lays out, fits and paints a text. Measured keeps the layout, Fitted breaks it into lines and
 * shrinks the font until they fit the node, and Paint places the letters by that result. All three
 * work on `cache`, which SetText and SetFontSize drop and Measured rebuilds after a change of Han
 * face, while a new node size or outline only causes another fitting.
 */
#include "engine/draw/Text.h"

#include "engine/base/Math.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Characters.h"
#include "engine/draw/Lettering.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/TextLayout.h"
#include "engine/machine/Fonts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(Text)

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

// In ems.
constexpr float LineHeight = 1.25f;
/// Capitals, digits and Han characters all have their middle about this far above the baseline.
constexpr float MiddleAboveBaseline = 0.365f;

// In pixels.
constexpr float ShrinkStep = 1;
/// Keeps rounding from shrinking or wrapping a text in a rectangle that was measured for it.
constexpr float Tolerance = 0.5f;
constexpr float LargestRaster = 200;

/// Where a thing goes in the room left beside it: 0 for the first value of an alignment and 1 for the last.
template <class Alignment>
float ShareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

struct Text::Cache {
    TextLayout layout;
    Face hanFace;

    /// The rest holds for this rectangle and outline.
    std::optional<std::pair<Vec2, float>> fittedTo;
    // Its widths are in ems, as are the letters' positions, so one layout serves every font size
    // tried.
    TextLayout::Block block;
    float fontSize = 0;
    bool clipped = false;
};

Text::Text() = default;
Text::~Text() = default;

void Text::SetScript(Script script) {
    const Face face = script == Script::Korean               ? Face::Korean
                      : script == Script::TraditionalChinese ? Face::TraditionalChinese
                                                             : Face::SimplifiedChinese;
    Renderer::Current().Letters().SetHanFace(face);
}

void Text::SetText(std::string value) {
    if (value == literal)
        return;
    literal = std::move(value);
    cache.reset();
    ContentResized();
}

void Text::SetFontSize(float pixels) {
    if (pixels == fontSize.pixels)
        return;
    fontSize.pixels = pixels;
    cache.reset();
    ContentResized();
}

int Text::CharacterCount() const {
    return Count(Measured().layout.Letters());
}

bool Text::IsClipped() const {
    return Fitted().clipped;
}

bool Text::HasMissingGlyph() const {
    return std::ranges::any_of(Measured().layout.Letters(), [](const auto& letter) { return letter.glyph.missing; });
}

float Text::ScreenFontSize() const {
    return Fitted().fontSize * Canvas::ScreenScale(GetNode());
}

Vec2 Text::PreferredSize(float width) const {
    const float em = fontSize.pixels;
    const float room = wrap ? (width - 2 * outline + Tolerance) / em : Unlimited;
    const TextLayout::Block block = Measured().layout.Break(room);
    // At 20 pixels with an outline of 2, a block 5.12 ems wide needs 102.4 + 4, rounded up to 107.
    const float natural = block.width > 0 ? std::ceil(block.width * em + 2 * outline) : 0;
    return {std::min(natural, width), std::ceil(Count(block.lines) * LineHeight * em)};
}

Text::Cache& Text::Measured() const {
    Lettering& lettering = Renderer::Current().Letters();
    // SetScript changes the face without telling the texts, so each use has to check it.
    if (!cache || cache->hanFace != lettering.HanFace())
        cache = std::make_unique<Cache>(TextLayout(literal, lettering), lettering.HanFace());
    return *cache;
}

const Text::Cache& Text::Fitted() const {
    Cache& text = Measured();
    const Vec2 size = GetNode().Size();
    if (text.fittedTo == std::pair(size, outline))
        return text;
    text.fittedTo = {size, outline};

    // A side of no length sets no limit: such a text just stands at its node.
    const float width = size.x > 0 ? size.x + Tolerance : Unlimited;
    const float height = size.y > 0 ? size.y + Tolerance : Unlimited;
    // A minimum above the font size must not enlarge the text, and the floor of one step keeps the
    // size above zero for the divisions below.
    const float smallest = std::min(fontSize.pixels, std::max(minFontSize.pixels, ShrinkStep));
    for (text.fontSize = fontSize.pixels;; text.fontSize = std::max(smallest, text.fontSize - ShrinkStep)) {
        // The outline shrinks with the text, so its share in ems stays the same: 2 pixels at size
        // 20 take 0.1 em on each side at any size.
        const float room = width / text.fontSize - 2 * outline / fontSize.pixels;
        text.block = text.layout.Break(wrap ? room : Unlimited);
        // The space between lines is not needed above the first and below the last.
        const float inkHeight = ((Count(text.block.lines) - 1) * LineHeight + 1) * text.fontSize;
        text.clipped = text.block.width > 0 && (text.block.width > room || inkHeight > height);
        // A split word is also a reason to shrink, though it does not count as clipped. At the
        // smallest size either is accepted.
        if ((!text.clipped && !text.block.splitsWord) || text.fontSize <= smallest)
            return text;
    }
}

float Text::RasterScale(float scale, float frameScale) const {
    constexpr float Steady = 0.001f;
    // Only a text also painted in this frame or the one before can be changing. The old values are
    // read here, before they are replaced below.
    const bool changing =
        paintedScale > 0 && Time::Frame() - paintedInFrame <= 1 && std::abs(scale - paintedScale) > Steady * scale;
    paintedInFrame = Time::Frame();
    paintedScale = scale;
    if (!changing)
        return scale;
    // A text that grows or shrinks borrows the glyphs of a nearby size, or every frame would make new ones.
    return frameScale * std::exp2(std::ceil(std::log2(scale / frameScale) - 0.25f));
}

void Text::Paint(Painter& painter) const {
    if (literal.empty() || color.a <= 0)
        return;
    const Cache& text = Fitted();
    const float em = text.fontSize;
    const float rim = outline * em / fontSize.pixels;
    const Rect rect = GetNode().LocalRect();
    const auto leftOf = [&](float ems) { return Lerp(rect.min.x + rim, rect.max.x - rim - ems * em, ShareOf(align)); };
    const float height = Count(text.block.lines) * LineHeight * em;
    // The node's y runs up, so the last alignment puts the top one block height above the lower
    // edge.
    const float top = Lerp(rect.max.y, rect.min.y + height, ShareOf(verticalAlign));
    const float left = leftOf(text.block.width);
    if (!painter.IsVisible({{left - rim, top - height - rim}, {left + text.block.width * em + rim, top + rim}}))
        return;

    const Affine& toFrame = painter.ToFrame();
    const float scale = std::max(toFrame.xAxis.Length(), toFrame.yAxis.Length());
    // Larger letters are stretched from the largest raster: 50 pixels at scale 6 would need 300,
    // so the raster scale stops at 4 and the axes enlarge by 1.5.
    const float rasterScale = std::min(RasterScale(scale, painter.FrameScale()), LargestRaster / em);
    // A patch's rows run downwards while the node's y runs up, hence the minus.
    const Affine axes{toFrame.xAxis / rasterScale, -toFrame.yAxis / rasterScale};
    const bool pixelOnPixel = (axes.xAxis - Vec2{1, 0}).Length() + (axes.yAxis - Vec2{0, 1}).Length() < 0.01f;
    Lettering& lettering = Renderer::Current().Letters();

    const auto paintLetter = [&](const TextLayout::Letter& letter, Vec2 pen, float grownBy, Color shade) {
        Lettering::Raster raster{em * rasterScale, grownBy * rasterScale};
        Affine placement = pixelOnPixel ? Affine{} : axes;
        placement.origin = toFrame.Apply(pen);
        if (pixelOnPixel) {
            // The position is rounded to a phase before the whole pixel is split off, so one that
            // rounds up to the next pixel gets phase 0 there and the phase stays below `Phases`.
            const float x = std::round(placement.origin.x * Lettering::Phases) / Lettering::Phases;
            placement.origin = {std::floor(x), std::round(placement.origin.y)};
            raster.phase = RoundToInt((x - placement.origin.x) * Lettering::Phases);
        }
        const Patch& patch = lettering.Pixels(letter.glyph.face, letter.code, raster);
        // The offset is in the patch's pixels, so it goes through the axes, and only after the
        // origin is set.
        placement.origin = placement.Apply(patch.offset);
        painter.DrawPatch(patch, placement, shade);
    };
    const auto forEachLetter = [&](const auto& paint) {
        const std::vector<TextLayout::Letter>& letters = text.layout.Letters();
        // Lines are broken and aligned for the whole text, so letters do not move as more of them
        // are shown. Spaces count too, though they are not painted.
        const int shown = visibleCharacters < 0 ? Count(letters) : visibleCharacters;
        // At 20 pixels the first baseline lies 12.5 + 7.3 = 19.8 below the top.
        float baseline = top - (LineHeight / 2 + MiddleAboveBaseline) * em;
        for (const TextLayout::Line& line : text.block.lines) {
            for (int i = line.begin; i < std::min(line.end, shown); ++i)
                if (!Characters::IsSpace(letters[i].code))
                    paint(letters[i], {leftOf(line.width) + (letters[i].x - letters[line.begin].x) * em, baseline});
            baseline -= LineHeight * em;
        }
    };

    // Every outline goes under every fill, so that none bites into the letter before it.
    const Color fade{1, 1, 1, color.a};
    if (rim > 0)
        forEachLetter([&](const auto& letter, Vec2 pen) { paintLetter(letter, pen, rim, outlineColor * fade); });
    // A letter with its own colour takes only the text's opacity, so it fades along with the rest.
    forEachLetter([&](const auto& letter, Vec2 pen) {
        paintLetter(letter, pen, 0, letter.color ? *letter.color * fade : color);
    });
}
