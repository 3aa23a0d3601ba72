/*
 * Runs one game engine at a time on a simulated machine that outlives it, so a later launch meets
 * the same device and data. Time passes only when a frame is stepped or a pause is played, and the
 * clock moves ahead of the engine. Logged errors do not interrupt the code that logs them: they
 * are stored as they arrive, and the waits, launch and finish turn them into a failure at their
 * next check.
 */
#include "drive/Session.h"

#include "drive/Failure.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "game/core/Game.h"
#include "platform/Locations.h"
#include "platform/SdlDisplay.h"

namespace Drive {

namespace {

constexpr double LaunchSeconds = 20;

} // namespace

// Members are built in the order the class declares them. The temporary folder stands before the
// machine there, so its path exists when the machine asks for it.
Session::Session(const SessionOptions& options)
    : echoesLog(options.echoesLog),
      seed(options.seed),
      machine(options.dataFolder.empty() ? temporaryFolder.Path() : options.dataFolder,
              options.content.empty() ? Locations::Content() : options.content, options.now, options.width,
              options.height) {
    machine.device.language = options.language;
}

// Defined here because the header only forward-declares Engine, and deleting it needs the full
// type. The engine is declared last and so is destroyed first, before the machine and the folder.
Session::~Session() = default;

void Session::StartEngine() {
    Quit();
    machine.device.exited = false;
    // With seed 1 the first engine gets 1, the next 2, so a whole run of launches can be repeated.
    engine = std::make_unique<Engine>(machine.Parts(seed + launches++));
    if (onEngineStarted)
        onEngineStarted();
}

void Session::Boot() {
    StartEngine();
    StartGame({.keepCheatWindow = keepCheatWindow});
}

void Session::Launch() {
    Boot();
    // Errors end the wait as well, before WaitUntil can throw them, so that a start failure is
    // reported ahead of them.
    const auto isOver = [this] { return IsGameReady() || GameStartFailure() || !errors.empty(); };
    const bool finished = WaitUntil(isOver, LaunchSeconds);
    if (const auto failure = GameStartFailure())
        Fail("the game did not start: {}", *failure);
    CheckErrors();
    if (!finished)
        Fail("the game did not finish starting within {} s", LaunchSeconds);
}

void Session::Quit() {
    if (engine)
        engine->SetPaused(true);
    Kill();
}

void Session::Kill() {
    engine.reset();
}

void Session::Step(float seconds) {
    if (!engine)
        Fail("the game is not running");
    machine.clock.Advance(seconds);
    engine->Step(seconds);
}

void Session::Wait(double seconds, float frameSeconds) {
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames) {
        Step(frameSeconds);
        CheckErrors();
    }
}

bool Session::WaitUntil(const std::function<bool()>& holds, double seconds) {
    // For 0.15 s this is 9 frames and up to 10 questions; for 0 s it asks once and steps nothing.
    for (int frames = RoundToInt(seconds / FrameSeconds); !holds(); --frames) {
        CheckErrors();
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Session::Pause(double seconds) {
    Engine::Current().SetPaused(true);
    machine.clock.Advance(seconds);
    Engine::Current().SetPaused(false);
}

void Session::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Engine::Current().Draw();
    if (!machine.display.Opened().SavePng(file))
        Fail("{} cannot be written", file.string());
}

void Session::Receive(Log::Level level, std::string_view message) {
    if (echoesLog && level != Log::Level::Error)
        fmt::print(stderr, "{}: {}\n", level == Log::Level::Info ? "info" : "warning", message);
    if (level == Log::Level::Warning)
        warnings.emplace_back(message);
    if (level != Log::Level::Error)
        return;

    bool wanted = false;
    // No early exit: one message may satisfy several expectations.
    for (ExpectedError& expected : expectedErrors)
        if (message.find(expected.text) != std::string_view::npos)
            wanted = expected.seen = true;
    if (!wanted)
        errors.emplace_back(message);
}

void Session::CheckErrors() {
    if (errors.empty())
        return;
    std::string message;
    // The list is emptied before the throw, so the same errors are not reported twice.
    for (const std::string& error : std::exchange(errors, {}))
        message += (message.empty() ? "logged error: " : "\nlogged error: ") + error;
    throw Failure(message);
}

// Quitting comes first because closing may itself log errors, wanted or not.
void Session::Finish() {
    Quit();
    CheckErrors();
    for (const ExpectedError& expected : std::exchange(expectedErrors, {}))
        if (!expected.seen)
            Fail("no error with \"{}\" was logged", expected.text);
}

} // namespace Drive
