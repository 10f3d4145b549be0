#pragma once
// A fresh account for the life of the object: HOME and XDG_CONFIG_HOME point into an
// empty temporary folder, so the user has no documents folder until a test makes one.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class CasaNueva {
 public:
  CasaNueva() : casa_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")), habiaConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("HOME", QFile::encodeName(ruta()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ruta() + QStringLiteral("/.config")));
  }
  ~CasaNueva() {
    qputenv("HOME", casa_);
    if (habiaConfig_) qputenv("XDG_CONFIG_HOME", config_);
    else qunsetenv("XDG_CONFIG_HOME");
  }
  CasaNueva(const CasaNueva&) = delete;
  CasaNueva& operator=(const CasaNueva&) = delete;

  QString ruta() const { return QDir(dir_.path()).canonicalPath(); }
  // The documents folder the desktop would name in this home.
  QString documentos() const { return ruta() + QStringLiteral("/Documents"); }

 private:
  QTemporaryDir dir_;
  QByteArray casa_, config_;
  bool habiaConfig_;
};
