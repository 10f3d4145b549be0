#pragma once
// Entering and leaving the module windows. The main menu's doors and the wizard's options
// enter a module only through the functions of this unit: each one sets the module's
// modes, shows or hides the components the module opens with, and shows the module. The
// caller has hidden itself before. A module goes home with VolverAInicio (data/navegacion.h),
// which runs ReglaVueltaAInicio once the shell has installed it.
//
// A new module window gets one EntrarEnX function here (and its line in the door table
// when a door of the menu leads to it); the wizard's option handlers call it directly.

namespace platform {
class FormBase;
}

// Who enters: a door of the main menu or an option of the wizard. Some modules open
// differently from each.
enum class Origen { Menu, Asistente };

using Entrada = void (*)(Origen);

// The degrees window, on its module menu.
void EntrarEnGrados(Origen desde);
// The titles catalogue.
void EntrarEnCatalogo(Origen desde);
// The higher-level window: its start menu PanelFP shows; from the menu also the white
// copy of its title, LabelFP1.
void EntrarEnSuperior(Origen desde);
// The itineraries window on its diagram: from the menu BotLOMCE shows and botCuestio
// hides; the wizard leaves both as they are.
void EntrarEnItinerarios(Origen desde);
// The itineraries window on its questionnaire: botCuestio shows; from the menu BotLOMCE
// hides and the background degradeIti fills the client area.
void EntrarEnCuestionarioItinerarios(Origen desde);
// The intermediate-level window: from the menu without its opening flight (DesdeAsistenteGM
// 0, timer heli off), from the wizard with it (DesdeAsistenteGM 1, heli on).
void EntrarEnMedio(Origen desde);
// The initial and basic vocational training window in title mode, with its family list,
// place button and back button shown; from the menu the help step starts again.
void EntrarEnIniPro(Origen desde);
// The professions questionnaire.
void EntrarEnProfesiones(Origen desde);
// The degree-advice questionnaire.
void EntrarEnConsejo(Origen desde);
// The professional certificates window; from the menu the help step starts again.
void EntrarEnCertificados(Origen desde);
// The guidance wizard (a door of the menu): the wizard mode goes on.
void EntrarEnAsistente(Origen desde);

// The entry behind a door of the main menu (1..9, 11), or nullptr for any other number.
Entrada EntradaDePuerta(int puerta);

// The way home of every module window: hides the module, then shows the wizard brought
// to the front while the wizard mode is on, else the main menu. The shell installs it on
// the application object when it creates the windows.
void ReglaVueltaAInicio(platform::FormBase* modulo);
