# Runs cpack on the build into OUT and reads the .deb back: its name as apt expects it, its
# control fields (the computed library dependencies with the Japanese font added) and the files
# under /usr.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB debs ${OUT}/polygon-angles_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one polygon-angles_*.deb in ${OUT}, found: ${debs}")
endif()

execute_process(COMMAND ${DPKG_DEB} --field ${debs} Package Section Depends
  OUTPUT_VARIABLE fields RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
message(STATUS "control fields:\n${fields}")
foreach(expected
    "Package: polygon-angles\n"
    "Section: education\n"
    "Depends: [^\n]*fonts-ipafont-gothic"
    "Depends: [^\n]*libqt6widgets6 \\(>= "
    "Depends: [^\n]*libstdc\\+\\+6 \\(>= ")
  if(NOT fields MATCHES "${expected}")
    message(FATAL_ERROR "no field matching '${expected}'")
  endif()
endforeach()

execute_process(COMMAND ${DPKG_DEB} --contents ${debs} OUTPUT_VARIABLE contents)
foreach(path
    usr/bin/polygon-angles
    usr/share/applications/polygon-angles.desktop
    usr/share/icons/hicolor/scalable/apps/polygon-angles.svg
    usr/share/metainfo/${APP_ID}.metainfo.xml)
  string(FIND "${contents}" " ./${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks /${path}:\n${contents}")
  endif()
endforeach()
