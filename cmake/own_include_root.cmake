# own_include_root(<target> <scope>): puts on <target>'s include path (with <scope>, PUBLIC for a
# library) a folder of the build tree that holds only a link named after the source folder the
# target is in, so that "canvas/pixel_canvas.h" is found and no other folder of ours is. A
# library sees another's headers only by linking it, and a wrong-way include does not compile.
#
# The link is a directory symlink (Linux, macOS; Windows with developer mode or as an
# administrator); where Windows refuses one, a directory junction, which needs no privilege. A
# copy would not do: it would go stale as the headers change.
function(own_include_root target scope)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${folder} NAME)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${folder})
  set(link ${root}/${name})
  if(NOT IS_SYMLINK ${link} AND NOT IS_DIRECTORY ${link})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC RESULT failed)
    if(failed AND CMAKE_HOST_WIN32)
      file(TO_NATIVE_PATH ${link} native_link)
      file(TO_NATIVE_PATH ${CMAKE_CURRENT_SOURCE_DIR} native_source)
      execute_process(COMMAND cmd /c mklink /J ${native_link} ${native_source}
        RESULT_VARIABLE failed OUTPUT_QUIET)
    endif()
    if(failed)
      message(FATAL_ERROR "cannot link ${link} to ${CMAKE_CURRENT_SOURCE_DIR}: ${failed}")
    endif()
  endif()
  target_include_directories(${target} ${scope} ${root})
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT EMSCRIPTEN)
    compile_headers_alone(${target} ${name})
  endif()
endfunction()

# compile_headers_alone(<library> <folder name>): compiles each header of <library> in a file of
# its own that includes only that header, seeing what a user of the library sees (its root and
# those of what it links PUBLIC). So a header that no source of its own folder includes still
# cannot include a folder its library does not link, and each header compiles on its own. The
# native build does it; the page's builds compile the same headers.
function(compile_headers_alone library name)
  get_target_property(sources ${library} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.h$")
  if(NOT sources)
    return()
  endif()
  set(files "")
  foreach(header IN LISTS sources)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${library}_headers_alone/${header}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "#include \"${name}/${header}\"\n")
    list(APPEND files ${file})
  endforeach()
  add_library(${library}_headers_alone OBJECT ${files})
  target_link_libraries(${library}_headers_alone PRIVATE ${library} project_options)
  set_target_properties(${library}_headers_alone PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
