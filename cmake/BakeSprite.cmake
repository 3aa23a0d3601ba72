# Run as a script: turns the drawing FROM into the picture TO with the program CONVERT.

file(READ ${FROM} drawing)
set(density 1)
if(drawing MATCHES "<svg[^>]* data-density=\"([^\"]*)\"")
  set(density ${CMAKE_MATCH_1})
endif()

cmake_path(GET TO PARENT_PATH folder)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${CONVERT} --zoom=${density} --output=${TO} ${FROM} RESULT_VARIABLE failed ERROR_VARIABLE reason)
if(failed)
  file(REMOVE ${TO})
  message(FATAL_ERROR "${FROM} cannot be baked: ${reason}")
endif()
