# Compiler settings shared by every target, and the two functions that declare one.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC below 13 destroys the captures of a lambda inside co_await twice. Use clang 19 or GCC 13.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The game's rules depend on 32-bit float arithmetic in the written order: no contraction, no fast-math.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # Clang 19 finds a deprecated call inside the std::stable_sort of libstdc++ 12.
  add_compile_options(-Wno-deprecated-declarations)
endif()

option(LUMPETS_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(LUMPETS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Without the sloppiness, ccache passes over every file that uses a precompiled header. It is set here, so that a plain
# `cmake --build` hits the cache as `tools/build` does.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  # Each segment starts a page of its own. Otherwise mold may put the thread-local block, which takes no room in the
  # file, a few bytes before the first page of the writable segment, and the loader cannot protect that unmapped page:
  # the program then fails to start, by the chance of how long the code before it is.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# The standard library costs more to parse than most of our files, so it is parsed once.
set(LUMPETS_STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <set> <span> <string> <typeindex> <unordered_map> <variant> <vector> <fmt/core.h>)

# So are the engine's headers that nearly every screen includes, which seldom change. The game's own headers stay out:
# in here, a change to a record or a table would rebuild the whole game.
set(LUMPETS_GAME_HEADERS
    engine/assets/Assets.h engine/base/Format.h engine/draw/Image.h engine/draw/SpriteRenderer.h engine/draw/Text.h
    engine/motion/Animator.h engine/motion/Tween.h engine/widgets/Button.h engine/widgets/Slider.h)
list(TRANSFORM LUMPETS_GAME_HEADERS REPLACE ".+" "<\\0>")

# Each layer includes only the layers that it uses: its include folder holds a link to its own sources alone, and it
# sees another layer's folder only by linking that layer. A program links them all.
set(LUMPETS_LAYERS ${CMAKE_BINARY_DIR}/layers)

# SDL's headers are also found as <SDL2/...> under the system's folder, which every target sees. For the layers that
# must not use SDL, a header of each of those names stands first and stops the build.
set(LUMPETS_NO_SDL ${LUMPETS_LAYERS}/no-sdl)

# A library of every source file under `folder`, which its code includes as `name/...`.
function(lumpets_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} OBJECT ${sources})
  file(MAKE_DIRECTORY ${LUMPETS_LAYERS}/${name})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${LUMPETS_LAYERS}/${name}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${LUMPETS_LAYERS}/${name})
  target_precompile_headers(${name} PRIVATE ${LUMPETS_STANDARD_HEADERS})
endfunction()

# Makes the layer `name` fail on any include of SDL.
function(lumpets_without_sdl name)
  foreach(folder ${SDL_INCLUDE_DIRS})
    cmake_path(GET folder FILENAME last)
    if(last STREQUAL "SDL2")
      file(GLOB headers LIST_DIRECTORIES false ${folder}/*.h)
      foreach(header ${headers})
        cmake_path(GET header FILENAME file)
        file(CONFIGURE OUTPUT ${LUMPETS_NO_SDL}/SDL2/${file} CONTENT "#error \"Only the platform layer includes SDL\"\n")
      endforeach()
    endif()
  endforeach()
  target_include_directories(${name} BEFORE PRIVATE ${LUMPETS_NO_SDL})
endfunction()

# A program made of `ARGN` and the whole game. Its templates leave many functions the same to the byte, and each is
# kept once, which leaves some 400 KiB less code to map at the start. Only those whose address is never taken are
# folded. The linker cannot fold the sanitizers' builds (it crashes), whose size nobody measures.
function(lumpets_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE game platform engine)
  if(MOLD AND NOT LUMPETS_SANITIZE)
    target_link_options(${name} PRIVATE -Wl,--icf=safe)
  endif()
  add_dependencies(${name} art sound)
endfunction()
