#include "corte.h"

#include <QFile>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
int gRenombresHastaElCorte = 0;
QByteArray gCarpetaDelCorte;
}  // namespace

void CortarAlRenombrar(const QString& carpeta, int n) {
  gCarpetaDelCorte = QFile::encodeName(carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/'));
  gRenombresHastaElCorte = n;
}

extern "C" int rename(const char* de, const char* a) {
  if (gRenombresHastaElCorte > 0 && std::strncmp(a, gCarpetaDelCorte.constData(), gCarpetaDelCorte.size()) == 0 &&
      --gRenombresHastaElCorte == 0)
    ::kill(::getpid(), SIGKILL);
  return int(::syscall(SYS_renameat, AT_FDCWD, de, AT_FDCWD, a));
}
