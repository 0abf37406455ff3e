# The executable does not name the libraries its modules open on first use
# among the ones the dynamic loader maps before main(): one linked again by
# mistake still works, and every start pays for it unnoticed.
# Run with: cmake -DOBJDUMP=<objdump> -DPROGRAM=<executable> "-DSONAMES=<a;b>" -P opened_on_use_test.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "NEEDED +[^ \n]+" lines "${dump}")
set(needed)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^NEEDED +" "" soname "${line}")
  list(APPEND needed ${soname})
endforeach()
if(needed STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} names no library at all: the check would pass whatever it links")
endif()
foreach(soname IN LISTS SONAMES)
  if(soname IN_LIST needed)
    message(FATAL_ERROR "${PROGRAM} links ${soname}, which its module opens on first use")
  endif()
endforeach()
