#include "platform/copiaverificada.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {
QString nativa(const QString& ruta) { return QDir::toNativeSeparators(ruta); }
}  // namespace

bool CrearCarpeta(const QString& carpeta, QStringList& creados) {
  const QString limpia = QDir::cleanPath(QDir(carpeta).absolutePath());
  QFileInfo fi(limpia);
  if (fi.isDir()) return true;
  // The missing levels, from the top down, so that they can be taken away again.
  QStringList faltan;
  for (QString r = limpia; !QFileInfo::exists(r); r = QFileInfo(r).path()) {
    faltan.prepend(r);
    if (QFileInfo(r).path() == r) break;
  }
  for (const QString& r : faltan) {
    if (!QDir().mkdir(r)) return false;
    creados.append(r);
  }
  return QFileInfo(limpia).isDir();
}

bool CopiarFichero(const QString& origen, const QString& destino, InformeCopia& informe) {
  const QFileInfo fo(origen);
  if (!fo.isFile()) {
    informe.error = QStringLiteral("No se encuentra el fichero ") + nativa(origen);
    return false;
  }
  const QFileInfo fd(destino);
  const bool existia = fd.exists() || fd.isSymLink();
  if (fd.isDir() && !fd.isSymLink()) {
    informe.error = QStringLiteral("Ya hay una carpeta con el nombre ") + nativa(destino);
    return false;
  }
  if (existia && !QFile::remove(destino)) {
    informe.error = QStringLiteral("No se puede reemplazar ") + nativa(destino);
    return false;
  }
  QFile f(origen);
  if (!f.copy(destino)) {
    informe.error = QStringLiteral("No se ha podido copiar ") + nativa(destino) + QStringLiteral(" (") +
                    f.errorString() + QLatin1Char(')');
    return false;
  }
  if (!existia) informe.creados.append(destino);
  if (QFileInfo(destino).size() != fo.size()) {
    informe.error = QStringLiteral("La copia de ") + nativa(destino) + QStringLiteral(" está incompleta");
    return false;
  }
  QFile::setPermissions(destino, fo.permissions());
  ++informe.ficheros;
  return true;
}

bool CopiarArbol(const QString& origen, const QString& destino, InformeCopia& informe,
                 const std::function<bool(const QString&)>& conservar) {
  const QDir raiz(origen);
  if (!QFileInfo(origen).isDir()) {
    informe.error = QStringLiteral("No se encuentra la carpeta ") + nativa(origen);
    return false;
  }
  if (!CrearCarpeta(destino, informe.creados)) {
    informe.error = QStringLiteral("No se ha podido crear la carpeta ") + nativa(destino);
    return false;
  }
  // Sorted, so that a failure always stops at the same file.
  QStringList entradas;
  QDirIterator it(origen, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entradas.append(raiz.relativeFilePath(it.next()));
  entradas.sort();
  for (const QString& rel : entradas) {
    const QString src = raiz.filePath(rel);
    const QString dst = QDir(destino).filePath(rel);
    const QFileInfo fi(src);
    if (fi.isDir()) {
      if (QFileInfo(dst).exists() && !QFileInfo(dst).isDir()) {
        informe.error = QStringLiteral("Ya hay un fichero con el nombre ") + nativa(dst);
        return false;
      }
      if (!CrearCarpeta(dst, informe.creados)) {
        informe.error = QStringLiteral("No se ha podido crear la carpeta ") + nativa(dst);
        return false;
      }
      continue;
    }
    if (conservar && QFileInfo::exists(dst) && conservar(rel)) continue;
    if (!CopiarFichero(src, dst, informe)) return false;
  }
  return true;
}

void DeshacerCopia(const QStringList& creados) {
  for (auto it = creados.crbegin(); it != creados.crend(); ++it) {
    const QFileInfo fi(*it);
    if (fi.isDir() && !fi.isSymLink())
      QDir().rmdir(*it);
    else
      QFile::remove(*it);
  }
}

}  // namespace platform
