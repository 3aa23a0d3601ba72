# Third-party libraries. tools/setup installs them all.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# The game reads and writes its pictures with libpng. The tools that take in a drawing program's pictures, and the
# test that holds our reading against them, read them with SDL's.
pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
# The sound's thread loads the mixer itself (see SdlAudio.h), so only its headers are used here.
pkg_check_modules(SDL_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp)
pkg_check_modules(Nettle REQUIRED IMPORTED_TARGET nettle)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)

find_library(CSV_LIBRARY csv REQUIRED)
add_library(Csv UNKNOWN IMPORTED)
set_target_properties(Csv PROPERTIES IMPORTED_LOCATION ${CSV_LIBRARY})
