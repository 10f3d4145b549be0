#pragma once
// The shared dialog's questions as the module windows ask them. The dialog is the shell's;
// the shell installs these entries when it creates its windows, so a module asks without
// knowing the shell. Without an installed dialog every question is answered "no" and no
// name is given.

#include <QString>
#include <functional>

struct DialogoCompartido {
  // A yes/no question; returns the modal result (6 is yes).
  std::function<int(const QString& pregunta)> preguntaSiNo;
  // The pupil's name before printing or saving (skipped when NombreAlumno holds one);
  // false when the pupil does not answer yes.
  std::function<bool()> pedirNombreAlumno;
  // The quit question of the windows that can end the program: true when the program
  // is ending (tables released, application terminated).
  std::function<bool()> confirmarSalida;
};

void InstalarDialogoCompartido(DialogoCompartido dialogo);

int PreguntarEnDialogo(const QString& pregunta);
bool PedirNombreEnDialogo();
bool ConfirmarSalidaEnDialogo();
