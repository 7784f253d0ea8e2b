// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology (AT-SPI on Linux, UI Automation on Windows)
// reads of the window: Polish names, roles and states of every control,
// each shelf named with its items, the description as text, the message bar
// and the round clock. Every name is worked out from the play state and the
// loaded item list at the moment it is asked for.

#include <QString>

class QWidget;
class T_Form;

// Installs the interfaces (once per program) and names the window.
void installAccessibility(T_Form* form);

// A mode of play in the words of the rules ("Tryb usuwania półki, …").
QString modeName(int mode);

// A control as a screen reader names it on focus: its name, and its state
// words where it has some (a shelf's "zaznaczona").
QString spokenControl(QWidget* control);

