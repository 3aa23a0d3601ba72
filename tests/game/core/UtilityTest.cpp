/*
 * Checks the helpers that turn amounts and times into text and world points into canvas points.
 * The text cases sit at the edges where a suffix or a unit changes, and the point case uses a
 * moved camera and a scaled panel so that leaving out either one shows.
 */
#include "game/core/Utility.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "support/EngineTest.h"

using namespace Kestovan::Utility;

namespace {

using UtilityTest = EngineTest;

TEST_F(UtilityTest, AmountsAreCutToOneDecimalAndALetterSuffix) {
    // Digits are cut, not rounded: 999999 stays `999.9a`, and `b` begins at exactly one million.
    // The sign is kept.
    const std::pair<int, const char*> amounts[] = {{0, "0"},         {999, "999"},       {1999, "1.9a"},
                                                   {12345, "12.3a"}, {999999, "999.9a"}, {1000000, "1.0b"},
                                                   {-999, "-999"},   {-12345, "-12.3a"}};
    for (const auto& [amount, text] : amounts)
        EXPECT_EQ(CalculateMoneyToString(amount), text);

    // A suffix covers three powers of ten. `a` to `z` reach 10^80, `aa` starts at 10^81, and 26
    // suffixes later comes `ba` at 10^159. Capitals follow in the second set of pairs and beyond,
    // and from 10^6165 the text is scientific.
    const std::pair<unsigned, const char*> powers[] = {
        {80, "100.0z"},  {81, "1.0aa"},     {84, "1.0ab"},   {159, "1.0ba"},    {2108, "100.0zz"},
        {2109, "1.0Aa"}, {4136, "100.0Zz"}, {4137, "1.0AA"}, {6164, "100.0ZZ"}, {6165, "1.0e6165"}};
    for (const auto& [exponent, text] : powers)
        EXPECT_EQ(CalculateMoneyToString(BigInt::Pow(10, exponent)), text);
}

TEST_F(UtilityTest, TimesChangeUnitsAtTheHourAndTheDay) {
    // 93784 s is 86400 + 7200 + 180 + 4, or 1d 2h 3m 4s. The short form keeps the two largest
    // units, zeros included.
    const std::tuple<int, const char*, const char*> times[] = {{3599, "59m 59s", "59m 59s"},
                                                               {3600, "1h 0m", "1h 0m 0s"},
                                                               {86399, "23h 59m", "23h 59m 59s"},
                                                               {86400, "1d 0h", "1d 0h 0m 0s"},
                                                               {93784, "1d 2h", "1d 2h 3m 4s"}};
    for (const auto& [seconds, brief, full] : times) {
        EXPECT_EQ(GetTimeStringFormattingShort(seconds), brief);
        EXPECT_EQ(GetTimeStringFormattingLong(seconds), full);
    }
    EXPECT_EQ(GetTimeStringFormattingBoost(75), "15s");
    // The hours left after whole days, so 26 hours give 2.
    EXPECT_EQ(GetTimeHour(93784), "2h");
}

TEST_F(UtilityTest, AWorldPointIsFoundOnTheCanvasAndUnderAScaledWidget) {
    const Ref<Camera> camera = AddNode()->AddComponent<Camera>();
    camera->SetPosition({3, 4});
    const Ref<Canvas> canvas = AddNode()->AddComponent<Canvas>();
    const Ref<Node> panel = canvas->GetNode().AddChild("panel");
    panel->SetPosition(ScreenSize / 2);
    panel->SetScale(2);

    // The camera's size is half the height of its view, so this is the middle of the upper edge.
    const Vec2 topOfView{3, 4 + camera->size};
    EXPECT_EQ(worldToUISpace(canvas, topOfView), (Vec2{540, 1920}));
    // The panel sits at the screen's centre, 960 below the upper edge, and its scale of 2 halves
    // that to 480.
    EXPECT_EQ(worldToLocalUISpace(panel, topOfView), (Vec2{0, 480}));
}

} // namespace
