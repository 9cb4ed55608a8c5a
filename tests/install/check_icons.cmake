# Renders the SVG icon at the size of each PNG in ICONS (polygon-angles-<size>.png) and fails
# unless the PNG shows the same picture: scripts/render-icons was run after the SVG last changed.
# A pixel may differ by a few levels, as renderer versions round edges differently.
file(GLOB pngs ${ICONS}/polygon-angles-*.png)
if(NOT pngs)
  message(FATAL_ERROR "no icon PNGs in ${ICONS}")
endif()
file(MAKE_DIRECTORY ${OUT})
foreach(png ${pngs})
  string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size ${png})
  set(rendered ${OUT}/rendered-${size}.png)
  execute_process(COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} ${SVG}
    --output ${rendered} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "rsvg-convert failed on ${SVG}")
  endif()
  execute_process(COMMAND ${COMPARE} -metric AE -fuzz 3% ${png} ${rendered} null:
    RESULT_VARIABLE result ERROR_VARIABLE differing)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${png} is not the SVG at ${size} px (${differing} pixels differ): "
      "run scripts/render-icons")
  endif()
endforeach()
