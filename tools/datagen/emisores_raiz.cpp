// Files of the data folder's root that are plain text: the folder's notes and the
// settings store shipped with the sample, the centre's link.

#include "tools/datagen/emisores.h"

namespace datagen {

namespace {

// A prose source copied line by line into a Latin-1 file (no byte limit).
void copiar(const Fuentes& fuentes, Salidas& salidas, const QString& fuente, const QString& salida,
            bool soloAscii) {
  const QStringList lineas = fuentes.texto(fuente);
  Fichero& f = salidas.nuevo(salida, 0);
  for (int i = 0; i < lineas.size(); ++i) {
    QString l = lineas.at(i);
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (soloAscii)
      for (QChar c : l)
        if (c.unicode() > 0x7E)
          throw ErrorDatos({fuente, i + 1}, QStringLiteral("only ASCII characters are allowed here"));
    f.linea(l, {fuente, i + 1});
  }
  f.cerrar({fuente, static_cast<int>(lineas.size())});
}

}  // namespace

void emitirRaiz(const Fuentes& fuentes, Salidas& salidas) {
  copiar(fuentes, salidas, QStringLiteral("LEEME.txt"), QStringLiteral("LEEME.txt"), false);
  // The settings store is read as UTF-8 INI: keeping it ASCII makes both readings agree.
  copiar(fuentes, salidas, QStringLiteral("ajustes.ini"), QStringLiteral("ajustes.ini"), true);
  // The centre's link to the companion online service, shown by the setup tool.
  copiar(fuentes, salidas, QStringLiteral("ln"), QStringLiteral("ln"), true);
}

}  // namespace datagen
