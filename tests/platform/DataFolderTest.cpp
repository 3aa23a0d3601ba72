/*
 * Exercises a folder of named byte files through its public calls, each test working inside a
 * TemporaryFolder of its own. One test follows a file from replacement to removal, one tries names
 * that point elsewhere, and one opens a folder that is already held or lies beneath a plain file.
 * Refusals come back as false or an empty result, except at construction, where they are thrown as
 * StartFailure.
 */
#include "platform/DataFolder.h"
#include "platform/StartFailure.h"
#include "platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(DataFolder, KeepsBytesAsTheyWereWritten) {
    const TemporaryFolder parent;
    DataFolder files(parent.Path() / "new/player");
    // The zero bytes would cut the content short wherever it was handled as a C string, and the
    // tail shows that the end arrives too.
    const std::string bytes = std::string(100'000, '\0') + "end";

    // Twice the length at first, so the shorter Write after it must leave nothing of the old tail.
    EXPECT_TRUE(files.Replace("cloud/save", bytes + bytes));
    EXPECT_TRUE(files.Write("cloud/save", bytes));
    EXPECT_TRUE(files.Append("cloud/save", "!"));
    EXPECT_EQ(files.Read("cloud/save"), bytes + "!");
    EXPECT_FALSE(files.Read("cloud"));
    EXPECT_FALSE(files.Write("cloud", "a folder is in the way"));

    EXPECT_TRUE(files.Remove("cloud/save"));
    EXPECT_FALSE(files.Exists("cloud/save"));
    EXPECT_FALSE(files.Read("cloud/save"));
}

TEST(DataFolder, NoNameLeavesTheFolder) {
    const TemporaryFolder parent;
    const std::filesystem::path outside = parent.Path() / "outside";
    std::ofstream(outside) << "private";
    DataFolder files(parent.Path() / "player");
    ASSERT_TRUE(files.Write("a/inside", ""));

    // One name climbs out directly, one climbs after entering a folder that exists, and one is
    // absolute, which a plain path join would take in place of the folder.
    for (const std::string& name : {std::string("../outside"), std::string("a/../../outside"), outside.string()}) {
        EXPECT_FALSE(files.Read(name)) << name;
        EXPECT_FALSE(files.Write(name, "")) << name;
        EXPECT_FALSE(files.Rename("a/inside", name)) << name;
        EXPECT_FALSE(files.Remove(name)) << name;
    }
    EXPECT_EQ(std::filesystem::file_size(outside), 7u);
}

TEST(DataFolder, RefusesAFolderInUseOrOneThatCannotBeWritten) {
    const TemporaryFolder folder;
    {
        const DataFolder first(folder.Path());
        EXPECT_THAT([&] { DataFolder second(folder.Path()); }, ThrowsMessage<StartFailure>(HasSubstr("Another copy")));
    }
    // The first holder went out of scope above, so the same folder must open again.
    EXPECT_NO_THROW(DataFolder{folder.Path()});

    std::ofstream(folder.Path() / "file") << "";
    EXPECT_THAT([&] { DataFolder below(folder.Path() / "file/player"); },
                ThrowsMessage<StartFailure>(HasSubstr("cannot be written")));
}

} // namespace
