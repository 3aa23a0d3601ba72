/*
 * Copies the tables to a temporary folder, lets a test overwrite files there by their path within
 * the content folder, and deletes everything at the end.
 */
#pragma once

#include "platform/Locations.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

/// A temporary content folder that starts with a copy of the game's tables, for a test to damage.
class ContentCopy {
public:
    ContentCopy() {
        std::filesystem::create_directories(folder);
        std::filesystem::copy(Locations::Content() / "tables", folder / "tables",
                              std::filesystem::copy_options::recursive);
    }
    // A second owner would delete the folder while the first still uses it.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;
    ~ContentCopy() { std::filesystem::remove_all(root); }

    void Write(const std::string& name, std::string_view text) const {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    // The process id keeps test processes that run at once apart. Folder is built from root, so
    // root comes first.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lumpets-content-" + std::to_string(getpid()));
    const std::filesystem::path folder = root / "content";
};
