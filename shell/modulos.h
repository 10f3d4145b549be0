#pragma once
// Entering and leaving the module windows. The main menu's doors and the wizard's options
// enter a module only through the functions of this unit: each one sets the module's
// modes, shows or hides the components the module opens with, and shows the module. The
// caller has hidden itself before. A module goes home, and asks its questions, through
// the program's door (data/programa.h), which this unit defines and installs.
//
// A new module window gets one EntrarEnX function here (and its line in the door table
// when a door of the menu leads to it); the wizard's option handlers call it directly.

#include "data/entradas.h"

namespace platform {
class FormBase;
}

// The way home of every module window: hides the module, then shows the wizard brought
// to the front while the wizard mode is on, the maze while it is in use, else the main
// menu.
void ReglaVueltaAInicio(platform::FormBase* modulo);

// The program's door (data/programa.h): the way home above, the shared dialog's
// questions and the quit sequence, the menu's and the degrees window's picture strips.
// The start-up installs it before it creates the first window.
void InstalarEntornoDelPrograma();
