/*
 * Turns the command line into a running game: the options choose where data is kept and which time
 * server is stored in the settings, then a desktop machine is built, an engine on top of it, and
 * the game is started and run. A failed start leaves `Play` as an exception, which `main` reports
 * and turns into the exit code.
 */
#include "engine/Engine.h"
#include "game/core/Game.h"
#include "platform/DesktopMachine.h"
#include "platform/Locations.h"
#include "platform/SdlWindow.h"
#include "platform/Settings.h"
#include "platform/StartFailure.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

namespace {

struct Options {
    std::filesystem::path dataFolder;
    std::optional<std::string> timeUrl;
};

std::string CheckTimeUrl(const std::string& url) {
    const bool usable = url.empty() || url.starts_with("http://") || url.starts_with("https://");
    return usable ? "" : "must be an http or https address, or empty";
}

void Play(const Options& options) {
    // Declared before the engine and therefore destroyed after it, so the engine's teardown still
    // finds the machine in place.
    DesktopMachine machine(options.dataFolder.empty() ? Locations::Data() : options.dataFolder);
    // Leaving the option out keeps the stored setting, while an empty address is written over it.
    if (options.timeUrl)
        machine.device.settings.Set(Settings::TimeUrl, *options.timeUrl);

    Engine engine(machine.Parts(std::random_device()()));
    StartGame({});
    machine.Run(engine, [] { return GameStartFailure().has_value(); }, IsGameStarting);
    if (const auto failure = GameStartFailure())
        throw StartFailure(*failure);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Lumpets: little creatures, big business.");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept; by default ~/.local/share/lumpets");
    app.add_option("--time-url", options.timeUrl, "The server to ask for the time; empty for this computer's clock")
        ->check(CheckTimeUrl);
    CLI11_PARSE(app, argc, argv);

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        const std::string message = fmt::format("Lumpets cannot start. {}", fault.what());
        fmt::print(stderr, "{}\n", message);
        SdlWindow::TellIfUnseen(message);
        return EXIT_FAILURE;
    }
}
