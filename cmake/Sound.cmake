# Bakes content/sound/ into baked/sound/: scores become MIDI files and recipes become WAV files.

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(SOX sox REQUIRED)

block()
  set(script ${CMAKE_CURRENT_LIST_DIR}/BakeSound.cmake)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/baked/sound)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sound/*.abc ${PROJECT_SOURCE_DIR}/content/sound/*.sox)

  set(outputs)
  foreach(source IN LISTS sources)
    cmake_path(GET source FILENAME name)
    string(REGEX REPLACE "\\.abc$" ".mid" name ${name})
    string(REGEX REPLACE "\\.sox$" ".wav" name ${name})
    set(output ${CMAKE_BINARY_DIR}/baked/sound/${name})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DABC2MIDI=${ABC2MIDI} -DSOX=${SOX} -DSOURCE=${source} -DOUTPUT=${output} -P ${script}
      DEPENDS ${source} ${script}
      COMMENT "Baking sound/${name}" VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(sound ALL DEPENDS ${outputs})
endblock()
