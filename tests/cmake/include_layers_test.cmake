# The configure-time include check against a small tree: a file may include
# its own folder and the folders below it; an include that runs upwards, in a
# header or a source, stops the check naming the file and the include.
# Run with: cmake -DSEVANTO_SOURCE_DIR=<repo> -DSCRATCH=<folder> -P include_layers_test.cmake
include(${SEVANTO_SOURCE_DIR}/cmake/LibraryLayers.cmake)

set(root ${SCRATCH}/include-layers)
file(REMOVE_RECURSE ${root})
file(WRITE ${root}/base/result.h "#pragma once\n")
file(WRITE ${root}/core/table.h "#include \"base/result.h\"\n#include \"core/other.h\"\n#include <vector>\n")
file(WRITE ${root}/shell/window.cpp "#include \"core/table.h\"\n")
file(WRITE ${root}/app/run.cpp "#include \"shell/window.h\"\n#include \"sevanto/generated.h\"\n")

function(expect_check what expected_failure)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSEVANTO_SOURCE_DIR=${SEVANTO_SOURCE_DIR} -DROOT=${root}
      -P ${CMAKE_CURRENT_LIST_DIR}/include_layers_run.cmake
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(expected_failure STREQUAL "")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${what}: the check failed on a sound tree:\n${errors}")
    endif()
  else()
    string(FIND "${errors}" "${expected_failure}" found)
    if(status EQUAL 0 OR found EQUAL -1)
      message(FATAL_ERROR "${what}: expected the check to fail with \"${expected_failure}\", got:\n${errors}")
    endif()
  endif()
endfunction()

expect_check("downward includes" "")
file(WRITE ${root}/core/dispatcher.h "#include \"shell/bridge.h\"\n")
expect_check("a core header including the shell"
  "core/dispatcher.h (core) includes shell/, which sits above it: #include \"shell/bridge.h\"")
file(REMOVE ${root}/core/dispatcher.h)
file(WRITE ${root}/base/result.cpp "  #  include \"app/run.h\"\n")
expect_check("a base source reaching the application root"
  "base/result.cpp (base) includes app/, which sits above it")
file(REMOVE_RECURSE ${root})
