/*
 * Loads the sound module libsendara_sonido.so from beside the program the first time a sound is
 * needed, and forwards calls to its three exported functions. While the module is absent, each
 * public function gives silence, false or an empty path. The load is tried at most once per run,
 * and only after the QCoreApplication exists, since the path comes from the application's
 * directory.
 */
#include "platform/sonido/sonido.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <dlfcn.h>

namespace platform {

namespace {

using HaySalidaFn = bool (*)();
using ReproducirFn = void (*)(const QString*);
using FicheroFn = void (*)(QString*);

// The function pointers are stored together or not at all: if any symbol is missing, all three
// stay null, so checking one pointer is enough before calling.
struct Modulo {
  bool intentado = false;
  HaySalidaFn haySalida = nullptr;
  ReproducirFn reproducir = nullptr;
  FicheroFn fichero = nullptr;
};
Modulo modulo;

// The Qt Multimedia module, loaded once, the first time a sound is needed, from beside
// the program. Not found, the sounds are silence.
const Modulo& Cargar() {
  // Without an application the attempt is not marked, so a later call, made once the application
  // exists, can still load the module.
  if (modulo.intentado || !QCoreApplication::instance()) return modulo;
  modulo.intentado = true;
  const QString ruta = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libsendara_sonido.so"));
  // RTLD_LOCAL keeps the module's symbols, and Qt Multimedia's under it, out of the global
  // namespace; they are reached only through this handle. RTLD_NOW makes a module with unresolved
  // symbols fail here rather than at a later call.
  void* biblioteca = dlopen(QFile::encodeName(ruta).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!biblioteca) return modulo;
  auto haySalida = reinterpret_cast<HaySalidaFn>(dlsym(biblioteca, "sendara_sonido_hay_salida"));
  auto reproducir = reinterpret_cast<ReproducirFn>(dlsym(biblioteca, "sendara_sonido_reproducir"));
  auto fichero = reinterpret_cast<FicheroFn>(dlsym(biblioteca, "sendara_sonido_fichero"));
  if (haySalida && reproducir && fichero) {
    modulo.haySalida = haySalida;
    modulo.reproducir = reproducir;
    modulo.fichero = fichero;
  }
  return modulo;
}

}  // namespace

bool HaySalidaDeAudio() {
  const Modulo& m = Cargar();
  return m.haySalida && m.haySalida();
}

bool SonidoDisponible() { return Cargar().reproducir != nullptr; }

void ReproducirFichero(const QString& ruta) {
  if (!QCoreApplication::instance() || !QFileInfo(ruta).isFile()) return;
  const Modulo& m = Cargar();
  if (!m.reproducir) return;
  const QString absoluta = QFileInfo(ruta).absoluteFilePath();
  m.reproducir(&absoluta);
}

QString FicheroSonando() {
  QString ruta;
  // Reads modulo directly instead of calling Cargar(), so asking never loads the module; before
  // any sound was played it returns an empty path.
  if (modulo.fichero) modulo.fichero(&ruta);
  return ruta;
}

}  // namespace platform
