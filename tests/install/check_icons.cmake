# Renders the icons again with scripts/render-icons (RENDER_ICONS) into OUT and fails unless
# ICONS holds the same PNGs showing the same pictures: the script was run after the SVG or the
# list of sizes last changed. A pixel may differ by a few levels, as renderer versions round
# edges differently.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${RENDER_ICONS} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${RENDER_ICONS} failed")
endif()
file(GLOB_RECURSE rendered RELATIVE ${OUT} ${OUT}/*.png)
file(GLOB_RECURSE committed RELATIVE ${ICONS} ${ICONS}/*.png)
if(NOT rendered)
  message(FATAL_ERROR "${RENDER_ICONS} rendered no PNG")
endif()
list(SORT rendered)
list(SORT committed)
if(NOT rendered STREQUAL committed)
  message(FATAL_ERROR "${ICONS} holds ${committed}, the script renders ${rendered}: "
    "run scripts/render-icons")
endif()
foreach(png ${rendered})
  execute_process(COMMAND ${COMPARE} -metric AE -fuzz 3% ${ICONS}/${png} ${OUT}/${png} null:
    RESULT_VARIABLE result ERROR_VARIABLE differing)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ICONS}/${png} is not the SVG as the script renders it "
      "(${differing} pixels differ): run scripts/render-icons")
  endif()
endforeach()
