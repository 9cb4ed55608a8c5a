# cmake -DPAGE=<page> -DPLAIN=<page or ""> -DOUTPUT=<page> -P join_modules.cmake
# Writes PAGE to OUTPUT with its {{{ PLAIN_MODULE }}} replaced by the base64 WebAssembly of
# PLAIN, the same program built without SIMD, or by nothing where PLAIN is "". The page's
# JavaScript glue instantiates either module, so the two pages must be the same apart from
# their WebAssembly: otherwise this stops with an error.
set(data_url "data:application/octet-stream;base64,[A-Za-z0-9+/=]+")
set(slot "{{{ PLAIN_MODULE }}}")
file(READ ${PAGE} page)
string(FIND "${page}" "${slot}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${slot}")
endif()
set(module "")
if(PLAIN)
  file(READ ${PLAIN} plain)
  string(REGEX REPLACE "${data_url}" "MODULE" page_glue "${page}")
  string(REGEX REPLACE "${data_url}" "MODULE" plain_glue "${plain}")
  if(NOT page_glue STREQUAL plain_glue)
    message(FATAL_ERROR "${PAGE} and ${PLAIN} differ outside their WebAssembly: "
      "the plain module does not fit the page's glue")
  endif()
  string(REGEX MATCH "${data_url}" module "${plain}")
  string(REGEX REPLACE "^data:[^,]*," "" module "${module}")
endif()
string(REPLACE "${slot}" "${module}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
