#pragma once
// What the maze edition's suites share: the shipped picture collections copied into the
// small data folder.

#include <QFile>

#include "support/datos_prueba.h"

// segdxg1.DXG and vector.DXG of the shipped data folder, into the test's data folder.
inline void PonerColeccionesLaberinto(const DatosPrueba& datos) {
  for (const char* n : {"segdxg1.DXG", "vector.DXG"}) datos.escribir(QLatin1String(n), LeerBytes(RutaEnviada(n)));
}
