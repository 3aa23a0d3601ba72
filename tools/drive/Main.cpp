/*
 * Reads the command line, sets up one session, plays one script on it and turns the outcome into
 * an exit code. Options must be complete before the session is built from them, and every standard
 * exception from then on ends as a message on stderr and a failing code.
 */
#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "engine/base/DateTime.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
    Drive::SessionOptions options;
    std::string now;
    std::string scriptName;
    bool keepCheatWindow = false;

    CLI::App app("Plays Lumpets from a script, with no window and a stepped clock.");
    app.add_option("script", scriptName, "A .play file, or - for standard input")->required();
    app.add_option("--data-dir", options.dataFolder, "The data folder; a temporary one by default");
    app.add_option("--content", options.content, "Another content folder, to try out changed tables");
    app.add_option("--seed", options.seed, "The seed of the game's dice");
    app.add_option("--now", now, "The universal time at the start, as 2027-01-04T12:00:00");
    app.add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"en", "ko", "zh", "tw"}));
    app.add_option("--width", options.width, "The width of pictures; 540 by default")->check(CLI::Range(108, 2160));
    app.add_option("--height", options.height, "The height of pictures; by default the game's own shape at that width")
        ->check(CLI::Range(192, 3840));
    app.add_flag("--cheats", keepCheatWindow, "Keep the cheat window");
    // The commands have registered themselves during static initialisation, so the manual is
    // filled by now.
    app.footer(Drive::Command::Manual());
    // This macro returns from main by itself, for `--help` as well as for a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!now.empty()) {
            // A closing Z is accepted and dropped, so 2027-01-04T12:00:00Z reads like the same
            // time without it.
            const auto parsed = DateTime::Parse(now.ends_with('Z') ? now.substr(0, now.size() - 1) : now);
            if (!parsed)
                Drive::Fail("--now: \"{}\" is not a date", now);
            options.now = *parsed;
        }
        options.echoesLog = true;
        Drive::Session session(options);
        session.keepCheatWindow = keepCheatWindow;
        Drive::Script script(session);
        // Standard input is read to its end before the first line is played.
        if (scriptName == "-")
            script.Play(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
        else
            script.PlayFile(scriptName);
        // Reached only when the whole script has played; a failing line jumps past it to the
        // handler.
        session.Finish();
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        // Pushes out what was printed so far, so that it comes before the error message.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}
