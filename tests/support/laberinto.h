#pragma once
// What the maze edition's suites share: the shipped picture collections copied into the
// small data folder.

#include <QFile>

#include "support/datos_prueba.h"

// A file's bytes; empty when it cannot be read.
inline QByteArray LeerBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// segdxg1.DXG and vector.DXG of the shipped data folder, into the test's data folder.
inline void PonerColeccionesLaberinto(const DatosPrueba& datos) {
  const QString enviados = QString::fromUtf8(SENDARA_DATA_DIR) + QLatin1Char('/');
  for (const char* n : {"segdxg1.DXG", "vector.DXG"})
    datos.escribir(QLatin1String(n), LeerBytes(enviados + QLatin1String(n)));
}
