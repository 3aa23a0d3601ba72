/*
 * Plays music and effects through SdlAudio and judges them by the samples that reach a file, or by
 * what is logged when something cannot play. The fixture steers SDL's driver by environment
 * variables, which have to be set before an SdlAudio is made. Listen judges the stretch of the
 * file since its previous call and moves the shared position past it, so the calls of one test
 * build on each other. Tests of a failing device change the same variables themselves.
 */
#include "platform/SdlAudio.h"

#include "platform/Locations.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Listens to what SDL's `disk` driver writes in place of a loudspeaker.
class SdlAudioTest : public testing::Test {
protected:
    // A peak above this counts as heard; the samples are 16-bit, so full scale is 32767.
    static constexpr int Audible = 1000;

    SdlAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        // The driver then waits two milliseconds between buffers instead of the time they would
        // take to play.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }
    ~SdlAudioTest() override {
        unsetenv("SDL_AUDIODRIVER");
        // Removing a file that was never made is no error, so this also suits a test that uses
        // another driver.
        fs::remove(recording);
    }

    /// The loudest sample from the last call up to half a second of sound after the requests so far.
    int Listen(SdlAudio& audio) {
        constexpr uintmax_t HalfASecond = 88200;
        audio.Finish();
        // The position is counted in samples and the file in bytes, two to a sample. A file of
        // 200,000 bytes gives an end of (200,000 + 88,200) / 2 = 144,100 samples, so the loop
        // waits for 288,200 bytes.
        const uintmax_t end = (fs::file_size(recording) + HalfASecond) / 2;
        // A driver that stops writing must not hang the test. Samples that never arrive stay zero
        // in the vector and count as silence.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (fs::file_size(recording) < 2 * end && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));

        std::vector<int16_t> samples(end - heard);
        std::ifstream file(recording, std::ios::binary);
        // Seeks to the old position while storing the new one. The vector above is sized from the
        // old position, so it has to be made first.
        file.seekg(2 * std::exchange(heard, end));
        file.read(reinterpret_cast<char*>(samples.data()), 2 * samples.size());
        return std::ranges::max(samples);
    }

    /// Whether it is silent, once what was already on its way has passed.
    bool FallsSilent(SdlAudio& audio) {
        // This first stretch is thrown away, because it may still hold sound that was already
        // under way.
        Listen(audio);
        return Listen(audio) == 0;
    }

    const fs::path sounds = Locations::Baked() / "sound";
    const fs::path recording = fs::temp_directory_path() / ("lumpets-audio-" + std::to_string(getpid()));
    uintmax_t heard = 0;
};

TEST_F(SdlAudioTest, EverySoundIsHeardAndNoneIsHarsh) {
    const ExpectedErrors log;
    SdlAudio audio;
    for (const auto& source : fs::directory_iterator(Locations::Content() / "sound")) {
        const std::string key = source.path().stem();
        // The content folder holds the sources and the baked folder what is played: an .abc source
        // is played as a .mid of the same name.
        if (source.path().extension() == ".abc")
            audio.PlayMusic(sounds / (key + ".mid"));
        else
            audio.PlayEffect(sounds / (key + ".wav"));
        EXPECT_THAT(Listen(audio), testing::AllOf(testing::Gt(Audible), testing::Lt(20000))) << key;

        audio.StopMusic();
        // StopMusic leaves a sounding effect alone, so the suspension has to silence that.
        audio.SetSuspended(true);
        ASSERT_TRUE(FallsSilent(audio)) << key;
        audio.SetSuspended(false);
    }
    EXPECT_THAT(log.warnings, ElementsAre());
}

TEST_F(SdlAudioTest, MusicReturnsOnlyWhenNothingHoldsItBack) {
    SdlAudio audio;
    audio.SetMusicMuted(true);
    audio.PlayMusic(sounds / "bgm_fever.mid");
    EXPECT_EQ(Listen(audio), 0);

    // The pause is set before the mute is lifted, so the music is free at no moment between.
    // Unmuting and the end of the suspension might each restart it, and the pause has to outlast
    // both.
    audio.SetMusicPaused(true);
    audio.SetMusicMuted(false);
    audio.SetSuspended(true);
    audio.SetSuspended(false);
    EXPECT_TRUE(FallsSilent(audio));
    audio.SetMusicPaused(false);
    EXPECT_GT(Listen(audio), Audible);
}

TEST_F(SdlAudioTest, WhatIsMissingIsOneWarning) {
    const ExpectedErrors log;
    // Each player is a temporary that is gone before the next line changes the environment. Asking
    // for everything twice shows whether a warning is repeated.
    const auto playTwice = [&](SdlAudio&& audio) {
        for (int i = 0; i < 2; ++i) {
            audio.PlayMusic(sounds / "bgm.mid");
            audio.PlayEffect(sounds / "absent.wav");
        }
        audio.Finish();
    };
    playTwice(SdlAudio(fs::path()));
    playTwice(SdlAudio(SdlAudio::FindSoundFont(), "libno-such-mixer.so.0"));
    // A device that does not open leaves the mixer unloaded, so its absence goes unsaid.
    setenv("SDL_DISKAUDIOFILE", "/no-such-folder/recording", 1);
    playTwice(SdlAudio(SdlAudio::FindSoundFont(), "libno-such-mixer.so.0"));
    setenv("SDL_AUDIODRIVER", "none", 1);
    playTwice(SdlAudio());
    // Sixteen requests give five warnings: two from the first player, which lacks the music's
    // sound font and one effect, and one from each of the other three, which have no sound at all.
    EXPECT_THAT(log.warnings,
                ElementsAre(HasSubstr("without music"), HasSubstr("absent.wav"),
                            AllOf(HasSubstr("without sound"), HasSubstr("libno-such-mixer")),
                            AllOf(HasSubstr("without sound"), Not(HasSubstr("mixer"))), HasSubstr("without sound")));
}

TEST_F(SdlAudioTest, WhatTheSoundLibrarySaysIsLoggedOnce) {
    // With no device, SDL searches again every five seconds, and each search fails in the same lines.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::vector<std::string> notes;
    std::vector<std::string> errors;
    const Log::Sink sink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            errors.emplace_back(message);
        else if (level == Log::Level::Info && message.starts_with("sound library: "))
            notes.emplace_back(message);
    });
    SdlAudio audio;
    // Long enough for the search to come round twice after the first.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(11);
    while (std::chrono::steady_clock::now() < end) {
        audio.PlayEffect(sounds / "btn.wav");
        audio.Finish();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::vector<std::string> distinct = notes;
    std::ranges::sort(distinct);
    distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
    // Sorting brings equal lines together and unique drops the repeats, so the sizes agree only if
    // no line came twice. No lines at all pass as well.
    EXPECT_EQ(notes.size(), distinct.size());
    EXPECT_THAT(errors, ElementsAre());
}

} // namespace
