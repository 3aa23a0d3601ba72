/*
 * Picks the scenes, plays them in one Gallery so that marks and counts add up across them, and
 * turns the problem count into the exit status.
 */
#include "drive/Session.h"
#include "gallery/Gallery.h"

#include <CLI/CLI.hpp>

namespace {

// The set sorts the paths, so scenes play in the same order whatever order the directory is read
// in.
std::set<std::filesystem::path> FindScenes(const std::string& only) {
    std::set<std::filesystem::path> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(LUMPETS_SCENES))
        if (entry.path().extension() == ".play" && (only.empty() || entry.path().stem() == only))
            scenes.insert(entry.path());
    return scenes;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    Drive::SessionOptions options;
    std::string only;

    CLI::App app("Takes a picture of every screen of Lumpets, and fails on a text that is clipped or missing.");
    // Exactly one of the two must be given. The flag stores nothing: folder stays empty, and
    // Gallery then skips the pictures.
    CLI::App* const output = app.add_option_group("Output")->require_option(1);
    output->add_option("dir", folder, "Where the pictures go");
    output->add_flag("--no-pictures")->description("Only inspect the screens");
    app.add_option("--lang", options.language, "The language")->check(CLI::IsMember({"en", "ko", "zh", "tw"}));
    app.add_option("--only", only, "Play just this script of tools/gallery/scenes, named without .play");
    app.add_option("--width", options.width, "The width of pictures; 540 by default")->check(CLI::Range(108, 2160));
    app.add_option("--height", options.height, "The height of pictures; by default the game's own shape at that width")
        ->check(CLI::Range(192, 3840));
    CLI11_PARSE(app, argc, argv);

    const std::set<std::filesystem::path> scenes = FindScenes(only);
    // Without this, a mistyped name would play nothing, count 0 problems and exit with success.
    if (scenes.empty()) {
        fmt::print(stderr, "There is no scene \"{}\" in {}\n", only, LUMPETS_SCENES);
        return EXIT_FAILURE;
    }

    Gallery gallery(folder, options);
    for (const std::filesystem::path& scene : scenes)
        gallery.PlayScene(scene);
    // A single script can't be expected to show every screen.
    if (only.empty())
        gallery.ReportUnseenScreens();
    fmt::print("{} shots, {} problems\n", gallery.ShotCount(), gallery.ProblemCount());
    return gallery.ProblemCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
