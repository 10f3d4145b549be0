#include "platform/copiaverificada.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  QString temporal;
  if (informe.soloPlan || !informe.registro.isEmpty()) {
    if (informe.soloPlan) {
      informe.nombres.insert(destino, {TemporalJunto(destino, "nuevo"), TemporalJunto(destino, "anterior")});
      if (fd.exists() || fd.isSymLink()) informe.conAnterior.insert(destino);
      informe.preparadas.append({informe.nombres.value(destino).first, destino});
      ++informe.ficheros;
      return true;
    }
    // A journaled copy writes only the names its record holds.
    const auto nombre = informe.nombres.constFind(destino);
    if (nombre == informe.nombres.cend()) {
      informe.error = QStringLiteral("El origen ha cambiado durante la copia: ") + nativa(origen);
      return false;
    }
    temporal = nombre->first;
  } else {
    temporal = TemporalJunto(destino, "nuevo");
  }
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

QString TextoFalloPaso(PasoCopia paso, const QString& ruta, int numero) {
  QString que;
  switch (paso) {
    case PasoCopia::Colocar: que = QStringLiteral("No se ha podido poner en su sitio "); break;
    case PasoCopia::Reponer: que = QStringLiteral("No se ha podido volver a poner en su sitio "); break;
    case PasoCopia::Quitar: que = QStringLiteral("No se ha podido quitar "); break;
    case PasoCopia::Anotar: que = QStringLiteral("No se ha podido escribir el registro "); break;
  }
  // The cause is the system's own answer to that step, never guessed from the folder.
  const auto porque = [numero]() -> QString {
    switch (CausaDelNumero(numero)) {
      case CausaFallo::DiscoLleno: return QStringLiteral("no hay espacio en el disco");
      case CausaFallo::SinPermiso: return QStringLiteral("no hay permiso para escribir");
      case CausaFallo::SinCarpeta: return QStringLiteral("no se encuentra el fichero o su carpeta");
      default: break;
    }
    switch (numero) {
      case EIO: return QStringLiteral("el disco ha dado un fallo de lectura o escritura");
      case EBUSY:
      case ETXTBSY: return QStringLiteral("el fichero está en uso");
      case EISDIR:
      case ENOTEMPTY:
      case EEXIST: return QStringLiteral("hay una carpeta con ese nombre");
      case ENAMETOOLONG: return QStringLiteral("el nombre es demasiado largo");
      default: return QStringLiteral("el sistema ha dado el fallo número %1").arg(numero);
    }
  };
  return que + nativa(ruta) + QStringLiteral(": ") + porque();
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

bool CrearCarpeta(const QString& carpeta, InformeCopia& informe) {
  if (!informe.soloPlan) return CrearCarpeta(carpeta, informe.creados);
  const QString limpia = QDir::cleanPath(QDir(carpeta).absolutePath());
  QStringList faltan;
  for (QString r = limpia; !QFileInfo::exists(r); r = QFileInfo(r).path()) {
    faltan.prepend(r);
    if (QFileInfo(r).path() == r) break;
  }
  for (const QString& r : faltan)
    if (!informe.creados.contains(r)) informe.creados.append(r);
  return !QFileInfo::exists(limpia) || QFileInfo(limpia).isDir();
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
  if (!CrearCarpeta(destino, informe)) {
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
      if (!CrearCarpeta(dst, informe)) {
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

namespace {

// One copy of a journal: its target's folder and name, and the hex ends of the hidden
// names of its copy (".name.nuevo-X") and of the old file set aside (".name.anterior-X").
struct Anotada {
  QString carpeta, nombre, nuevo, anterior;
  bool habia = false;  // an old file stood at the target when the plan was made
  // While undoing: 1 placed over an old file, 2 placed where none was, 3 not placed,
  // 4 its old file set aside is gone (the target is left as it is).
  int estado = 0;
  // The file serial number of the copy, once written (0 before): a rename keeps it, so the
  // copy is known in its target's place whatever else was removed around it.
  quint64 ino = 0;
  QString destino() const { return carpeta + QLatin1Char('/') + nombre; }
  QString temporal() const { return carpeta + QLatin1String("/.") + nombre + QLatin1String(".nuevo-") + nuevo; }
  QString apartado() const { return carpeta + QLatin1String("/.") + nombre + QLatin1String(".anterior-") + anterior; }
};

// The record's layout; a record of another layout is not read.
constexpr int kVersionRegistro = 3;

struct Registro {
  QString fase;  // "copiando", "colocando", "colocadas", "volviendo"
  QString base;  // the copy's own folder
  QStringList carpetas;
  QList<Anotada> copias;
};

const QRegularExpression& hexFinal() {
  static const QRegularExpression r(QStringLiteral("^[0-9a-f]{1,6}$"));
  return r;
}

// The hex end of a hidden name TemporalJunto gave for destino; empty when it is not one.
QString finalDe(const QString& oculto, const QString& destino, const char* sufijo) {
  const QString antes = QFileInfo(destino).absolutePath() + QLatin1String("/.") + QFileInfo(destino).fileName() +
                        QLatin1Char('.') + QLatin1String(sufijo) + QLatin1Char('-');
  if (!oculto.startsWith(antes)) return QString();
  const QString hex = oculto.mid(antes.size());
  return hexFinal().match(hex).hasMatch() ? hex : QString();
}

bool existe(const QString& r) {
  struct stat st {};
  return ::lstat(QFile::encodeName(r).constData(), &st) == 0;
}

// The file serial number of what stands at r itself (a link is not followed); 0 when
// nothing does.
quint64 inodo(const QString& r) {
  struct stat st {};
  return ::lstat(QFile::encodeName(r).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// The first link met on the way from base down to ruta, both included, for a path within
// base; empty when there is none. Through such a link a copy, or the undoing of one, would
// reach files outside the copy's own folder. Links above base are the system's own layout
// (a home on another disk) and are followed.
QString enlaceDesde(const QString& base, const QString& ruta) {
  const QString dentro = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
  if (ruta != base && !ruta.startsWith(dentro)) return QString();
  QString r = base;
  const QStringList partes = ruta.mid(dentro.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (qsizetype i = -1; i < partes.size(); ++i) {
    if (i >= 0) r = (i == 0 ? dentro : r + QLatin1Char('/')) + partes.at(i);
    struct stat st {};
    // Nothing further down can be reached where a level is missing.
    if (::lstat(QFile::encodeName(r).constData(), &st) != 0) return QString();
    if (S_ISLNK(st.st_mode)) return r;
  }
  return QString();
}

bool renombrar(const QString& de, const QString& a) {
  return std::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) == 0;
}

bool borrar(const QString& r) { return ::unlink(QFile::encodeName(r).constData()) == 0 || errno == ENOENT; }

void sincronizarCarpeta(const QString& carpeta) {
  const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the record whole or not at all: a temporary file beside it, synced, renamed over
// it, the folder synced. On failure errno is the failed step's own.
bool escribirRegistro(const QString& ruta, const Registro& r) {
  QJsonArray carpetasCopias, copias, carpetas;
  QHash<QString, int> indice;
  for (const Anotada& a : r.copias) {
    if (!indice.contains(a.carpeta)) {
      indice.insert(a.carpeta, int(carpetasCopias.size()));
      carpetasCopias.append(a.carpeta);
    }
    QJsonArray c{indice.value(a.carpeta), a.nombre, a.nuevo, a.anterior, a.habia ? 1 : 0, QString::number(a.ino)};
    if (r.fase == QLatin1String("volviendo")) c.append(a.estado);
    copias.append(c);
  }
  for (const QString& c : r.carpetas) carpetas.append(c);
  const QByteArray datos =
      QJsonDocument(QJsonObject{{QStringLiteral("version"), kVersionRegistro}, {QStringLiteral("fase"), r.fase},
                                {QStringLiteral("base"), r.base}, {QStringLiteral("creadas"), carpetas},
                                {QStringLiteral("en"), carpetasCopias}, {QStringLiteral("copias"), copias}})
          .toJson(QJsonDocument::Compact);
  const QString carpeta = QFileInfo(ruta).absolutePath();
  errno = 0;
  if (!QDir().mkpath(carpeta)) {
    if (errno == 0) errno = ENOTDIR;
    return false;
  }
  const QString temporal = ruta + QStringLiteral(".nuevo");
  const QByteArray t = QFile::encodeName(temporal);
  // Made afresh: whatever an earlier stop left under that name (a file, a link) is never
  // written through.
  ::unlink(t.constData());
  const int fd = ::open(t.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  int numero = 0;
  qsizetype hecho = 0;
  while (hecho < datos.size()) {
    const ssize_t n = ::write(fd, datos.constData() + hecho, std::size_t(datos.size() - hecho));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      numero = n < 0 ? errno : EIO;
      break;
    }
    hecho += n;
  }
  if (numero == 0 && ::fsync(fd) != 0) numero = errno;
  ::close(fd);
  if (numero == 0 && !renombrar(temporal, ruta)) numero = errno;
  if (numero != 0) {
    ::unlink(t.constData());
    errno = numero;
    return false;
  }
  sincronizarCarpeta(carpeta);
  return true;
}

enum class Lectura { Leida, NoEsFichero, Ilegible };

// The bytes of the record at ruta, when a plain file (or a link to one) stands there. It
// is opened without waiting, so that a pipe or a device there cannot hold the caller.
Lectura leerDatos(const QString& ruta, QByteArray& datos) {
  const QByteArray r = QFile::encodeName(ruta);
  struct stat st {};
  if (::stat(r.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return Lectura::NoEsFichero;
  const int fd = ::open(r.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Lectura::Ilegible;
  // What was opened, which may not be what was looked at.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Lectura::NoEsFichero;
  }
  constexpr qsizetype kMaximo = 16 << 20;
  datos.resize(qsizetype(std::min<off_t>(kMaximo, std::max<off_t>(st.st_size, 0) + 1)));
  qsizetype leido = 0;
  while (leido < kMaximo) {
    if (leido == datos.size()) datos.resize(std::min(kMaximo, 2 * datos.size()));
    const ssize_t n = ::read(fd, datos.data() + leido, std::size_t(datos.size() - leido));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    leido += n;
  }
  ::close(fd);
  datos.truncate(leido);
  return Lectura::Leida;
}

// The first link at or below the record's own folder on the way to anything of the copy's
// own it names; empty when there is none. The files it puts in the system's folders are
// reached where those folders are, links and all.
QString enlaceEn(const Registro& r, const AlcanceRegistro& alcance) {
  QString e = enlaceDesde(r.base, r.base);
  for (const QString& c : r.carpetas)
    if (e.isEmpty()) e = enlaceDesde(r.base, c);
  QSet<QString> vistas;
  for (const Anotada& a : r.copias) {
    if (!e.isEmpty()) break;
    if (vistas.contains(a.carpeta) || alcance(r.base, a.destino(), false) == Alcance::Sistema) continue;
    e = enlaceDesde(r.base, a.carpeta);
    vistas.insert(a.carpeta);
  }
  return e;
}

// Reads a record; false when it is of another layout or names anything but what alcance
// allows: plain names, absolute clean folders, the copies' hidden names beside their
// targets, and nothing reached through a link within the record's own folder.
bool leerRegistro(const QByteArray& datos, const AlcanceRegistro& alcance, Registro& r) {
  if (!alcance) return false;
  const QJsonDocument d = QJsonDocument::fromJson(datos);
  if (!d.isObject()) return false;
  const QJsonObject o = d.object();
  if (o.value(QStringLiteral("version")).toInt(0) != kVersionRegistro) return false;
  r.fase = o.value(QStringLiteral("fase")).toString();
  if (r.fase != QLatin1String("copiando") && r.fase != QLatin1String("colocando") &&
      r.fase != QLatin1String("colocadas") && r.fase != QLatin1String("volviendo"))
    return false;
  // A NUL would end the name the system sees.
  const auto plano = [](const QString& t) { return !t.isEmpty() && !t.contains(QChar(0)); };
  const auto absoluta = [&](const QString& c) { return plano(c) && QDir::isAbsolutePath(c) && QDir::cleanPath(c) == c; };
  r.base = o.value(QStringLiteral("base")).toString();
  if (!absoluta(r.base)) return false;
  for (const QJsonValue& v : o.value(QStringLiteral("creadas")).toArray()) {
    if (!v.isString() || !absoluta(v.toString()) || alcance(r.base, v.toString(), true) != Alcance::Propio)
      return false;
    r.carpetas.append(v.toString());
  }
  const QJsonArray en = o.value(QStringLiteral("en")).toArray();
  for (const QJsonValue& v : en)
    if (!v.isString() || !absoluta(v.toString())) return false;
  static const QRegularExpression numero(QStringLiteral("^[0-9]{1,20}$"));
  for (const QJsonValue& v : o.value(QStringLiteral("copias")).toArray()) {
    const QJsonArray c = v.toArray();
    const int i = c.at(0).toInt(-1);
    const int habia = c.at(4).toInt(-1);
    const QString ino = c.at(5).toString();
    bool leido = false;
    const quint64 serie = ino.toULongLong(&leido);
    const bool inoBien = leido && numero.match(ino).hasMatch();
    Anotada a{i >= 0 && i < en.size() ? en.at(i).toString() : QString(),
              c.at(1).toString(),
              c.at(2).toString(),
              c.at(3).toString(),
              habia == 1,
              c.at(6).toInt(0),
              serie};
    if (a.carpeta.isEmpty() || !plano(a.nombre) || a.nombre.contains(QLatin1Char('/')) ||
        a.nombre == QLatin1String(".") || a.nombre == QLatin1String("..") || !hexFinal().match(a.nuevo).hasMatch() ||
        !hexFinal().match(a.anterior).hasMatch() || (habia != 0 && habia != 1) || !inoBien || a.estado < 0 ||
        a.estado > 4 || (r.fase == QLatin1String("volviendo") && a.estado == 0) ||
        alcance(r.base, a.destino(), false) == Alcance::Ajeno)
      return false;
    r.copias.append(a);
  }
  return enlaceEn(r, alcance).isEmpty();
}

// The record of a copy. Of the folders it made, only those its alcance allows are named:
// the others stay, empty, when it is undone from the record. Once the copies are written,
// each is recorded with its file serial number.
Registro registroDe(const InformeCopia& informe, const QString& fase) {
  Registro r;
  r.fase = fase;
  r.base = informe.base;
  for (const QString& c : informe.creados)
    if (informe.alcance && informe.alcance(r.base, c, true) == Alcance::Propio) r.carpetas.append(c);
  for (const auto& [temporal, destino] : informe.preparadas) {
    const QString apartado = informe.nombres.value(destino).second;
    r.copias.append({QFileInfo(destino).absolutePath(), QFileInfo(destino).fileName(),
                     finalDe(temporal, destino, "nuevo"), finalDe(apartado, destino, "anterior"),
                     informe.conAnterior.contains(destino), 0, informe.soloPlan ? 0 : inodo(temporal)});
  }
  return r;
}

}  // namespace

bool AnotarPlan(const InformeCopia& plan, const QString& registro, InformeCopia& informe) {
  if (!plan.alcance) {
    informe.error = QStringLiteral("No se puede anotar ") + nativa(registro);
    return false;
  }
  const Registro r = registroDe(plan, QStringLiteral("copiando"));
  // Whatever the record names must be readable again.
  for (const Anotada& a : r.copias) {
    if (a.nuevo.isEmpty() || a.anterior.isEmpty() || plan.alcance(r.base, a.destino(), false) == Alcance::Ajeno) {
      informe.error = QStringLiteral("No se puede anotar ") + nativa(a.destino());
      return false;
    }
  }
  const QString enlace = enlaceEn(r, plan.alcance);
  if (!enlace.isEmpty()) {
    informe.error = QStringLiteral("No se copia a través de un enlace a otro sitio: ") + nativa(enlace);
    return false;
  }
  if (!escribirRegistro(registro, r)) {
    informe.error = TextoFalloPaso(PasoCopia::Anotar, registro, errno);
    return false;
  }
  informe.registro = registro;
  informe.nombres = plan.nombres;
  informe.conAnterior = plan.conAnterior;
  informe.base = plan.base;
  informe.alcance = plan.alcance;
  return true;
}

void QuitarRegistro(const QString& registro) {
  if (registro.isEmpty() || !existe(registro)) return;
  QFile::remove(registro);
  sincronizarCarpeta(QFileInfo(registro).absolutePath());
}

Recuperacion RecuperarColocacion(const QString& registro, const AlcanceRegistro& alcance, QString* causa) {
  if (registro.isEmpty() || !existe(registro)) return Recuperacion::Nada;
  QByteArray datos;
  const Lectura lectura = leerDatos(registro, datos);
  // Not ours: it stays, and is told each time.
  if (lectura == Lectura::NoEsFichero) return Recuperacion::NoEsFichero;
  Registro r;
  if (lectura == Lectura::Ilegible || !leerRegistro(datos, alcance, r)) {
    // Not ours to act on: nothing is touched, and it is not read again.
    QuitarRegistro(registro);
    return Recuperacion::Ilegible;
  }
  // The first step that failed, for the user: the step, its file and the system's cause.
  QString primerFallo;
  const auto hecho = [&](bool ok, PasoCopia paso, const QString& ruta) {
    if (!ok && primerFallo.isEmpty()) primerFallo = TextoFalloPaso(paso, ruta, errno);
    return ok;
  };
  const auto fallida = [&] {
    if (causa) *causa = primerFallo;
    return Recuperacion::Fallida;
  };
  bool bien = true;
  Recuperacion resultado = Recuperacion::Anterior;
  if (r.fase == QLatin1String("copiando")) {
    // No target was touched yet.
    for (const Anotada& a : r.copias) bien = hecho(borrar(a.temporal()), PasoCopia::Quitar, a.temporal()) && bien;
    resultado = Recuperacion::SinCambios;
  } else {
    if (r.fase == QLatin1String("colocando")) {
      // A copy is in place when its own file stands at its target: the name alone says
      // nothing once hidden files have been taken away by hand. Every copy was placed only
      // when every one is seen so.
      const auto colocada = [](const Anotada& a) { return a.ino != 0 && inodo(a.destino()) == a.ino; };
      if (std::all_of(r.copias.cbegin(), r.copias.cend(), colocada)) {
        r.fase = QStringLiteral("colocadas");
      } else {
        // What each copy had reached, recorded before anything is moved back, so that
        // undoing is the same however often it is stopped and started again. A target is
        // removed only where it is the copy itself and no old file stood; where its old file
        // is gone, it stays. A copy not placed left its old file where it was, or set aside
        // when stopped between its two renames.
        for (Anotada& a : r.copias) {
          if (colocada(a))
            a.estado = !a.habia ? 2 : existe(a.apartado()) ? 1 : 4;
          else
            a.estado = a.habia && !existe(a.destino()) && !existe(a.apartado()) ? 4 : 3;
        }
        r.fase = QStringLiteral("volviendo");
        if (!hecho(escribirRegistro(registro, r), PasoCopia::Anotar, registro)) return fallida();
      }
    }
    if (r.fase == QLatin1String("colocadas")) {
      for (const Anotada& a : r.copias) bien = hecho(borrar(a.apartado()), PasoCopia::Quitar, a.apartado()) && bien;
      resultado = Recuperacion::Nueva;
    } else {
      bool perdidas = false, anteriores = false;
      for (auto it = r.copias.crbegin(); it != r.copias.crend(); ++it) {
        const Anotada& a = *it;
        anteriores = anteriores || a.habia;
        if (a.estado == 1) {
          if (existe(a.apartado())) bien = hecho(renombrar(a.apartado(), a.destino()), PasoCopia::Reponer, a.destino()) && bien;
        } else if (a.estado == 2) {
          // Only the copy itself, should something else have taken its place since.
          if (inodo(a.destino()) == a.ino) bien = hecho(borrar(a.destino()), PasoCopia::Quitar, a.destino()) && bien;
        } else if (a.estado == 3) {
          if (existe(a.apartado()) && !existe(a.destino()))
            bien = hecho(renombrar(a.apartado(), a.destino()), PasoCopia::Reponer, a.destino()) && bien;
          bien = hecho(borrar(a.temporal()), PasoCopia::Quitar, a.temporal()) && bien;
        } else {
          bien = hecho(borrar(a.temporal()), PasoCopia::Quitar, a.temporal()) && bien;
          perdidas = true;
        }
      }
      resultado = perdidas ? Recuperacion::Incompleta : anteriores ? Recuperacion::Anterior : Recuperacion::Retirada;
    }
  }
  if (resultado != Recuperacion::Nueva)
    for (auto it = r.carpetas.crbegin(); it != r.carpetas.crend(); ++it) QDir().rmdir(*it);
  if (!bien) return fallida();
  QuitarRegistro(registro);
  return resultado;
}

bool ColocarCopias(InformeCopia& informe) {
  struct Colocada {
    QString destino;
    QString apartado;  // the old file moved aside; empty when there was none
  };
  QList<Colocada> hechas;
  const bool anotada = !informe.registro.isEmpty();
  Registro enCurso;
  if (anotada) {
    // The copies on the disk before the record says they go in place.
    QSet<QString> carpetas;
    for (const auto& p : informe.preparadas) carpetas.insert(QFileInfo(p.second).absolutePath());
    for (const QString& c : carpetas) {
      const int fd = ::open(QFile::encodeName(c).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
      }
    }
    enCurso = registroDe(informe, QStringLiteral("colocando"));
    if (!escribirRegistro(informe.registro, enCurso)) {
      informe.error = TextoFalloPaso(PasoCopia::Anotar, informe.registro, errno);
      return false;
    }
  }
  int i = 0;
  int numero = 0;  // the failed rename's own error
  for (; i < informe.preparadas.size(); ++i) {
    if (informe.alColocar) informe.alColocar(i);
    const auto& [temporal, destino] = informe.preparadas.at(i);
    const QFileInfo fd(destino);
    Colocada c{destino, QString()};
    if (fd.exists() || fd.isSymLink()) {
      c.apartado = anotada ? informe.nombres.value(destino).second : TemporalJunto(destino, "anterior");
      if (!renombrar(destino, c.apartado)) {
        numero = errno;
        break;
      }
    }
    if (!renombrar(temporal, destino)) {
      numero = errno;
      if (!c.apartado.isEmpty()) renombrar(c.apartado, destino);
      break;
    }
    hechas.append(c);
  }
  if (i == informe.preparadas.size()) {
    if (informe.alColocar) informe.alColocar(i);
    if (anotada) {
      // From here on the new version stands whatever stops the rest. Should the record
      // not be written, the copies are still seen in place from the disk.
      enCurso.fase = QStringLiteral("colocadas");
      escribirRegistro(informe.registro, enCurso);
      if (informe.alColocar) informe.alColocar(i + 1);
    }
    for (const Colocada& c : hechas) {
      if (c.apartado.isEmpty())
        informe.creados.append(c.destino);
      else
        QFile::remove(c.apartado);
    }
    informe.preparadas.clear();
    QuitarRegistro(informe.registro);
    return true;
  }
  // The file was copied whole: what failed is putting it in its place.
  informe.error = TextoFalloPaso(PasoCopia::Colocar, informe.preparadas.at(i).second, numero);
  if (anotada) {
    // Undone as a start after an interruption would undo it, from the record.
    QString causa;
    if (RecuperarColocacion(informe.registro, informe.alcance, &causa) == Recuperacion::Fallida)
      informe.sinDeshacer = causa.isEmpty() ? informe.error : causa;
    informe.preparadas.clear();
    return false;
  }
  // Every old file back in its place, newest first.
  for (auto it = hechas.crbegin(); it != hechas.crend(); ++it) {
    QFile::remove(it->destino);
    if (!it->apartado.isEmpty()) renombrar(it->apartado, it->destino);
  }
  for (int k = i; k < informe.preparadas.size(); ++k) QFile::remove(informe.preparadas.at(k).first);
  informe.preparadas.clear();
  return false;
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
