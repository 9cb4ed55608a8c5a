#pragma once

#include "widgets/accessible.h"

#include <QAccessibleInterface>
#include <QWidget>

class Control;

// Qt's accessibility of the form's widgets, told from the core's Accessible of each control, so
// that a screen reader (Orca, over AT-SPI) reads what the page reads: the control's role, its
// name and description, a tool button as a toggle that is pressed while its tool is on, the
// checked and disabled states, gamen as an image described in words, hyo as the table it shows,
// cell by cell.
// A widget keeps its look: only what Qt tells assistive technology differs from its own
// interface for the widget.

// Makes Qt ask accessibleView for every widget's interface; once per process, before the first
// widget is asked about.
void installAccessibleViews();

// Tells assistive technology what changed between two descriptions of the control `view` shows:
// its name, its description, a toggle's pressed state, a table's contents. (Qt's widgets tell
// the checked and the disabled states themselves.)
void notifyAccessibleChange(QWidget* view, const Accessible& before, const Accessible& now);
