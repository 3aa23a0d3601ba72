#pragma once

#include <filesystem>

/// Where things are on this machine.
namespace Locations {

/// The build folder that the running program came from; the content and what was baked from it are found there.
std::filesystem::path BuildFolder();
/// Tables, templates and the sources of art and sound.
std::filesystem::path Content();
/// The pictures and sounds that the build made from those sources.
std::filesystem::path Baked();
/// The player's data folder, unless another is asked for. Throws `StartFailure` when the user has no home.
std::filesystem::path Data();

} // namespace Locations
