/*
 * Checks placeholder filling, number formatting and the small text helpers.
 */
#include "engine/base/Format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(Format, FillsNumberedPlaceholdersAndLeavesOtherBraces) {
    EXPECT_EQ(Format("{1} of {0}, {1}", 1.5f, "two", "unused"), "two of 1.5, two");
    // Only {0} has an argument. The doubled braces are no escape: the inner placeholder is still
    // filled.
    EXPECT_EQ(Format("{quest_value} {1} {} {-1} {{0}} {", 2.0), "{quest_value} {1} {} {-1} {2} {");
    // Inserted text is not scanned again, so the argument {1} survives.
    EXPECT_EQ(Format("{0}{1}", "{1}", 0.1f), "{1}0.1");
}

TEST(Format, FiguresReadAsAPlayerWouldWriteThem) {
    EXPECT_EQ(FormatPercent(0.35f), "35%");
    EXPECT_EQ(FormatPercent(0.125, 1), "12.5%");
    // Halves round away from zero, and a result of zero loses its minus sign.
    EXPECT_EQ(FormatPercent(0.125f), "13%");
    EXPECT_EQ(FormatFixed(-2.5, 0), "-3");
    EXPECT_EQ(FormatFixed(0.25, 1), "0.3");
    EXPECT_EQ(FormatFixed(-0.001, 1), "0.0");
    EXPECT_EQ(FormatTrimmed(10.001, 2), "10");
    EXPECT_EQ(FormatTrimmed(100, 0), "100");
    EXPECT_EQ(FormatTrimmed(-2.5, 3), "-2.5");
}

TEST(Format, TextHelpersKeepEmptyPiecesAndDoNotRescan) {
    EXPECT_THAT(Split(";a;", ';'), testing::ElementsAre("", "a", ""));
    EXPECT_TRUE(Split("", ';').empty());
    EXPECT_EQ(Join({"", "a", ""}, ";"), ";a;");
    EXPECT_EQ(ReplaceAll("aa", "a", "aa"), "aaaa");
}
