#pragma once
// Writing a whole file so that a failure never replaces a good one: the new text goes to
// a temporary file beside it, every write and the flush are checked, and only then is
// the temporary file renamed over the old one. A failure keeps the old file as it was
// and says why in terms the windows can put in the interface language.

#include <QByteArray>
#include <QString>

namespace platform {

enum class CausaFallo {
  Ninguna,
  DiscoLleno,  // no space left, a quota or a file-size limit
  SinPermiso,  // no permission, or a read-only disk
  SinCarpeta,  // the folder does not exist (or a part of its path is no folder)
  Otra,
};

struct FalloEscritura {
  CausaFallo causa = CausaFallo::Ninguna;
  QString ruta;  // the file that could not be written
  bool ok() const { return causa == CausaFallo::Ninguna; }
};

// The cause a system error number (errno) names; Otra when it names none of them.
CausaFallo CausaDelNumero(int numero);

// The cause behind a system error number met while writing ruta; when the number says
// nothing clear, the cause is read from the file's folder.
CausaFallo CausaDeError(int numero, const QString& ruta);

// The cause of a file cut short while it was written by code that does not report its
// errors (numero: errno just after): a full disk when the system said so or the file
// reached the process's file-size limit, else read from the file's folder.
CausaFallo CausaDeCorte(int numero, const QString& cortado, const QString& ruta);

// Writes datos as the whole content of ruta (see the top of this file).
FalloEscritura EscribirFichero(const QString& ruta, const QByteArray& datos);

// Puts the finished temporary file temporal in place of ruta with one rename, which
// either replaces the old file whole or leaves it alone. On failure temporal is removed.
FalloEscritura ColocarFichero(const QString& temporal, const QString& ruta);

// A write past the process's file-size limit (RLIMIT_FSIZE) raises SIGXFSZ, whose default
// ends the process mid-write. Each program ignores it first thing, so such a write fails
// with EFBIG and goes through the same message and rollback as a full disk.
void IgnorarLimiteDeTamano();

// A free name for a temporary file beside ruta (hidden, in the same folder, so the
// final rename never crosses disks).
QString TemporalJunto(const QString& ruta, const char* sufijo);

}  // namespace platform
