#pragma once
// The program's settings: interface language, the centre's name and locality, and the
// animated start. A small INI file in the data folder, so the setup tool finds it
// beside the data it installs.

#include <QString>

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
  // Writes the three values; false when the file could not be written.
  bool guardar() const;

  int idioma = 0;         // 0..3
  QString centro;         // one line
  bool animacion = true;  // animated start (maze edition)

  const QString& ruta() const { return ruta_; }

 private:
  QString ruta_;
};

}  // namespace platform
