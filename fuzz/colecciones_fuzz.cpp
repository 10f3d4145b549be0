// The settings store and the maze's picture collections.

#include <iterator>

#include "fuzz/comun.h"
#include "platform/coleccion.h"
#include "platform/settingsstore.h"

namespace {

// The fuzzed bytes are read as a settings file, then the same path is passed to WebDelFabricante
// with a fixed host.
void ajustes(const QString& r) {
  platform::SettingsStore s(r);
  s.leer();
  platform::WebDelFabricante(r, QStringLiteral("ejemplo.org"));
}

// A collection that fails to load ends the run. One that loads has each of its pictures looked up
// by name.
void coleccion(const QString& r) {
  platform::ColeccionImagenes c;
  QString error;
  if (!c.cargar(r, &error)) return;
  for (const auto& imagen : c.imagenes()) c.find(imagen.nombre);
}

// The input's first byte picks one entry. Both DXG files go through coleccion.
const fuzz::Lector kLectores[] = {
    {"ajustes", "ajustes.ini", ajustes},
    {"escenario", "vector.DXG", coleccion},
    {"figura", "segdxg1.DXG", coleccion},
};

}  // namespace

SENDARA_FUZZ_TARGET(kLectores)
