#include "data/fichero_texto.h"

#include <QSaveFile>

bool EscribirLineasTexto(const QString& ruta, const QStringList& lineas, QString& error) {
  QByteArray texto;
  for (const QString& l : lineas) texto += l.toUtf8() + '\n';
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit()) {
    error = f.errorString();
    f.cancelWriting();
    return false;
  }
  return true;
}
