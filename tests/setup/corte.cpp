/*
 * Replaces the C library's rename inside the test program. Each call first counts down renames
 * into the armed folder and kills the process with SIGKILL when the count reaches zero. It then
 * tries the failure rules in order, and otherwise does the rename with renameat relative to the
 * current directory. File-scope globals hold the countdown, the folder and the rules until
 * DejarDeFallar clears them.
 */
#include "corte.h"

#include <QFile>
#include <QList>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
int gRenombresHastaElCorte = 0;
QByteArray gCarpetaDelCorte;

struct Fallo {
  QByteArray destino;
  int numero = 0;
  int veces = 0;
  bool trasOtroFallo = false;
};
QList<Fallo> gFallos;
bool gYaFallo = false;
}  // namespace

void CortarAlRenombrar(const QString& carpeta, int n) {
  // A trailing slash is added so that only paths inside the folder match the prefix, not a sibling
  // whose name merely starts the same way.
  gCarpetaDelCorte = QFile::encodeName(carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/'));
  gRenombresHastaElCorte = n;
}

void FallarAlRenombrar(const QString& destino, int numero, int veces, bool trasOtroFallo) {
  gFallos.append({QFile::encodeName(destino), numero, veces, trasOtroFallo});
}

void DejarDeFallar() {
  gFallos.clear();
  gYaFallo = false;
}

extern "C" int rename(const char* de, const char* a) {
  if (gRenombresHastaElCorte > 0 && std::strncmp(a, gCarpetaDelCorte.constData(), gCarpetaDelCorte.size()) == 0 &&
      --gRenombresHastaElCorte == 0)
    ::kill(::getpid(), SIGKILL);
  for (Fallo& f : gFallos) {
    // A rule whose veces has reached 0 is used up. A rule with -1 is never decremented, so it
    // fails every time. A rule marked trasOtroFallo waits until another rule has failed a rename.
    if (f.veces == 0 || f.destino != a || (f.trasOtroFallo && !gYaFallo)) continue;
    if (f.veces > 0) --f.veces;
    if (!f.trasOtroFallo) gYaFallo = true;
    errno = f.numero;
    return -1;
  }
  return int(::syscall(SYS_renameat, AT_FDCWD, de, AT_FDCWD, a));
}
