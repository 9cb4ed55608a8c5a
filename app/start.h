#pragma once

#include <QApplication>

#include <memory>

// Qt's side of the program's start, around the window.

// The application, named "polygon-angles" whatever the executable's file is called (the X11
// window class a taskbar matches to the menu entry). Qt's messages while its platform starts are
// held back and passed on once it has started; when no platform starts (no display, a display
// that does not answer, an unknown QT_QPA_PLATFORM, a platform with no screen), one line on
// standard error says why and the process exits with status 1, where Qt would abort.
std::unique_ptr<QApplication> startApplication();

// The factor for `--scale fit`, from the primary screen's available area read by an application
// started without a scale factor and closed again before the window's is made. (That one must
// make no widget: the controls keep their style for the application they were first made in.)
double scaleToFitScreen();

// The program's icon on its windows and the name of its menu entry, so that a taskbar shows the
// icon and groups the window under the entry.
void setDesktopIdentity();

// One line on standard error when the window's Japanese face is not installed.
void warnIfFaceMissing();
