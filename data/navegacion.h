#pragma once
// How a module window goes home: its back button (or close box) calls VolverAInicio(this);
// a close box that may end the program asks ConfirmarSalidaModulo().
// The rule itself (the wizard when the wizard mode is on, else the main menu) belongs to
// the shell, which installs it on the application object when it creates the windows.

#include "platform/app.h"

inline void VolverAInicio(platform::FormBase* modulo) { platform::App::instancia().volverAInicio(modulo); }

// The quit question; true when the answer was yes and the program is ending.
inline bool ConfirmarSalidaModulo() { return platform::App::instancia().confirmarSalida(); }
