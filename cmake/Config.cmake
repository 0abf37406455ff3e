# The build-time configuration: config/sevanto.json -> generated/sevanto/config_generated.h
set(SEVANTO_CONFIG_JSON ${CMAKE_SOURCE_DIR}/config/sevanto.json)
set(SEVANTO_CONFIG_HEADER ${SEVANTO_GENERATED_DIR}/sevanto/config_generated.h)
add_custom_command(
  OUTPUT ${SEVANTO_CONFIG_HEADER}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/gen_config.py ${SEVANTO_CONFIG_JSON} ${SEVANTO_CONFIG_HEADER}
  DEPENDS ${SEVANTO_CONFIG_JSON} ${CMAKE_SOURCE_DIR}/tools/gen_config.py
  COMMENT "Generating the build-time configuration header"
  VERBATIM)
add_custom_target(sevanto_config_header DEPENDS ${SEVANTO_CONFIG_HEADER})
