#pragma once

// A session is one player's device with no window, no network and a clock that moves only with the frames. The game
// on it can be closed and launched again, and finds its data folder as it left it. Scripts, the gallery, the
// benchmarks and the tests of the running game all play through one.

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "platform/HeadlessMachine.h"
#include "platform/TemporaryFolder.h"

#include <functional>
#include <memory>

class Engine;

namespace Drive {

struct SessionOptions {
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    /// Empty for the game's own.
    std::filesystem::path content;
    uint64_t seed = 1;
    DateTime now{2027, 1, 4, 12};
    std::string language = "en";
    /// The window's size in pixels, and so that of pictures. A height of 0 gives the game's own shape at that width;
    /// another leaves margins beside the game's screen, as a player's window of that shape does.
    int width = 540;
    int height = 0;
    /// Also prints what is logged to standard error, from the reading of the settings on.
    bool echoesLog = false;
};

class Session {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    explicit Session(const SessionOptions& options = {});
    ~Session();

    bool IsRunning() const { return engine != nullptr; }
    /// Starts an engine with nothing in it.
    void StartEngine();
    /// Starts the game and runs no frame.
    void Boot();
    /// Starts the game and waits for its start-up to finish.
    void Launch();
    /// Closes the game as its window does: the pause step, then the end.
    void Quit();
    /// Ends the game with no warning, as a crash or a power cut does.
    void Kill();

    void Step(float seconds = FrameSeconds);
    void Wait(double seconds, float frameSeconds = FrameSeconds);
    /// Steps until `holds`, which is asked first. False when `seconds` ran out.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& holds, double seconds);
    /// Minimises the game for that long, and restores it.
    void Pause(double seconds);
    /// Draws the game into a PNG file.
    void Shot(const std::filesystem::path& file);

    /// From now on, logged errors that contain `text` are wanted.
    void ExpectError(std::string text) { expectedErrors.push_back({std::move(text)}); }
    /// Fails when an unwanted error was logged since the last call.
    void CheckErrors();
    /// Closes the game. Fails when that logs an error, or when a wanted one never came.
    void Finish();

    HeadlessMachine& Machine() { return machine; }
    uint64_t Seed() const { return seed; }

    /// Runs on each new engine, before anything is loaded into it.
    std::function<void()> onEngineStarted;
    /// Takes effect at the next launch.
    bool keepCheatWindow = false;
    /// Every warning logged so far.
    std::vector<std::string> warnings;

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void Receive(Log::Level level, std::string_view message);

    const bool echoesLog;
    std::vector<ExpectedError> expectedErrors;
    std::vector<std::string> errors;
    Log::Sink sink{[this](Log::Level level, std::string_view message) { Receive(level, message); }};

    uint64_t seed;
    /// Each launch rolls other dice, as a real one does.
    int launches = 0;
    TemporaryFolder temporaryFolder;
    HeadlessMachine machine;
    std::unique_ptr<Engine> engine;
};

} // namespace Drive
