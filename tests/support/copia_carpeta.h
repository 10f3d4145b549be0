#pragma once
// A folder copied for a test with plain file copies (the program's checked copy is what some
// tests test, and it is slow under the sanitizers).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>

// Copies every file under `origen` (hidden ones too) to the same place under `destino`,
// making folders as needed and replacing files already there; only the files whose path
// relative to `origen` `incluir` accepts, when it is given. The relative path of the first
// file that could not be copied, or an empty string.
inline QString CopiarCarpeta(const QString& origen, const QString& destino,
                             const std::function<bool(const QString& rel)>& incluir = {}) {
  const QDir desde(origen);
  QDirIterator it(origen, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString rel = desde.relativeFilePath(it.next());
    if (incluir && !incluir(rel)) continue;
    const QString copia = destino + QLatin1Char('/') + rel;
    QDir().mkpath(QFileInfo(copia).path());
    QFile::remove(copia);
    if (!QFile::copy(desde.filePath(rel), copia)) return rel;
  }
  return QString();
}
