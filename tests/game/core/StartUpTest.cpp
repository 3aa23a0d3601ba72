/*
 * Follows the start of the game from boot to the first screen: where the clock's date comes from,
 * which version and language apply, and what halts the start. Device settings, the network and
 * files are prepared on the session's machine before `Boot`, because the start reads them. The
 * outcome is then polled through `IsGameReady`, `IsGameStarting`, `IsFirstScreenUp` or
 * `GameStartFailure`. Tests that need several independent devices or contents build their own
 * sessions and finish each one.
 */
#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/assets/LoadQueue.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/core/Version.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/userdata/UserDataSystem.h"
#include "platform/CurlHttpClient.h"
#include "platform/Locations.h"
#include "support/ContentCopy.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

class StartUpTest : public GameTest {
protected:
    /// The stepped clock would run through the game's patience before a real server could answer.
    void LaunchAsking(const LoopbackServer& server, std::chrono::milliseconds eachFrame) {
        // The client and the address have to be in place before `Boot`, as the start is what asks
        // for the time.
        session.Machine().network = &network;
        session.Machine().device.settings.Set("time_url", server.Url());
        session.Boot();
        ASSERT_TRUE(session.WaitUntil(
            [&] {
                // Sleeps in real time at each poll, while the 2.3 s limit below is counted on the
                // stepped clock. That lets a real answer arrive within few game frames.
                std::this_thread::sleep_for(eachFrame);
                return IsGameReady();
            },
            2.3));
    }
    // Cut to the day, so the seconds that pass during the start don't disturb the comparison.
    static std::string Today() { return TimeSystem::GetCurTime().Date().ToString(); }

    CurlHttpClient network;
};

// The day on the device's own clock, which the game falls back on when it gets no usable date from
// the network.
constexpr std::string_view DeviceDay = "2027-01-04 00:00:00";

TEST_F(StartUpTest, WithNoNetworkTheCurtainLeadsToASceneWithItsMusic) {
    Play(R"(setting time_url https://unreachable.example/
            boot
            until Loading/FullScreen
            gone Loading/FullScreen
            expect music == "bgm_island"
            expect warned "no time from the network")");
    EXPECT_EQ(Today(), DeviceDay);
}

TEST_F(StartUpTest, OnlyAWellFormedAndPlausibleDateHeaderSetsTheClock) {
    struct Case {
        std::string_view header;
        std::string_view day;
        std::string_view warning;
    };
    // Gives the raw header line, the day the game should then have, and a piece of the expected
    // warning. A refused header leaves the device's day and has to be reported; an accepted one
    // warns of nothing.
    const Case cases[] = {
        {"Date: Tue, 15 Nov 2033 08:12:31 GMT\r\n", "2033-11-15 00:00:00", ""},
        {"Date: some time soon\r\n", DeviceDay, "no time from the network"},
        {"", DeviceDay, "no time from the network"},
        // Before the game was made, and centuries after.
        {"Date: Wed, 21 Oct 2015 07:28:00 GMT\r\n", DeviceDay, "cannot be right"},
        {"Date: Mon, 01 Jan 0001 00:00:00 GMT\r\n", DeviceDay, "cannot be right"},
        {"Date: Fri, 31 Dec 9999 23:59:59 GMT\r\n", DeviceDay, "cannot be right"},
    };
    for (const auto& [header, day, warning] : cases) {
        const LoopbackServer server(fmt::format("HTTP/1.1 200 OK\r\n{}Content-Length: 0\r\n\r\n", header));
        // The session is kept from case to case, so a warning from an earlier header would
        // otherwise count for this one.
        session.warnings.clear();
        LaunchAsking(server, std::chrono::milliseconds(15));
        EXPECT_EQ(Today(), day) << header;
        const auto warned = [&](std::string_view text) {
            return std::ranges::any_of(session.warnings,
                                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        // The word `network` stands for a warning of either kind: it must appear when one is
        // expected and be absent when the header was accepted. The exact wording is checked after
        // that.
        EXPECT_EQ(warned("network"), !warning.empty()) << header;
        if (!warning.empty())
            EXPECT_TRUE(warned(warning)) << header;
    }
}

TEST_F(StartUpTest, TheClockCountsFromTheStartOfTheGameAndNotFromTheAnswer) {
    const LoopbackServer server("HTTP/1.1 200 OK\r\nDate: Thu, 21 Oct 2027 07:28:00 GMT\r\nContent-Length: 0\r\n\r\n");
    LaunchAsking(server, std::chrono::milliseconds(15));
    // The answer took some frames to come, and they are not taken off.
    const TimeSpan sinceTheHeader = TimeSystem::GetCurTime() - DateTime(2027, 10, 21, 7, 28);
    // The clock is the header's date plus the real time since the game started, to within 2 ms.
    // Counting from the arrival of the answer would leave it behind by the frames spent waiting.
    EXPECT_NEAR(sinceTheHeader.TotalSeconds(), Time::Real(), 0.002);
}

TEST_F(StartUpTest, AServerThatNeverAnswersDoesNotHoldTheStart) {
    const LoopbackServer server("");
    // With no sleep between frames, the game has to give up on the server and be ready within 2.3
    // s of its own time.
    LaunchAsking(server, {});
    EXPECT_EQ(Today(), DeviceDay);
}

TEST_F(StartUpTest, TheFirstScreenStandsOnceItsSceneIsBuiltAndNothingIsLoading) {
    // A new player's is the prologue over the island; one who left the first stage comes back to it.
    for (const std::string_view before : {"", "stage 1\n quit"}) {
        Play(before);
        session.Boot();
        int frame = 0;
        // Stays at -1 until the first frame on which the game is ready, so the check below also
        // fails if that never happened before the screen came up.
        int readyAt = -1;
        bool startingAllAlong = true;
        // Gives up after 600 frames of 1/60 s, ten seconds of game time, so a start that hangs
        // fails instead of looping for ever.
        for (; frame < 600 && !IsFirstScreenUp(); ++frame) {
            // One frame without the starting state turns this false for good; a gap halfway
            // through the start would not be seen by looking at the end only.
            startingAllAlong = startingAllAlong && IsGameStarting();
            if (readyAt < 0 && IsGameReady())
                readyAt = frame;
            session.Step(1 / 60.f);
        }
        ASSERT_TRUE(IsFirstScreenUp()) << before;
        EXPECT_TRUE(startingAllAlong) << before;
        EXPECT_FALSE(IsGameStarting()) << before;
        // Ready has to come strictly before the first screen: the two are separate moments, and
        // callers that wait for one can't rely on the other.
        EXPECT_TRUE(readyAt >= 0 && readyAt < frame) << before;
        EXPECT_TRUE(Engine::Current().Loads().IsEmpty()) << before;
        if (before.empty())
            EXPECT_TRUE(Find("PageStageStartNew")) << before;
        else
            EXPECT_TRUE(GameRoot::Instance().InGameSystem->GetInGame<InGameTycoon>()->IsReady()) << before;
        // Ends this run so that the next pass can boot the same session with other progress.
        session.Quit();
    }
}

TEST_F(StartUpTest, AForcedUpdateStopsAtItsMessageInTheDevicesLanguage) {
    session.Machine().device.language = "tw";
    // The required version is far above any build, so the start halts. Neither confirming, which
    // opens the link, nor the back key may remove the message, and there is no close button to get
    // past it.
    Play(R"(write-file remote-config.json "{\"force_update_version\": 1000000}"
            boot
            tap PopupMessage/YesBtn
            expect link == "https://lumpets.example/download"
            back
            wait 2
            expect language == "tw"
            expect text PopupMessage/textMessage == tr str_context_update
            expect hidden PopupMessage/closeBtn)");
    EXPECT_FALSE(IsGameReady());
    // The window may wait for the display's beat again.
    EXPECT_FALSE(IsGameStarting());
    session.Quit();
    // Quitting at the message must not write a save, as no player data was loaded or made.
    EXPECT_FALSE(session.Machine().files.Exists("Master.dat"));
}

TEST_F(StartUpTest, OnlyAVersionBelowTheRequiredOneStops) {
    // The last dotted part of the version is the build number that is compared. It has to be
    // numeric, since the parsed value is used without a test.
    const int build = *ParseInt(Split(GameVersion(), '.').back());
    for (const int required : {build, build + 1}) {
        // Quits first because the previous pass may have left a game running, and writes the
        // configuration before the boot that reads it. The doubled braces are literal ones for
        // `fmt`.
        Play(fmt::format(R"(quit
                            write-file remote-config.json "{{\"force_update_version\": {}}}"
                            boot
                            wait 3)",
                         required));
        // The requirement is a minimum: a build equal to it starts, and one lower than it by one
        // does not.
        EXPECT_EQ(IsGameReady(), required == build) << required;
    }
}

TEST(NewPlayerTest, SpeaksTheDevicesLanguageWhenTheGameHasIt) {
    // Codes are matched exactly, so `KO` is not Korean. A language the game lacks, such as `ja`,
    // gives English.
    const std::pair<std::string_view, Config::Language> cases[] = {
        {"ko", Config::Language::ko}, {"zh", Config::Language::zh}, {"tw", Config::Language::tw},
        {"ja", Config::Language::en}, {"KO", Config::Language::en}, {"", Config::Language::en},
    };
    for (const auto& [code, language] : cases) {
        // A fresh session for each code, because a save from the previous one would bring its
        // language along.
        Drive::Session session({.language = std::string(code)});
        session.Launch();
        EXPECT_EQ(UserData().Language, language) << code;
        session.Finish();
    }
}

TEST_F(StartUpTest, AReturningPlayerKeepsTheLanguageChosenBefore) {
    session.Machine().device.language = "zh";
    Launch();
    // The device now disagrees with the save, and the save wins.
    session.Machine().device.language = "ko";
    Play("relaunch\n expect language == \"zh\"");
}

TEST(SecondGameTest, TheSameSeedAndInputGiveTheSameRunInOneProcess) {
    const auto play = [](uint64_t seed) {
        Drive::Session session({.seed = seed});
        Drive::Script(session).Play("stage 5\n automate\n wait 20\n reward-pack 100002 10\n wait 2");
        // Read before `Finish`, while the game still exists. The extra draw compares the state of
        // the random generator too, which could differ even where the saves agree.
        const std::pair outcome{UserData().GetSaveBytes(), Dice().Exclusive(0, 1'000'000)};
        session.Finish();
        return outcome;
    };
    const auto first = play(7);
    // A different seed runs between the two equal ones, so state left behind in the process would
    // show up as a difference in the last run.
    EXPECT_FALSE(play(8) == first);
    EXPECT_TRUE(play(7) == first);
}

TEST(BadContentTest, StopsTheStartByNameBeforeTheSaveIsTouched) {
    std::ifstream file(Locations::Content() / "tables/Define.csv");
    std::string defines(std::istreambuf_iterator<char>(file), {});
    // Cuts the key and its one-character value out of the real table, so that everything else in
    // it remains valid. The key has to be present, or `erase` throws.
    defines.erase(defines.find("force_update_version,"), std::string_view("force_update_version,0").size());
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"tables/LocalPush.csv", nullptr, "LocalPush.csv: the table is missing"},
        {"tables/LocalPush.csv", "idx,title\n1,a\n", "LocalPush.csv:1: column \"desc\" is missing"},
        {"tables/LocalPush.csv", "idx,title,desc\nseven,a,b\n", "LocalPush.csv:2: column \"idx\": \"seven\""},
        {"tables/Define.csv", defines.c_str(), "Define.csv: the row \"force_update_version\" is missing"},
        {"templates/GameRoot.xml", "<Node>\n<Nod/></Node>", "GameRoot.xml:2"},
        {"templates/Main.xml", nullptr, "Main"},
    };
    for (const auto& [file, text, culprit] : cases) {
        SCOPED_TRACE(culprit);
        const ContentCopy content;
        // Templates are copied because a case may overwrite or delete one; through a link that
        // would change the real content. Art and sound are not changed by any case, so links do
        // for them.
        std::filesystem::copy(Locations::Content() / "templates", content.folder / "templates",
                              std::filesystem::copy_options::recursive);
        for (const char* part : {"art", "sound"})
            std::filesystem::create_directory_symlink(Locations::Content() / part, content.folder / part);
        if (text)
            content.Write(file, text);
        else
            std::filesystem::remove(content.folder / file);

        Drive::Session session({.content = content.folder});
        // A load would set this aside as damaged, and a save would replace it.
        ASSERT_TRUE(session.Machine().files.Write("Master.dat", "untouched"));
        session.Boot();
        session.Wait(1);
        // Without a failure the text is empty and the culprit isn't found, so a start that wrongly
        // succeeds fails here as well.
        EXPECT_NE(GameStartFailure().value_or("").find(culprit), std::string::npos);
        EXPECT_FALSE(IsGameReady());
        session.Finish();
        // Read after `Finish`, so that a save made on the way out would be noticed too.
        EXPECT_EQ(session.Machine().files.Read("Master.dat"), "untouched");
    }
}

} // namespace
