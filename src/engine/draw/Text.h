#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Fields.h"

#include <string>

/// Text in its node's rectangle, with `<color=#RRGGBB>…</color>` or `<#RRGGBB>` runs, which may be left open.
class Text : public Graphic {
public:
    static constexpr bool SizesToContent = true;

    enum class Align { Left, Center, Right };
    friend ENUM_NAMES(Align, Left, Center, Right)
    enum class VerticalAlign { Top, Middle, Bottom };
    friend ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)
    /// Which forms the characters shared by Chinese and Korean take.
    enum class Script { Latin, Korean, SimplifiedChinese, TraditionalChinese };

    Text();
    ~Text() override;

    /// Applies to every text of the running engine.
    static void SetScript(Script script);

    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The width of the outline, in pixels.
    float outline = 0;
    Color outlineColor;
    /// How many characters are shown, for a typewriter; negative shows all. The layout is that of the whole text.
    int visibleCharacters = -1;

    const std::string& GetText() const { return literal; }
    /// Costs nothing when the text is the same.
    void SetText(std::string value);
    void SetFontSize(float pixels);
    /// Tags are not counted.
    int CharacterCount() const;
    /// It does not fit its rectangle even at `minFontSize`.
    bool IsClipped() const;
    bool HasMissingGlyph() const;
    /// The size of its letters on the screen, in pixels, once fitted to its rectangle and seen through the camera.
    float ScreenFontSize() const;

    void Paint(Painter& painter) const override;
    Vec2 PreferredSize(float width) const override;

private:
    struct Cache;

    Cache& Measured() const;
    /// Measured, and then wrapped and shrunk to the node's rectangle.
    const Cache& Fitted() const;
    /// The scale to make glyphs at, given the one they are drawn at.
    float RasterScale(float scale, float frameScale) const;

    mutable std::unique_ptr<Cache> cache;
    mutable long paintedInFrame = 0;
    mutable float paintedScale = 0;

    std::string literal;
    FontSize fontSize{36};
    /// The text shrinks as far as this to fit its rectangle.
    FontSize minFontSize{24};
    bool wrap = false;
    TEMPLATE_FIELDS(literal, fontSize, minFontSize, wrap, align, verticalAlign, outline, outlineColor)
};
