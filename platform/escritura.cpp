/*
 * Maps system error numbers to causes the windows can report, and writes files so that a failure
 * keeps the old one. EscribirFichero writes through QSaveFile, ColocarFichero renames a finished
 * temporary file into place, and TemporalJunto picks a free hidden name beside a target. When
 * errno names nothing clear, CausaDeError looks at the folder.
 */
#include "platform/escritura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

CausaFallo CausaDelNumero(int numero) {
  switch (numero) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return CausaFallo::DiscoLleno;
    case EACCES:
    case EPERM:
    case EROFS:
      return CausaFallo::SinPermiso;
    case ENOENT:
    case ENOTDIR:
      return CausaFallo::SinCarpeta;
    default:
      return CausaFallo::Otra;
  }
}

// A number that names a cause wins; otherwise the checks run in order: folder missing, not
// writable, then under 64 KiB free. For example, errno 0 with a writable folder holding 10 KiB
// free gives DiscoLleno.
CausaFallo CausaDeError(int numero, const QString& ruta) {
  if (const CausaFallo c = CausaDelNumero(numero); c != CausaFallo::Otra) return c;
  const QFileInfo fichero(ruta);
  const QString carpeta = fichero.absolutePath();
  if (!QFileInfo(carpeta).isDir()) return CausaFallo::SinCarpeta;
  if (::access(QFile::encodeName(carpeta).constData(), W_OK) != 0 ||
      (fichero.exists() && ::access(QFile::encodeName(ruta).constData(), W_OK) != 0))
    return CausaFallo::SinPermiso;
  const QStorageInfo disco(carpeta);
  if (disco.isValid() && disco.bytesAvailable() < 64 * 1024) return CausaFallo::DiscoLleno;
  return CausaFallo::Otra;
}

CausaFallo CausaDeCorte(int numero, const QString& cortado, const QString& ruta) {
  if (numero == ENOSPC || numero == EFBIG || numero == EDQUOT) return CausaFallo::DiscoLleno;
  rlimit limite{};
  // A cut file that reached the soft RLIMIT_FSIZE limit counts as a full disk even when errno said
  // nothing.
  if (getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY &&
      QFileInfo(cortado).size() >= static_cast<qint64>(limite.rlim_cur))
    return CausaFallo::DiscoLleno;
  return CausaDeError(0, ruta);
}

FalloEscritura EscribirFichero(const QString& ruta, const QByteArray& datos) {
  QSaveFile f(ruta);
  const auto fallo = [&](int numero) {
    f.cancelWriting();
    return FalloEscritura{CausaDeError(numero, ruta), ruta};
  };
  // errno is cleared before each step so that a number left by an earlier call is not taken as
  // this step's cause.
  errno = 0;
  if (!f.open(QIODevice::WriteOnly)) return fallo(errno);
  errno = 0;
  if (f.write(datos) != datos.size()) return fallo(errno);
  // The buffer's last bytes reach the disk here: commit() would rename a cut file even
  // when this fails, so it is checked first.
  errno = 0;
  if (!f.flush()) return fallo(errno);
  errno = 0;
  if (!f.commit()) return FalloEscritura{CausaDeError(errno, ruta), ruta};
  return {};
}

FalloEscritura ColocarFichero(const QString& temporal, const QString& ruta) {
  errno = 0;
  if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0) {
    const int numero = errno;
    // Removing the temporary file means a failed rename leaves no hidden copy behind.
    QFile::remove(temporal);
    return FalloEscritura{CausaDeError(numero, ruta), ruta};
  }
  return {};
}

void IgnorarLimiteDeTamano() { std::signal(SIGXFSZ, SIG_IGN); }

QString TemporalJunto(const QString& ruta, const char* sufijo) {
  const QFileInfo fi(ruta);
  const QDir carpeta = fi.absoluteDir();
  for (;;) {
    const QString nombre = QLatin1Char('.') + fi.fileName() + QLatin1Char('.') + QLatin1String(sufijo) +
                           QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate() % 0x1000000, 16);
    const QString r = carpeta.filePath(nombre);
    // A dangling link fails exists(), so isSymLink is checked too.
    if (!QFileInfo(r).exists() && !QFileInfo(r).isSymLink()) return r;
  }
}

}  // namespace platform
