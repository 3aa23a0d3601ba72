/*
 * Checks three helpers of the desktop platform: the language picked from a locale, settings merged
 * from two folders, and links handed to the system's opener. For the links, a script named
 * xdg-open stands in a folder that becomes the whole PATH, and it reports its argument count and
 * first argument through a named pipe.
 */
#include "platform/DesktopDevice.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/TemporaryFolder.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

namespace {

TEST(DesktopDevice, ReadsTheLanguageFromALocale) {
    // The result tw comes from zh with TW, HK or Hant, while a locale whose own language is tw
    // falls back to en. In a list with colons the first entry decides.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "ko"}, {"zh_CN.UTF-8", "zh"}, {"zh_TW", "tw"}, {"zh_HK.UTF-8", "tw"}, {"zh-Hant", "tw"},
        {"zh_CN:zh_TW", "zh"}, {"de_DE@euro", "de"},  {"tw_GH", "en"}, {"C.UTF-8", "en"},     {"POSIX", "en"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DesktopDevice::LanguageOfLocale(locale), language) << locale;
}

TEST(Settings, TheDataFolderOverridesTheDefaultsUnlessItsFileIsBadOrHuge) {
    const TemporaryFolder content;
    const TemporaryFolder data;
    std::ofstream(content.Path() / "settings.json") << R"({"kept": "a", "changed": "b"})";
    // An empty string is still a value, so it must hide the default instead of letting it through.
    std::ofstream(data.Path() / "settings.json") << R"({"changed": ""})";
    const Settings settings(content.Path(), data.Path());
    EXPECT_EQ(settings.Get("kept"), "a");
    EXPECT_EQ(settings.Get("changed"), "");

    // Well-formed JSON, so its size is the one reason to refuse it.
    const std::string huge = R"({"changed": ")" + std::string(100'000, 'x') + R"("})";
    for (const std::string& bad : {std::string("{"), std::string(R"({"changed": 3})"), huge}) {
        std::ofstream(data.Path() / "settings.json") << bad;
        const ExpectedErrors log;
        EXPECT_EQ(Settings(content.Path(), data.Path()).Get("changed"), "b") << bad.size();
        EXPECT_EQ(log.warnings.size(), 1u) << bad.size();
    }
}

TEST(Links, OnlyWebAndMailLinksReachTheOpenerAndNoShellReadsThem) {
    const TemporaryFolder folder;
    const std::filesystem::path opener = folder.Path() / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s %s' $# \"$1\" > \"$0.heard\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string pipe = opener.string() + ".heard";
    // A pipe makes the two sides meet: the script blocks on opening it until the test reads, and
    // the read ends once the script closes it. A plain file could be read before it was written.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // Copied into a string, because setenv may invalidate what getenv points to.
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    for (const char* const link : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a\nb"})
        EXPECT_FALSE(Links::Open(link)) << link;
    const std::string link = "mailto:a@b.example?body=$(id) `id`; 'x";
    const bool opened = Links::Open(link);
    // Restored before the assertion, which would otherwise leave the test with the changed PATH.
    setenv("PATH", path.c_str(), 1);

    ASSERT_TRUE(opened);
    std::string heard;
    std::getline(std::ifstream(pipe), heard);
    // The 1 is the argument count: spaces, quotes and substitutions arrived as one unexpanded
    // argument.
    EXPECT_EQ(heard, "1 " + link);
}

} // namespace
