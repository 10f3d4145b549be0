/*
 * Builds a temporary home for each test. SetUp saves the HOME and XDG variables and points them
 * into the temporary directory, and writes a user-dirs file that places documents and desktop
 * under Spanish names. It then fills the medium with a copy of the data folder, a small
 * shell-script program and a sound-module file. TearDown restores each saved variable or unsets it
 * again. The static helpers list, read and write files, and run desktop-file-validate on an entry.
 */
#include "casa_temporal.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "support/copia_carpeta.h"
#include "support/herramientas.h"


namespace {
const char* const kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR"};
}

void CasaTemporal::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  entorno_.clear();
  // The old values are saved before any change. An unset variable gives a default-constructed,
  // null array, which TearDown uses to unset it rather than set it empty.
  for (const char* v : kVariables) entorno_.append({QByteArray(v), qgetenv(v)});
  QDir().mkpath(casa() + QStringLiteral("/.config"));
  qputenv("HOME", casa().toUtf8());
  qputenv("XDG_CONFIG_HOME", (casa() + QStringLiteral("/.config")).toUtf8());
  qputenv("XDG_DATA_HOME", (casa() + QStringLiteral("/.local/share")).toUtf8());
  qunsetenv("XDG_DOCUMENTS_DIR");
  qunsetenv("XDG_DESKTOP_DIR");
  // With both variables unset above, only this file names the documents and desktop folders,
  // relative to the new HOME.
  escribir(casa() + QStringLiteral("/.config/user-dirs.dirs"),
           "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n");
  QDir().mkpath(documentos());

  // A plain copy: the medium is where the tool under test reads from, not what it tests.
  // A test that sets up again copies over its own folder.
  const QString fallo = CopiarCarpeta(QStringLiteral(SENDARA_DATA_DIR), medio() + QStringLiteral("/sendara21_22"));
  // CopiarCarpeta returns an error text, which is empty on success.
  ASSERT_TRUE(fallo.isEmpty()) << fallo.toStdString();
  const QString programa = medio() + QStringLiteral("/SendaraWindows21_22");
  escribir(programa, "#!/bin/sh\necho Sendara\n");
  // The program gets read and write for its owner and read for others, with no execute bit.
  QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  escribir(medio() + QStringLiteral("/libsendara_sonido.so"), "modulo de sonido");
}

void CasaTemporal::TearDown() {
  for (const auto& [nombre, valor] : entorno_) {
    if (valor.isNull())
      qunsetenv(nombre.constData());
    else
      qputenv(nombre.constData(), valor);
  }
}

QStringList CasaTemporal::ficheros(const QString& carpeta) {
  QStringList r;
  QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) r.append(QDir(carpeta).relativeFilePath(it.next()));
  // Sorted, so two listings compare equal whatever order the iterator walks in.
  r.sort();
  return r;
}

QByteArray CasaTemporal::leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void CasaTemporal::escribir(const QString& ruta, const QByteArray& datos) {
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  // A failed open ends the helper and fails the test. The result of write is not checked.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
  f.write(datos);
}

std::optional<QString> CasaTemporal::validarEntrada(const QString& ruta) {
  const QString herramienta = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (herramienta.isEmpty()) {
    AnotarFaltaDeHerramienta(__FILE__, __LINE__, "desktop-file-validate is not installed");
    return std::nullopt;
  }
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(herramienta, {ruta});
  // A run longer than 30 seconds is reported as its own failure text.
  if (!p.waitForFinished(30000)) return QStringLiteral("desktop-file-validate did not finish");
  const QString salida = QString::fromUtf8(p.readAll()).trimmed();
  // Any abnormal exit, nonzero code or output at all counts as a failure. The tool's output is
  // returned when there is any; otherwise the exit code is returned.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !salida.isEmpty())
    return salida.isEmpty() ? QStringLiteral("exit code %1").arg(p.exitCode()) : salida;
  return QString();
}
