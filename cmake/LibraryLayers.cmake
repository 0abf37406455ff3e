# Dependencies point one way: the core links no module, modules link the core
# and each other without a cycle, and nothing but the executable links the
# application root. Includes follow the same order of folders: a file may
# include headers of its own folder and of folders below it, never above. A
# cycle or an include that runs upwards stops the configure step, naming it.

# The sevanto_* libraries that `target` links directly.
function(_sevanto_direct_links target out)
  set(found)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${target} ${property})
    if(links)
      foreach(link IN LISTS links)
        if(link MATCHES "^sevanto_" AND TARGET ${link} AND NOT link STREQUAL "sevanto_warnings")
          list(APPEND found ${link})
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Depth-first walk; `path` is the chain of targets that led here.
function(_sevanto_walk target path)
  if(target IN_LIST path)
    list(APPEND path ${target})
    list(JOIN path " -> " cycle)
    message(FATAL_ERROR "Library cycle: ${cycle}")
  endif()
  get_property(done GLOBAL PROPERTY _SEVANTO_LAYERS_DONE)
  if(target IN_LIST done)
    return()
  endif()
  list(APPEND path ${target})
  _sevanto_direct_links(${target} links)
  foreach(link IN LISTS links)
    _sevanto_walk(${link} "${path}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY _SEVANTO_LAYERS_DONE ${target})
endfunction()

function(sevanto_check_library_layers)
  set_property(GLOBAL PROPERTY _SEVANTO_LAYERS_DONE "")
  foreach(target IN LISTS ARGN)
    _sevanto_walk(${target} "")
    if(NOT target STREQUAL "sevanto_app")
      _sevanto_direct_links(${target} links)
      if("sevanto_app" IN_LIST links)
        message(FATAL_ERROR "${target} links sevanto_app; only the executable may.")
      endif()
    endif()
  endforeach()
endfunction()

# `folders`: the folders under `root`, lowest first. Every source and header
# in one of them may include "<folder>/..." only for its own folder or one
# listed before it; every include of a later folder is reported with its
# file. Folders not listed (generated code, the entry point) are not
# checked.
function(sevanto_check_include_layers root)
  set(folders ${ARGN})
  set(failures)
  # A new file re-runs the check; a script (the check's own test) cannot ask.
  set(rescan CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(rescan)
  endif()
  foreach(folder IN LISTS folders)
    list(FIND folders ${folder} rank)
    file(GLOB_RECURSE files ${rescan} ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
    foreach(file IN LISTS files)
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([a-z_]+)/.*$" "\\1" target_folder "${include}")
        list(FIND folders ${target_folder} target_rank)
        if(target_rank GREATER rank)
          file(RELATIVE_PATH shown ${root} ${file})
          list(APPEND failures "  ${shown} (${folder}) includes ${target_folder}/, which sits above it: ${include}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "Includes that run from a lower folder to a higher one:\n${text}")
  endif()
endfunction()
