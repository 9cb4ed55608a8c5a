# What the include roots leave to a check (each library sees only its own headers and those of
# what it links, so a wrong-way include does not compile): CMake accepts static libraries that
# link each other, and then each sees the other's headers; and an include with ".." is found
# beside the including file, outside any root. Fails on folders that link each other (GRAPH,
# written by layer_graph.cmake) and on any include climbing out with "..".
# Run as cmake -DGRAPH=<layer graph> -DSOURCE_DIR=<source root> -P check_layers.cmake.
cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

function(reach_of folder out)
  string(MAKE_C_IDENTIFIER "${folder}" key)
  set(${out} ${LAYER_REACH_${key}} PARENT_SCOPE)
endfunction()

set(problems "")
foreach(folder IN LISTS LAYER_FOLDERS)
  reach_of(${folder} reach)
  foreach(other IN LISTS reach)
    if(NOT other STREQUAL folder)
      reach_of(${other} back)
      if(folder IN_LIST back)
        list(APPEND problems "${folder}/ and ${other}/ link each other")
      endif()
    endif()
  endforeach()

  file(GLOB files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "include[ \t]*[\"<]([^\">]+)[\">]")
        continue()
      endif()
      set(path "${CMAKE_MATCH_1}")
      if(path MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND problems "${name}: ${path} climbs out of the folder, past the include roots")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Against the layers:\n  ${text}")
endif()
list(LENGTH LAYER_FOLDERS count)
message(STATUS "${count} folders link one way and include through their roots")
