#pragma once
// The program's settings: interface language, the centre's name and locality, and the
// animated start. A small INI file in the data folder, so the setup tool finds it
// beside the data it installs.
//
// The file is a school's own: it may be written in UTF-8 or in Latin-1 (the encoding of
// every other file of the folder), hold comments and groups of other programs. It is
// read as UTF-8 when it is valid UTF-8 and as Latin-1 otherwise, and a save rewrites only
// the lines of the values that changed, in the file's own encoding: every other line
// keeps its bytes and its place.

#include <QString>

#include "platform/escritura.h"

namespace platform {

// The maker's web host: the setting Configura/Web of the store at `ruta` when it is a
// plain host name (letters, digits, hyphens, dots), else `porDefecto`.
QString WebDelFabricante(const QString& ruta, const QString& porDefecto);

class SettingsStore {
 public:
  explicit SettingsStore(QString ruta) : ruta_(std::move(ruta)) {}

  // Reads the file. An absent or damaged file, or a value out of range, leaves the
  // defaults: language 0, empty centre name, animated start on. False when the file
  // could not be read.
  bool leer();
  // Writes the three values (only those that differ from the file's); false, with why
  // in fallo, when the file could not be written. The old file is then kept whole.
  bool guardar(FalloEscritura* fallo = nullptr) const;

  int idioma = 0;         // 0..3
  QString centro;         // one line
  bool animacion = true;  // animated start (maze edition)

  const QString& ruta() const { return ruta_; }

 private:
  QString ruta_;
};

}  // namespace platform
