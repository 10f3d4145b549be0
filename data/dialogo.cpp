/*
 * Keeps the installed entries in one function-local static, so installing replaces all three at
 * once, and forwards each question to its entry.
 */
#include "data/dialogo.h"

namespace {
DialogoCompartido& dialogo() {
  static DialogoCompartido d;
  return d;
}
// The modal result returned when no yes/no entry is installed.
constexpr int kNo = 7;
}  // namespace

void InstalarDialogoCompartido(DialogoCompartido d) { dialogo() = std::move(d); }

int PreguntarEnDialogo(const QString& pregunta) {
  return dialogo().preguntaSiNo ? dialogo().preguntaSiNo(pregunta) : kNo;
}

bool PedirNombreEnDialogo() { return dialogo().pedirNombreAlumno && dialogo().pedirNombreAlumno(); }

bool ConfirmarSalidaEnDialogo() { return dialogo().confirmarSalida && dialogo().confirmarSalida(); }
