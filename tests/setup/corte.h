#pragma once
// The machine stopping or the disk failing in the middle of an installation, as the setup
// tool's test program sees it: every rename of the program goes through the program's own
// rename. Once armed, CortarAlRenombrar kills the process (SIGKILL) at the n-th rename into
// a folder, before it is made; armed in a process of its own (EnProcesoHijo).
// FallarAlRenombrar makes the renames onto one path fail with a system error instead.

#include <QString>

void CortarAlRenombrar(const QString& carpeta, int n);

// The renames onto exactly destino fail with numero, veces times (-1: every time); with
// trasOtroFallo only once a rename has failed by another rule. Until DejarDeFallar.
void FallarAlRenombrar(const QString& destino, int numero, int veces, bool trasOtroFallo = false);
void DejarDeFallar();
