#pragma once
// The program body: the splash, the creation of every window in its fixed order (the
// windows after the main form once it is on screen), the event loop.

#include <QStringList>

// What the start-up did, step by step ("crear form0", "progreso 10", "pausa 1000"):
// read by the tests, cleared at every start.
extern QStringList RegistroArranque;

namespace platform {
class InstanciaUnica;
}

// The maze edition's single-instance rule: true for the first copy, which from then on
// answers later copies by bringing its window to the front; false for a later copy,
// which has called the first to the front and shown the message that it is running; false
// too, with the message that says why, when the lock could not be made at all.
bool PrimeraCopia(platform::InstanciaUnica& unica);
// The program's window in use brought to the front (a later copy's call).
void TraerAlFrente();

// Runs after IniciarEnlace; returns the program's exit code.
int ArranquePrograma();

// A whole program run: the application object named `nombre`, the data unit beside the
// program, start-up, the event loop, the release. Each program's main calls it after
// setting its edition.
int EjecutarPrograma(int& argc, char* argv[], const QString& nombre);

// The splash and the seventeen windows in their fixed order; false (and the program
// terminated) when start-up already failed.
bool CrearVentanas();

// The start-up's own part: the splash with its steps and pauses and the main form: the
// maze when the program starts in it, else the main menu. The other windows (the main
// menu behind the maze, the module windows) are pending until built; a program run builds
// them once the main form is on screen (ArranquePrograma).
bool CrearVentanasDeArranque();
// The splash made and painted on screen.
void MostrarBienvenida();
// Builds the next pending window; false once none is left (or the program is ending).
bool CrearSiguienteVentana();
// Builds every pending window, in their order.
void CrearVentanasPendientes();
// How many windows are still to be built.
int VentanasPendientes();

// Tests and benchmarks: deletes every window and the splash, globals back to null.
void DestruirVentanas();
