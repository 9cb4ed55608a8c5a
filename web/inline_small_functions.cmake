# cmake -DPAGE=<page> -DWASM_OPT=<wasm-opt> -DSIMD=<ON or OFF> -DWORK=<folder>
#   -P inline_small_functions.cmake
# Rewrites the WebAssembly inside PAGE (its data: URL) with Binaryen's inlining of every function
# of up to 12 bytes, run once on the finished module. JSC interprets a function at first and
# compiles it once it has run 150 times; the core's start calls the small ones (a string's
# append, a control's setter) that often, so each would cost a compile, about 0.1 ms; emcc's own
# Binaryen run inlines only tinier ones. The features are those emcc gives Binaryen (from
# -mbulk-memory, and -msimd128 where the module has SIMD), so that it uses no others.
set(data_url_prefix "data:application/octet-stream;base64,")
file(READ ${PAGE} page)
string(REGEX MATCH "${data_url_prefix}[A-Za-z0-9+/=]+" url "${page}")
if(NOT url)
  message(FATAL_ERROR "${PAGE} has no embedded WebAssembly")
endif()
string(LENGTH "${data_url_prefix}" prefix_length)
string(SUBSTRING "${url}" ${prefix_length} -1 base64)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/module.b64 "${base64}")
set(features --mvp-features --enable-bulk-memory)
if(SIMD)
  list(APPEND features --enable-simd)
endif()
execute_process(COMMAND base64 -d ${WORK}/module.b64 OUTPUT_FILE ${WORK}/module.wasm
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${WASM_OPT} ${features} -aimfs=12 --inlining-optimizing
    ${WORK}/module.wasm -o ${WORK}/inlined.wasm
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND base64 -w0 ${WORK}/inlined.wasm OUTPUT_VARIABLE inlined
  COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "${url}" "${data_url_prefix}${inlined}" page "${page}")
file(WRITE ${PAGE} "${page}")
