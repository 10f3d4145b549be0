#pragma once
// A temporary home for the setup tool's tests: HOME and the XDG folders point into a
// temporary directory (documents and desktop under Spanish names), and an installation
// medium holds a copy of the shipped data folder and a small stand-in program.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class CasaTemporal : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  QString casa() const { return dir_.path() + QStringLiteral("/casa"); }
  QString documentos() const { return casa() + QStringLiteral("/Documentos"); }
  QString escritorio() const { return casa() + QStringLiteral("/Escritorio"); }
  QString aplicaciones() const { return casa() + QStringLiteral("/.local/share/applications"); }
  // The folder the setup tool runs from.
  QString medio() const { return dir_.path() + QStringLiteral("/medio"); }
  QString raiz() const { return dir_.path(); }

 public:
  // Every file under a folder, as paths relative to it, sorted.
  static QStringList ficheros(const QString& carpeta);
  // Reads a whole file.
  static QByteArray leer(const QString& ruta);
  static void escribir(const QString& ruta, const QByteArray& datos);
  // desktop-file-validate's verdict on a file: empty when it passes; the tool's output
  // otherwise. Unset when the tool is not installed, which the test records as a skip (a
  // failure where every tool must be there).
  static std::optional<QString> validarEntrada(const QString& ruta);

 private:
  QTemporaryDir dir_;
  QList<QPair<QByteArray, QByteArray>> entorno_;
};
