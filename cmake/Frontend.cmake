# The embedded front end: npm builds frontend/dist, embed_assets compresses it
# into a C++ source. `npm ci` is the setup script's job, not the build's.
set(SEVANTO_FRONTEND_DIR ${CMAKE_SOURCE_DIR}/frontend)
set(SEVANTO_ASSETS_SOURCE ${SEVANTO_GENERATED_DIR}/assets_data.cpp)
find_program(NPM_EXECUTABLE npm REQUIRED)
file(GLOB_RECURSE SEVANTO_FRONTEND_INPUTS CONFIGURE_DEPENDS
  ${SEVANTO_FRONTEND_DIR}/src/*
  ${SEVANTO_FRONTEND_DIR}/public/*
  ${SEVANTO_FRONTEND_DIR}/tooling/*
  ${CMAKE_SOURCE_DIR}/resources/sounds/*)
# The command names the front end generates from the native list are output, not input.
list(FILTER SEVANTO_FRONTEND_INPUTS EXCLUDE REGEX "/frontend/src/generated/")
list(APPEND SEVANTO_FRONTEND_INPUTS
  ${CMAKE_SOURCE_DIR}/src/core/command_list.json
  ${SEVANTO_FRONTEND_DIR}/index.html
  ${SEVANTO_FRONTEND_DIR}/package.json
  ${SEVANTO_FRONTEND_DIR}/vite.config.ts
  ${SEVANTO_FRONTEND_DIR}/tsconfig.json
  ${SEVANTO_CONFIG_JSON})
# Test builds expose the page's core to the end-to-end tests (window.__SEVANTO_TEST_HOOKS__).
if(SEVANTO_TEST_HOOKS)
  set(SEVANTO_FRONTEND_TEST_HOOKS 1)
else()
  set(SEVANTO_FRONTEND_TEST_HOOKS 0)
endif()
add_custom_command(
  OUTPUT ${SEVANTO_ASSETS_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E env SEVANTO_FRONTEND_TEST_HOOKS=${SEVANTO_FRONTEND_TEST_HOOKS}
          ${NPM_EXECUTABLE} run --silent build
  COMMAND embed_assets ${SEVANTO_FRONTEND_DIR}/dist ${SEVANTO_ASSETS_SOURCE}
  WORKING_DIRECTORY ${SEVANTO_FRONTEND_DIR}
  DEPENDS ${SEVANTO_FRONTEND_INPUTS} embed_assets
  COMMENT "Building and embedding the front end"
  VERBATIM)
add_custom_target(sevanto_frontend DEPENDS ${SEVANTO_ASSETS_SOURCE})
