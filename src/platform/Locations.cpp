/*
 * Works out folders from the running program's own path and the user's environment, without
 * creating them or checking that they exist.
 */
#include "platform/Locations.h"

#include "platform/StartFailure.h"

#include <cstdlib>

namespace Locations {

std::filesystem::path BuildFolder() {
    // Drops the program's name and the folder it lies in, so "/work/build/bin/game" gives
    // "/work/build". The working directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path Content() {
    return BuildFolder() / "content";
}

std::filesystem::path Baked() {
    return BuildFolder() / "baked";
}

std::filesystem::path Data() {
    // A relative XDG folder is to be ignored.
    if (const char* const shared = std::getenv("XDG_DATA_HOME"); shared && *shared == '/')
        return std::filesystem::path(shared) / "lumpets";
    if (const char* const home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/lumpets";
    throw StartFailure("There is no home folder to keep progress in. Name a folder with --data-dir.");
}

} // namespace Locations
