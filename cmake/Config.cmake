# The front end's service addresses (usage statistics, the install census, the
# browser preview's Nimbrel requests) may be overridden when the build is
# configured: SEVANTO_APP_BASE_URL and SEVANTO_API_BASE_URL, from the
# environment or -D. The front end's build and the policy generator always get
# the same values, so the policy lets the page reach the addresses it calls.
foreach(name SEVANTO_APP_BASE_URL SEVANTO_API_BASE_URL)
  if(DEFINED ENV{${name}})
    set(${name} "$ENV{${name}}" CACHE STRING "Front-end service address (empty: config/sevanto.json's)" FORCE)
  else()
    set(${name} "" CACHE STRING "Front-end service address (empty: config/sevanto.json's)")
  endif()
endforeach()
set(SEVANTO_SERVICE_ADDRESS_ENV
  SEVANTO_APP_BASE_URL=${SEVANTO_APP_BASE_URL} SEVANTO_API_BASE_URL=${SEVANTO_API_BASE_URL})

# The build-time configuration: config/sevanto.json -> generated/sevanto/config_generated.h
set(SEVANTO_CONFIG_JSON ${CMAKE_SOURCE_DIR}/config/sevanto.json)
set(SEVANTO_CONFIG_HEADER ${SEVANTO_GENERATED_DIR}/sevanto/config_generated.h)
add_custom_command(
  OUTPUT ${SEVANTO_CONFIG_HEADER}
  COMMAND ${CMAKE_COMMAND} -E env ${SEVANTO_SERVICE_ADDRESS_ENV}
    ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/gen_config.py ${SEVANTO_CONFIG_JSON} ${SEVANTO_CONFIG_HEADER}
  DEPENDS ${SEVANTO_CONFIG_JSON} ${CMAKE_SOURCE_DIR}/tools/gen_config.py
  COMMENT "Generating the build-time configuration header"
  VERBATIM)
add_custom_target(sevanto_config_header DEPENDS ${SEVANTO_CONFIG_HEADER})
