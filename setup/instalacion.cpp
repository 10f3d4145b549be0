#include "setup/instalacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "data/limites.h"
#include "platform/accesodirecto.h"
#include "platform/copiaverificada.h"
#include "platform/settingsstore.h"
#include "platform/texto.h"
#include "platform/traducciones.h"

const QString CarpetaDatos = QStringLiteral("sendara21_22");
const QString FicheroAjustes = QStringLiteral("ajustes.ini");
const QString ProgramaEdicion = QStringLiteral("SendaraWindows21_22");
const QString NombreAcceso = QStringLiteral("SendaraWindows21_22");
const QString CarpetaPropuesta = QStringLiteral("ProgramaSendara21_22");
const QString WebFabricantePorDefecto = QStringLiteral("vexo.example");

namespace {

QString nativa(const QString& r) { return QDir::toNativeSeparators(r); }

// True when a lies in b or is b.
bool dentroDe(const QString& a, const QString& b) {
  return a == b || a.startsWith(b.endsWith(QLatin1Char('/')) ? b : b + QLatin1Char('/'));
}

QString canonica(const QString& r) {
  const QString c = QFileInfo(r).canonicalFilePath();
  return c.isEmpty() ? QDir::cleanPath(QDir(r).absolutePath()) : c;
}

}  // namespace

bool CargarIdiomaConfigura() { return platform::CargarTraduccionesQt(0); }

QString DocumentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString ReadFirstLine(const QString& fichero) {
  QFile f(fichero);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  const QByteArray linea = f.readLine(4096);
  // The data folder's text files are Latin-1.
  return platform::TrimPas(QString::fromLatin1(linea));
}

QString WebFabricante(const QString& ajustes) { return platform::WebDelFabricante(ajustes, WebFabricantePorDefecto); }

QString PaginaCentros(const QString& host, bool conEsquema) {
  const QString p = host + QStringLiteral("/vexo/formulario.htm");
  return conEsquema ? QStringLiteral("https://") + p : p;
}

QString CarpetaAbsoluta(const QString& texto, const QString& docs) {
  QString t = platform::TrimPas(texto);
  if (t.isEmpty()) return QString();
  if (t == QLatin1String("~"))
    t = QDir::homePath();
  else if (t.startsWith(QLatin1String("~/")))
    t = QDir::homePath() + t.mid(1);
  if (QDir::isRelativePath(t)) t = QDir(docs.isEmpty() ? QDir::homePath() : docs).filePath(t);
  return QDir::cleanPath(t);
}

QString ComprobarOrigen(const QString& exeFolder) {
  const QString datos = QDir(exeFolder).filePath(CarpetaDatos);
  const QString programa = QDir(exeFolder).filePath(ProgramaEdicion);
  if (!QFileInfo(datos).isDir())
    return QStringLiteral("Falta la carpeta de datos junto al programa de instalación:\r") + nativa(datos) +
           QStringLiteral("\rNo se ha instalado nada.");
  if (!QFileInfo(programa).isFile())
    return QStringLiteral("Falta el programa junto al programa de instalación:\r") + nativa(programa) +
           QStringLiteral("\rNo se ha instalado nada.");
  return QString();
}

QString ComprobarDestino(const QString& exeFolder, const QString& carpeta) {
  if (carpeta.isEmpty()) return QStringLiteral("No se ha indicado la carpeta de instalación.");
  const QString origen = canonica(QDir(exeFolder).filePath(CarpetaDatos));
  const QString destino = canonica(QDir(carpeta).filePath(CarpetaDatos));
  if (dentroDe(destino, origen) || dentroDe(origen, destino) || canonica(carpeta) == canonica(exeFolder))
    return QStringLiteral("No se puede instalar en la carpeta del propio programa de instalación:\r") +
           nativa(carpeta);
  return QString();
}

bool HayInstalacion(const QString& carpeta) {
  const QDir d(carpeta);
  return QFileInfo::exists(d.filePath(CarpetaDatos)) || QFileInfo::exists(d.filePath(ProgramaEdicion));
}

QStringList CarpetasAccesos() {
  return {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
          QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)};
}

int RetirarRestosDeInstalacion(const QString& carpeta) {
  // Beside the program only the program's own files: the folder may be one the user keeps
  // other things in.
  return platform::RetirarRestosDeCopia(carpeta, false, {ProgramaEdicion, QStringLiteral("libsendara_sonido.so")}) +
         platform::RetirarRestosDeCopia(QDir(carpeta).filePath(CarpetaDatos), true);
}

int RetirarRestosDeInstalaciones(const QString& docs, const QStringList& carpetasAccesos) {
  const QString acceso = NombreAcceso + QStringLiteral(".desktop");
  QStringList instalaciones;
  if (!docs.isEmpty()) instalaciones << QDir::cleanPath(QDir(docs).filePath(CarpetaPropuesta));
  int n = 0;
  for (const QString& c : carpetasAccesos) {
    if (c.isEmpty()) continue;
    n += platform::RetirarRestosDeCopia(c, false, {acceso});
    const QString carpeta = platform::CarpetaDeAccesoDirecto(QDir(c).filePath(acceso));
    if (!carpeta.isEmpty() && QDir::isAbsolutePath(carpeta) && !instalaciones.contains(QDir::cleanPath(carpeta)))
      instalaciones << QDir::cleanPath(carpeta);
  }
  for (const QString& i : instalaciones) n += RetirarRestosDeInstalacion(i);
  return n;
}

ResultadoInstalacion Instalar(const QString& exeFolder, const QString& carpeta, const QStringList& creados,
                              const QStringList& carpetasAccesos, const std::function<void(int)>& avance) {
  ResultadoInstalacion r;
  platform::InformeCopia informe;
  informe.creados = creados;
  auto fallo = [&](const QString& que) {
    r.error = QStringLiteral("No he podido instalar\r") + que;
    if (!informe.error.isEmpty()) r.error += QLatin1Char('\r') + informe.error;
    r.error += QStringLiteral("\rNo se ha cambiado nada: lo que había instalado sigue como estaba y no se ha "
                              "creado ningún acceso directo nuevo.");
    // The new copies and what this run created go; the old files were never touched.
    platform::DeshacerCopia(informe);
    r.deshecha = true;
    r.accesos.clear();
    return r;
  };
  auto progreso = [&](int v) {
    if (avance) avance(v);
  };

  const QDir destino(carpeta);
  // An earlier installation stopped halfway left its copies here.
  RetirarRestosDeInstalacion(carpeta);
  const QString ajustes = destino.filePath(CarpetaDatos + QLatin1Char('/') + FicheroAjustes);
  const bool hayAjustes = QFileInfo(ajustes).isFile();
  progreso(40);
  // Every file is copied beside its target and checked first; only when all the copies
  // and both shortcuts are ready are they put in place together.
  // The school's settings stay as the school left them.
  const auto conservar = [hayAjustes](const QString& rel) { return hayAjustes && rel == FicheroAjustes; };
  if (!platform::CopiarArbol(QDir(exeFolder).filePath(CarpetaDatos), destino.filePath(CarpetaDatos), informe,
                             conservar))
    return fallo(QStringLiteral("No se ha podido copiar la carpeta de datos."));
  progreso(80);

  const QString programa = destino.filePath(ProgramaEdicion);
  if (!platform::CopiarFichero(QDir(exeFolder).filePath(ProgramaEdicion), programa, informe))
    return fallo(QStringLiteral("No se ha podido copiar el programa."));
  const QString copiaPrograma = informe.preparadas.last().first;
  QFile::setPermissions(copiaPrograma, QFile::permissions(copiaPrograma) | QFile::ExeOwner | QFile::ExeGroup |
                                           QFile::ExeOther | QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  // The program's sound module, opened from beside the program, goes with it.
  const QString modulo = QStringLiteral("libsendara_sonido.so");
  if (QFileInfo(QDir(exeFolder).filePath(modulo)).isFile() &&
      !platform::CopiarFichero(QDir(exeFolder).filePath(modulo), destino.filePath(modulo), informe))
    return fallo(QStringLiteral("No se ha podido copiar el programa."));

  platform::AccesoDirecto a;
  a.programa = programa;
  a.carpetaTrabajo = QDir::cleanPath(carpeta);
  a.nombreVisible = QStringLiteral("Sendara ") + QLatin1String(kCursoCorto);
  a.comentario = QStringLiteral("Orientación académica y profesional, curso ") + QLatin1String(kCurso);
  const QByteArray entrada = platform::TextoAccesoDirecto(a).toUtf8();
  // Launchers the desktop trusts are executable.
  const QFile::Permissions permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  for (const QString& c : carpetasAccesos) {
    const QString ruta = QDir(c).filePath(NombreAcceso + QStringLiteral(".desktop"));
    if (!platform::CrearCarpeta(c, informe.creados) || !platform::PrepararFichero(ruta, entrada, informe, permisos))
      return fallo(QStringLiteral("No se ha podido crear el acceso directo ") + nativa(ruta));
    r.accesos.append(ruta);
  }
  if (!platform::ColocarCopias(informe)) return fallo(QStringLiteral("No se ha podido poner la nueva versión en su sitio."));
  progreso(100);
  return r;
}
