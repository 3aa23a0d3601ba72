/*
 * Makes a folder with a unique name under the system's temporary directory, and deletes it with
 * its contents on destruction.
 */
#include "platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so `name` holds the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "lumpets-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
