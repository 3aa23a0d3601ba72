#include "platform/Locations.h"

namespace Locations {

std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path Content() {
    return BuildFolder() / "content";
}

std::filesystem::path Baked() {
    return BuildFolder() / "baked";
}

} // namespace Locations
