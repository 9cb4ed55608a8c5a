# add_web_page(<target> <file name> SHELL <html> [SCRIPTS <js>...] SOURCES <files>
#              LIBRARIES <libs> [PLAIN_MODULE_SLOT [PLAIN_MODULE <page>]]): one self-contained
# page in the build folder, <file name>.html: the shell with its CSS and script (SCRIPTS, files
# beside the shell, put inline where it names them), the module's JavaScript and the WebAssembly
# (as a data: URL) all inline, so that it works from file:// and makes no request. The module is
# made by createCore(page hooks); web/instantiate.js decodes and instantiates its WebAssembly.
# With PLAIN_MODULE_SLOT, the shell's {{{ PLAIN_MODULE }}} is replaced by the WebAssembly of the
# PLAIN_MODULE page, the same program built without SIMD (join_modules.cmake), or by nothing
# where there is none. After the link, Binaryen inlines the module's smallest functions
# (inline_small_functions.cmake).
find_program(WASM_OPT wasm-opt REQUIRED)
function(add_web_page target file_name)
  cmake_parse_arguments(PAGE "PLAIN_MODULE_SLOT" "SHELL;PLAIN_MODULE" "SOURCES;LIBRARIES;SCRIPTS"
    ${ARGN})
  set(shell_source ${CMAKE_CURRENT_SOURCE_DIR}/${PAGE_SHELL})
  set(shell ${CMAKE_CURRENT_BINARY_DIR}/${target}-shell.html)
  set(inline ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/inline_scripts.cmake)
  list(TRANSFORM PAGE_SCRIPTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE scripts)
  list(JOIN PAGE_SCRIPTS "," script_names)
  add_custom_command(OUTPUT ${shell}
    COMMAND ${CMAKE_COMMAND} -DSHELL=${shell_source} -DSCRIPTS=${script_names} -DOUT=${shell}
      -P ${inline}
    DEPENDS ${shell_source} ${scripts} ${inline} VERBATIM)
  add_executable(${target} ${PAGE_SOURCES} ${shell})
  target_link_libraries(${target} PRIVATE ${PAGE_LIBRARIES} project_options)
  set(pre_js ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/instantiate.js)
  set(inline_small ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/inline_small_functions.cmake)
  set(output_dir ${CMAKE_BINARY_DIR})
  if(PAGE_PLAIN_MODULE_SLOT)
    set(output_dir ${CMAKE_BINARY_DIR}/linked)
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${output_dir} LINK_DEPENDS "${shell};${pre_js};${inline_small}")
  # Without the backend's store merging, LLVM copies small structs (a control's box, its state)
  # with scalar loads and stores instead of v128 ones: JSC's interpreter runs no SIMD, so each
  # function holding a SIMD instruction is compiled at its first call, and with the merging 26
  # more of the start-up's functions would be. The drawing code keeps its SIMD (intrinsics and
  # vectorised loops), and its redraw is no slower.
  target_link_options(${target} PRIVATE
    --no-entry --shell-file=${shell} --pre-js=${pre_js}
    -sSINGLE_FILE=1 -sMINIFY_HTML=0 -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc
    -sALLOW_MEMORY_GROWTH=1 -sMODULARIZE=1 -sEXPORT_NAME=createCore
    -sEXPORTED_RUNTIME_METHODS=HEAPU8 -Wl,-mllvm,-combiner-store-merging=false)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPAGE=$<TARGET_FILE:${target}> -DWASM_OPT=${WASM_OPT}
      -DSIMD=${POLYGON_ANGLES_WASM_SIMD} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${target}-inlining
      -P ${inline_small}
    VERBATIM)
  if(NOT PAGE_PLAIN_MODULE_SLOT)
    return()
  endif()
  set(page ${CMAKE_BINARY_DIR}/${file_name}.html)
  set(join ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/join_modules.cmake)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPAGE=$<TARGET_FILE:${target}> "-DPLAIN=${PAGE_PLAIN_MODULE}"
      -DOUTPUT=${page} -P ${join}
    DEPENDS ${target} ${PAGE_PLAIN_MODULE} ${join} VERBATIM)
  add_custom_target(${target}-joined ALL DEPENDS ${page})
endfunction()
