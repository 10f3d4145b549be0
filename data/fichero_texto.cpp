/*
 * Chooses the folder the save dialog opens in, writes text files through
 * platform::EscribirFichero, and turns a failed write into the message shown to the pupil, built
 * from txt captions.
 */
#include "data/fichero_texto.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "data/enlace.h"

QString CarpetaParaGuardar() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!docs.isEmpty() && QFileInfo(docs).isDir()) return docs;
  return QDir::homePath();
}

bool EscribirLineasTexto(const QString& ruta, const QStringList& lineas, QString& error) {
  QByteArray texto;
  // Each line is encoded as UTF-8 and followed by '\n', so the last line ends with one too; an
  // empty list gives empty text.
  for (const QString& l : lineas) texto += l.toUtf8() + '\n';
  const platform::FalloEscritura fallo = platform::EscribirFichero(ruta, texto);
  if (fallo.ok()) return true;
  error = MensajeFalloEscritura(fallo);
  return false;
}

QString MensajeFalloEscritura(const platform::FalloEscritura& fallo) {
  // 741 covers any cause not listed. For example, DiscoLleno gives txt[738], a space, then the
  // path with native separators.
  int linea = 741;
  switch (fallo.causa) {
    case platform::CausaFallo::DiscoLleno: linea = 738; break;
    case platform::CausaFallo::SinPermiso: linea = 739; break;
    case platform::CausaFallo::SinCarpeta: linea = 740; break;
    default: break;
  }
  return txt[linea] + QLatin1Char(' ') + QDir::toNativeSeparators(fallo.ruta);
}
