// Writes the engine sound motor.wav into the data folder given as the only argument.

#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "tools/sonido_motor/motor.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s CARPETA_DE_DATOS\n", argv[0]);
    return 2;
  }
  QSaveFile f(QFile::decodeName(argv[1]) + QStringLiteral("/motor.wav"));
  if (!f.open(QIODevice::WriteOnly) || f.write(sonido_motor::Wav()) < 0 || !f.commit()) {
    std::fprintf(stderr, "no se pudo escribir %s/motor.wav\n", argv[1]);
    return 1;
  }
  return 0;
}
