#pragma once
// The machine stopping in the middle of an installation, as the setup tool's test program
// sees it: every rename of the program goes through the program's own rename, which, once
// armed, kills the process (SIGKILL) at the n-th rename into a folder, before it is made.
// Armed in a process of its own (EnProcesoHijo).

#include <QString>

void CortarAlRenombrar(const QString& carpeta, int n);
