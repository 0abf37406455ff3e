# A second executable, the same as `sevanto` but configured with both front-end
# service addresses overridden to a loopback server, for the end-to-end check
# that such a build reaches the address it was built for. Only what the
# addresses change is built again: the configuration (its policy) and the
# embedded front end; everything else is the test build's own libraries.
set(SEVANTO_LOOPBACK_SERVICES_URL http://127.0.0.1:47813)
set(loopback_env SEVANTO_APP_BASE_URL=${SEVANTO_LOOPBACK_SERVICES_URL}
  SEVANTO_API_BASE_URL=${SEVANTO_LOOPBACK_SERVICES_URL})
set(loopback_generated ${CMAKE_BINARY_DIR}/generated-loopback)
set(loopback_config_header ${loopback_generated}/sevanto/config_generated.h)
set(loopback_dist ${CMAKE_BINARY_DIR}/frontend-loopback/dist)
set(loopback_assets_source ${loopback_generated}/assets_table.cpp)

add_custom_command(OUTPUT ${loopback_config_header}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${loopback_generated}/sevanto
  COMMAND ${CMAKE_COMMAND} -E env ${loopback_env}
    ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/gen_config.py ${SEVANTO_CONFIG_JSON} ${loopback_config_header}
  DEPENDS ${SEVANTO_CONFIG_JSON} ${CMAKE_SOURCE_DIR}/tools/gen_config.py
  VERBATIM)
# After the main front-end build: both write the front end's generated sources.
add_custom_command(OUTPUT ${loopback_assets_source} ${loopback_generated}/assets.br
  COMMAND ${CMAKE_COMMAND} -E env SEVANTO_FRONTEND_OUT_DIR=${loopback_dist} SEVANTO_FRONTEND_TEST_HOOKS=1 ${loopback_env}
    ${SEVANTO_NPM} run --silent build
  COMMAND embed_assets ${loopback_dist} ${loopback_assets_source} ${loopback_generated}/assets.br
  WORKING_DIRECTORY ${SEVANTO_FRONTEND_DIR}
  DEPENDS ${SEVANTO_FRONTEND_INPUTS} ${SEVANTO_ASSETS_SOURCE} embed_assets
  COMMENT "Building and embedding the front end for loopback service addresses"
  VERBATIM)

# The objects come first on the link line, so the libraries' copies of the
# configuration and the asset table are never pulled in beside them.
add_executable(sevanto_loopback_services
  ${CMAKE_SOURCE_DIR}/src/main.cpp
  ${CMAKE_SOURCE_DIR}/src/config/app_config.cpp
  ${loopback_config_header}
  ${loopback_assets_source})
target_include_directories(sevanto_loopback_services BEFORE PRIVATE ${loopback_generated})
target_link_libraries(sevanto_loopback_services PRIVATE sevanto_app sevanto_warnings)
