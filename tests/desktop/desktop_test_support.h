#pragma once

#include "desktop/form1_window.h"
#include "desktop/qt_text_renderer.h"

#include <QString>

#include <string>

// The desktop program as main.cpp makes it: the form and its window.
struct DesktopForm {
    QtTextRenderer text;
    Form1 form{text};
    Form1Window window{form};
};

inline std::string str(const QString& s)
{
    return s.toStdString();
}
