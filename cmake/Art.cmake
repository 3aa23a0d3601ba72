# The target `art` bakes content/art/<Atlas>/<Name>.svg to baked/art/<Atlas>/<Name>.png, one command for each picture.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Rewrites each baked picture in a form that decodes about twice as fast (tools/repack/Main.cpp).
add_executable(repack ${PROJECT_SOURCE_DIR}/tools/repack/Main.cpp)
target_link_libraries(repack PRIVATE PkgConfig::SDL_IMAGE PkgConfig::SDL ZLIB::ZLIB)

block()
  set(folder ${PROJECT_SOURCE_DIR}/content/art)
  set(script ${CMAKE_CURRENT_LIST_DIR}/BakeSprite.cmake)
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.svg)
  foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" "" key ${drawing})
    set(picture ${CMAKE_BINARY_DIR}/baked/art/${key}.png)
    add_custom_command(
      OUTPUT ${picture}
      COMMAND ${CMAKE_COMMAND} -DCONVERT=${RSVG_CONVERT} -DREPACK=$<TARGET_FILE:repack> -DFROM=${folder}/${drawing} -DTO=${picture} -P ${script}
      DEPENDS ${folder}/${drawing} ${script} repack
      COMMENT "Baking ${key}"
      VERBATIM)
    list(APPEND pictures ${picture})
  endforeach()
  add_custom_target(art ALL DEPENDS ${pictures})
endblock()

# The loops over pixels are optimised in a debug build too, or every new screen would open with a stall.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set_source_files_properties(src/engine/draw/Filters.cpp src/platform/SdlDisplay.cpp src/platform/SdlFonts.cpp
    PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endif()
