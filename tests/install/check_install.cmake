# Installs the build into an empty PREFIX and checks the four files and how they name each other:
# the menu entry starts the installed binary, names the installed icon and the window class the
# program gives its window (its own name), and the metainfo's launchable is the installed menu
# entry.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(binary ${PREFIX}/bin/polygon-angles)
set(desktop ${PREFIX}/share/applications/polygon-angles.desktop)
set(icon ${PREFIX}/share/icons/hicolor/scalable/apps/polygon-angles.svg)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
foreach(path ${binary} ${desktop} ${icon} ${metainfo})
  if(NOT EXISTS ${path} OR IS_DIRECTORY ${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(LENGTH installed count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "expected exactly the four files, installed: ${installed}")
endif()

execute_process(COMMAND test -x ${binary} RESULT_VARIABLE not_executable)
if(NOT not_executable EQUAL 0)
  message(FATAL_ERROR "${binary} is not executable")
endif()

file(STRINGS ${desktop} exec REGEX "^Exec=")
file(STRINGS ${desktop} icon_name REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=polygon-angles")
  message(FATAL_ERROR "the menu entry does not start bin/polygon-angles: ${exec}")
endif()
if(NOT icon_name STREQUAL "Icon=polygon-angles")
  message(FATAL_ERROR "the menu entry does not name the installed icon: ${icon_name}")
endif()
file(STRINGS ${desktop} window_class REGEX "^StartupWMClass=")
if(NOT window_class STREQUAL "StartupWMClass=polygon-angles")
  message(FATAL_ERROR "the menu entry does not name the window's class: ${window_class}")
endif()

file(READ ${metainfo} xml)
if(NOT xml MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "the metainfo's id is not its file name ${APP_ID}")
endif()
if(NOT xml MATCHES "<launchable type=\"desktop-id\">polygon-angles.desktop</launchable>")
  message(FATAL_ERROR "the metainfo does not launch the installed menu entry")
endif()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop} RESULT_VARIABLE result
  OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
  message(FATAL_ERROR "the installed menu entry does not validate: ${messages}")
endif()
