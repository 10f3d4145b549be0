#pragma once
// The entries of the module windows, as the windows above the modules see them (the main
// menu, the wizard, the maze): each sets a module's modes and shows it. They are defined
// by the shell (shell/modulos.cpp), which also says how a module goes home; a window that
// must not include the shell calls them through this header.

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

// The main menu shown (the maze hands over to it).
void MostrarMenuPrincipal();
// The start-up cover closed, if it is still open.
void CerrarPortada();
