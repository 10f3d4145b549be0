#pragma once
// Entering and leaving the module windows. The main menu's doors and the wizard's options
// enter a module only through the functions of this unit: each one sets the module's
// modes, shows or hides the components the module opens with, and shows the module. The
// caller has hidden itself before. A module goes home with VolverAInicio (data/navegacion.h),
// which runs ReglaVueltaAInicio once the shell has installed it.
//
// A new module window gets one EntrarEnX function here (and its line in the door table
// when a door of the menu leads to it); the wizard's option handlers call it directly.

#include "data/entradas.h"

namespace platform {
class FormBase;
}

// The way home of every module window: hides the module, then shows the wizard brought
// to the front while the wizard mode is on, else the main menu. The shell installs it on
// the application object when it creates the windows.
void ReglaVueltaAInicio(platform::FormBase* modulo);
