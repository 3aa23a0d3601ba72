/*
 * Checks text from markup to glyphs. The layout tests use a Lettering without fonts, whose fixed
 * letter widths let line breaks be worked out by hand. The later tests run a Text component in an
 * engine with real fonts but no display, and look at fitting, layout requests and the choice of
 * face.
 */
#include "engine/draw/Text.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Lettering.h"
#include "engine/draw/TextLayout.h"
#include "engine/machine/Fonts.h"
#include "engine/machine/SteppedClock.h"
#include "engine/scene/Node.h"
#include "platform/SdlFonts.h"

#include <gtest/gtest.h>

namespace {

// At this width lines end only where the text has a line break.
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Without fonts, a Latin letter is 0.6 em wide and a Chinese or Korean one is 1.
std::u32string Wrapped(std::string_view text, float width) {
    Lettering lettering(nullptr, nullptr);
    const TextLayout layout(text, lettering);
    std::u32string lines;
    for (const TextLayout::Line& line : layout.Break(width).lines) {
        for (int i = line.begin; i < line.end; ++i)
            lines += layout.Letters()[i].code;
        // The bar closes each line, so empty lines show up in the result too.
        lines += '|';
    }
    return lines;
}

} // namespace

TEST(TextLayoutTest, BreaksLinesAsEachScriptDoes) {
    // At 3.1 em five Latin letters fit (3.0), which cuts "marshmallow" after "marsh". A line takes
    // at least one letter, however narrow it is. In Chinese, 物 moves down with ！, which may not
    // begin a line, 「 may not end one, and 100 is not split though its first digit would fit.
    const std::tuple<const char*, float, std::u32string> cases[] = {
        {"", 5, U"|"},
        {"one two three", 4.3f, U"one two|three|"},
        {"one\n\ntwo  ", Unlimited, U"one||two|"},
        {"pop-up shop", 3, U"pop-|up|shop|"},
        {"a marshmallow", 3.1f, U"a|marsh|mallo|w|"},
        {"ab", 0.1f, U"a|b|"},
        {"선물이 도착했어요", 6, U"선물이|도착했어요|"},
        {"收到三份礼物", 4, U"收到三份|礼物|"},
        {"收到礼物！好", 4, U"收到礼|物！好|"},
        {"收到了「礼物」", 4, U"收到了|「礼物」|"},
        {"收到了100份", 4, U"收到了|100份|"},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(Wrapped(text, width), lines) << text;
}

TEST(TextLayoutTest, TagsNestAndMayStayOpenAndAnythingElseIsText) {
    Lettering lettering(nullptr, nullptr);
    // Closing a tag returns to the colour around it, so "d" is red again. The surplus closing tag
    // is swallowed, and the last two hex digits are the alpha.
    const TextLayout layout("a<color=#FF0000>b<#00ff00>c</color>d</color></color>e<#0000FF00>f", lettering);
    std::vector<std::optional<Color>> colors;
    for (const TextLayout::Letter& letter : layout.Letters())
        colors.push_back(letter.color);
    const Color red{1, 0, 0};
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, red, Color{0, 1, 0}, red, {}, Color{0, 0, 1, 0}}));

    // Too few digits, a digit that is not hex and a missing bracket each leave the tag standing as
    // text.
    EXPECT_EQ(Wrapped("1<2 <#12> <#GG0000> <#FF0000", Unlimited), U"1<2 <#12> <#GG0000> <#FF0000|");
    // A stray byte and a cut-off three-byte sequence each become a single replacement character.
    EXPECT_EQ(Wrapped("a\xFF-\xE6\x94", Unlimited), U"a\uFFFD-\uFFFD|");
}

class TextTest : public testing::Test {
protected:
    SdlFonts fonts;
    SteppedClock clock{DateTime(2027, 1, 4, 12)};
    Engine engine{{.clock = &clock, .fonts = &fonts}};
    Ref<Node> node = engine.Scene().AddChild("text");
    Ref<Text> text = node->AddComponent<Text>();
};

TEST_F(TextTest, ShrinksToFitAndSaysWhenItCannot) {
    text->SetText("Bakery managers");
    // The natural size is the measure for the shares below: the limit lies between 0.6 and 0.7 of
    // the width, and between 0.4 and 0.6 of the height.
    const Vec2 natural = text->PreferredSize(Unlimited);
    for (const auto& [share, clipped] :
         {std::pair{Vec2{1, 1}, false}, {{0.7f, 1}, false}, {{0.6f, 1}, true}, {{1, 0.6f}, false}, {{1, 0.4f}, true}}) {
        node->SetSize(natural * share);
        EXPECT_EQ(text->IsClipped(), clipped) << share.x << ' ' << share.y;
    }
    text->SetText("");
    EXPECT_FALSE(text->IsClipped());
}

TEST_F(TextTest, AsksForALayoutOnlyWhenItSizesItsNode) {
    // Clears the request left from building the node, so that what follows shows the effect of
    // SetText alone.
    node->MarkLaidOut();
    text->SetText("1");
    EXPECT_FALSE(node->NeedsLayout());
    node->layout.width = Sizing::Auto;
    text->SetText("1");
    EXPECT_FALSE(node->NeedsLayout());
    // Setting the same text again asked for nothing, so it takes both an automatic size and a real
    // change.
    text->SetText("2");
    EXPECT_TRUE(node->NeedsLayout());
}

TEST_F(TextTest, EveryScriptFindsItsFace) {
    text->SetText("<#FF0000>A×선물 礼禮！\n");
    // The tag does not count, but the space and the line break do, and the line break is not
    // reported as a missing glyph.
    EXPECT_EQ(text->CharacterCount(), 9);
    EXPECT_FALSE(text->HasMissingGlyph());
    text->SetText("\U0001F9C1");
    EXPECT_TRUE(text->HasMissingGlyph());

    Lettering lettering(&fonts, nullptr);
    EXPECT_LT(lettering.Kerning('A', 'V'), 0);
    // Both Chinese faces have this character, so the chosen Han face decides, while Latin letters
    // keep their own.
    EXPECT_EQ(lettering.Find(U'山').face, Face::SimplifiedChinese);
    lettering.SetHanFace(Face::TraditionalChinese);
    EXPECT_EQ(lettering.Find(U'山').face, Face::TraditionalChinese);
    EXPECT_EQ(lettering.Find('A').face, Face::Latin);
}
