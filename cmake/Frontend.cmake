# The embedded front end: npm builds it into the build folder; embed_assets
# brotli-compresses every file into one blob and writes a small table source
# that assembles the blob into the executable (.incbin). Both are rewritten
# together, so a changed asset recompiles the table. `npm ci` is the setup
# script's job, not the build's.
set(SEVANTO_FRONTEND_DIR ${CMAKE_SOURCE_DIR}/frontend)
set(SEVANTO_FRONTEND_DIST ${CMAKE_BINARY_DIR}/frontend/dist)
set(SEVANTO_ASSETS_SOURCE ${SEVANTO_GENERATED_DIR}/assets_table.cpp)
set(SEVANTO_ASSETS_BLOB ${SEVANTO_GENERATED_DIR}/assets.br)

# The Node.js the front end's tools run on, chosen as scripts/setup chooses
# it: the node on PATH when it is new enough, else the pinned one setup
# fetched into .tools/node.
execute_process(
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/lib/node dir ${CMAKE_SOURCE_DIR}
  OUTPUT_VARIABLE SEVANTO_NODE_DIR
  OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${SEVANTO_NODE_DIR}/node)
  message(FATAL_ERROR "The Node.js on PATH is missing or too old for the front end's tools; "
    "scripts/setup fetches a newer one into ${SEVANTO_NODE_DIR}.")
endif()
find_program(NPM_EXECUTABLE npm HINTS ${SEVANTO_NODE_DIR} REQUIRED)
# Every npm call of the build and the tests goes through this wrapper.
set(SEVANTO_NPM ${CMAKE_BINARY_DIR}/npm)
configure_file(${CMAKE_SOURCE_DIR}/cmake/npm.sh.in ${SEVANTO_NPM} @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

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
  ${SEVANTO_FRONTEND_DIR}/tsconfig.node.json
  ${SEVANTO_CONFIG_JSON})
# Test builds expose the page's core to the end-to-end tests (window.__SEVANTO_TEST_HOOKS__).
if(SEVANTO_TEST_HOOKS)
  set(SEVANTO_FRONTEND_TEST_HOOKS 1)
else()
  set(SEVANTO_FRONTEND_TEST_HOOKS 0)
endif()
add_custom_command(
  OUTPUT ${SEVANTO_ASSETS_SOURCE} ${SEVANTO_ASSETS_BLOB}
  COMMAND ${CMAKE_COMMAND} -E env SEVANTO_FRONTEND_OUT_DIR=${SEVANTO_FRONTEND_DIST}
    SEVANTO_FRONTEND_TEST_HOOKS=${SEVANTO_FRONTEND_TEST_HOOKS} ${SEVANTO_SERVICE_ADDRESS_ENV}
    ${SEVANTO_NPM} run --silent build
  COMMAND embed_assets ${SEVANTO_FRONTEND_DIST} ${SEVANTO_ASSETS_SOURCE} ${SEVANTO_ASSETS_BLOB}
  WORKING_DIRECTORY ${SEVANTO_FRONTEND_DIR}
  DEPENDS ${SEVANTO_FRONTEND_INPUTS} embed_assets
  COMMENT "Building and embedding the front end"
  VERBATIM)
add_custom_target(sevanto_frontend DEPENDS ${SEVANTO_ASSETS_SOURCE} ${SEVANTO_ASSETS_BLOB})
