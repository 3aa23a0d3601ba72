# The save file's reader and builder, generated from its schema. Link `save-schema` to include <UserData_generated.h>.

find_program(FLATC flatc REQUIRED)
set(SAVE_SCHEMA ${PROJECT_SOURCE_DIR}/src/game/userdata/save/UserData.fbs)
set(generated ${PROJECT_BINARY_DIR}/generated)

# The only warnings are about capitals in field names, which the format fixes.
add_custom_command(OUTPUT ${generated}/UserData_generated.h
  COMMAND ${FLATC} --cpp --no-warnings -o ${generated} ${SAVE_SCHEMA}
  DEPENDS ${SAVE_SCHEMA})
add_library(save-schema INTERFACE ${generated}/UserData_generated.h)
target_include_directories(save-schema SYSTEM INTERFACE ${generated})
