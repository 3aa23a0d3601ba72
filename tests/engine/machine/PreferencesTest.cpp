/*
 * Checks that stored preferences can be read back by a second Preferences object on the same
 * in-memory files, also after a power cut or a failed write.
 */
#include "engine/machine/Preferences.h"

#include "support/ExpectedErrors.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(PreferencesTest, ValuesOfAnyShapeSurviveAPowerCut) {
    // Holds an equals sign, a line break and text that looks like an escape, each of which could
    // be mistaken for file structure.
    const std::string awkward = "a=b\n%0A%";
    MemoryFileSystem files;
    Preferences before(&files);
    before.SetString(awkward, awkward);
    before.SetString("empty", "");
    before.SetInt("count", -3);
    before.SetInt("gone", 1);
    before.DeleteKey("gone");
    files.CutPower();

    const Preferences after(&files);
    EXPECT_EQ(after.GetString(awkward), awkward);
    EXPECT_EQ(after.GetString("empty", "fallback"), "");
    EXPECT_EQ(after.GetInt("count"), -3);
    // Text that is not a number gives the fallback.
    EXPECT_EQ(after.GetInt(awkward, 7), 7);
    EXPECT_FALSE(after.HasKey("gone"));
}

TEST(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    ExpectedErrors log;
    MemoryFileSystem files;
    Preferences preferences(&files);
    preferences.SetInt("count", 1);
    files.Fail(0, 1);
    preferences.SetInt("count", 2);
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(Preferences(&files).GetInt("count"), 1);

    // The same value must be written again, because the failed attempt left 1 in the file.
    preferences.SetInt("count", 2);
    EXPECT_EQ(Preferences(&files).GetInt("count"), 2);
}

} // namespace
