#include "platform/copiaverificada.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

QString nativa(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

constexpr qint64 kTrozo = 1 << 18;

bool fallar(InformeCopia& informe, const FalloEscritura& fallo) {
  informe.error = TextoFalloCopia(fallo);
  return false;
}

// Writes the temporary copy of destino from leer (which gives the next piece, empty at
// the end, or false on a read error) and records it; the copy is checked by its size.
bool escribirCopia(const QString& destino, qint64 tamano, QFile::Permissions permisos, InformeCopia& informe,
                   const std::function<bool(QByteArray&)>& leer, const QString& origen) {
  const QFileInfo fd(destino);
  if (fd.isDir() && !fd.isSymLink()) {
    informe.error = QStringLiteral("Ya hay una carpeta con el nombre ") + nativa(destino);
    return false;
  }
  const QString temporal = TemporalJunto(destino, "nuevo");
  QFile f(temporal);
  errno = 0;
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return fallar(informe, {CausaDeError(errno, destino), destino});
  const auto fallo = [&](int numero) {
    f.close();
    QFile::remove(temporal);
    return fallar(informe, {CausaDeError(numero, destino), destino});
  };
  QByteArray trozo;
  for (;;) {
    if (!leer(trozo)) {
      f.close();
      QFile::remove(temporal);
      informe.error = QStringLiteral("No se ha podido leer ") + nativa(origen);
      return false;
    }
    if (trozo.isEmpty()) break;
    errno = 0;
    if (f.write(trozo) != trozo.size()) return fallo(errno);
  }
  errno = 0;
  if (!f.flush()) return fallo(errno);
  f.close();
  if (f.error() != QFileDevice::NoError) return fallo(errno);
  if (QFileInfo(temporal).size() != tamano) {
    QFile::remove(temporal);
    informe.error = QStringLiteral("La copia de ") + nativa(destino) + QStringLiteral(" está incompleta");
    return false;
  }
  QFile::setPermissions(temporal, permisos);
  informe.preparadas.append({temporal, destino});
  ++informe.ficheros;
  return true;
}

}  // namespace

QString TextoFalloCopia(const FalloEscritura& fallo) {
  const QString r = nativa(fallo.ruta);
  switch (fallo.causa) {
    case CausaFallo::DiscoLleno: return QStringLiteral("No hay espacio en el disco para copiar ") + r;
    case CausaFallo::SinPermiso: return QStringLiteral("No hay permiso para escribir ") + r;
    case CausaFallo::SinCarpeta: return QStringLiteral("No existe la carpeta de ") + r;
    default: return QStringLiteral("No se ha podido copiar ") + r;
  }
}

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
  QFile f(origen);
  if (!fo.isFile() || !f.open(QIODevice::ReadOnly)) {
    informe.error = QStringLiteral("No se encuentra el fichero ") + nativa(origen);
    return false;
  }
  return escribirCopia(
      destino, fo.size(), fo.permissions(), informe,
      [&f](QByteArray& trozo) {
        trozo = f.read(kTrozo);
        return f.error() == QFileDevice::NoError;
      },
      origen);
}

bool PrepararFichero(const QString& destino, const QByteArray& datos, InformeCopia& informe,
                     QFile::Permissions permisos) {
  bool dado = false;
  return escribirCopia(
      destino, datos.size(), permisos, informe,
      [&](QByteArray& trozo) {
        trozo = dado ? QByteArray() : datos;
        dado = true;
        return true;
      },
      destino);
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

bool ColocarCopias(InformeCopia& informe) {
  struct Colocada {
    QString destino;
    QString apartado;  // the old file moved aside; empty when there was none
  };
  QList<Colocada> hechas;
  const auto renombrar = [](const QString& de, const QString& a) {
    return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) == 0;
  };
  int i = 0;
  for (; i < informe.preparadas.size(); ++i) {
    const auto& [temporal, destino] = informe.preparadas.at(i);
    const QFileInfo fd(destino);
    Colocada c{destino, QString()};
    errno = 0;
    if (fd.exists() || fd.isSymLink()) {
      c.apartado = TemporalJunto(destino, "anterior");
      if (!renombrar(destino, c.apartado)) break;
    }
    if (!renombrar(temporal, destino)) {
      const int numero = errno;
      if (!c.apartado.isEmpty()) renombrar(c.apartado, destino);
      errno = numero;
      break;
    }
    hechas.append(c);
  }
  if (i == informe.preparadas.size()) {
    for (const Colocada& c : hechas) {
      if (c.apartado.isEmpty())
        informe.creados.append(c.destino);
      else
        QFile::remove(c.apartado);
    }
    informe.preparadas.clear();
    return true;
  }
  const QString fallido = informe.preparadas.at(i).second;
  informe.error = TextoFalloCopia({CausaDeError(errno, fallido), fallido});
  // Every old file back in its place, newest first.
  for (auto it = hechas.crbegin(); it != hechas.crend(); ++it) {
    QFile::remove(it->destino);
    if (!it->apartado.isEmpty()) renombrar(it->apartado, it->destino);
  }
  for (int k = i; k < informe.preparadas.size(); ++k) QFile::remove(informe.preparadas.at(k).first);
  informe.preparadas.clear();
  return false;
}

int RetirarRestosDeCopia(const QString& carpeta, bool recursivo, const QStringList& soloDe) {
  // The names TemporalJunto gives: "." + target + ".nuevo-" or ".anterior-" + hex.
  static const QRegularExpression resto(QStringLiteral("^\\.(.+)\\.(nuevo|anterior)-[0-9a-f]{1,6}$"));
  if (!QFileInfo(carpeta).isDir()) return 0;
  int n = 0;
  QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System,
                  recursivo ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
  QStringList restos;
  while (it.hasNext()) restos << it.next();
  for (const QString& r : restos) {
    const QFileInfo fi(r);
    const QRegularExpressionMatch m = resto.match(fi.fileName());
    if (!m.hasMatch() || fi.isSymLink() || (!soloDe.isEmpty() && !soloDe.contains(m.captured(1)))) continue;
    const QString destino = fi.dir().filePath(m.captured(1));
    const bool aparte = m.captured(2) == QLatin1String("anterior");
    if (aparte && !QFileInfo::exists(destino) && !QFileInfo(destino).isSymLink()) {
      if (std::rename(QFile::encodeName(r).constData(), QFile::encodeName(destino).constData()) == 0) ++n;
    } else if (QFile::remove(r)) {
      ++n;
    }
  }
  return n;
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

void DeshacerCopia(InformeCopia& informe) {
  for (const auto& p : informe.preparadas) QFile::remove(p.first);
  informe.preparadas.clear();
  DeshacerCopia(informe.creados);
}

}  // namespace platform
