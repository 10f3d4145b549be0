/*
 * The setup tool's install logic, with no windows: the names of what is installed, path helpers
 * that clean typed folders and refuse the tool's own folder, and Instalar. Instalar first lets
 * recuperar settle a run left unfinished in the journal at RegistroDeInstalacion. It then runs
 * preparar once as a plan, journals it with platform::AnotarPlan, runs it again for real and hands
 * the staged copies to platform::ColocarCopias. EnLaInstalacion is the scope rule given to the
 * platform layer for both the plan and the recovery. Every failure goes through fallo.
 */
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

// The program's sound module, opened from beside the program, goes with it.
const QString ModuloSonido = QStringLiteral("libsendara_sonido.so");

QString nativa(const QString& r) { return QDir::toNativeSeparators(r); }

// True when a lies in b or is b.
bool dentroDe(const QString& a, const QString& b) {
  // A separator is added after b, so with b "/a/b" the path "/a/b/c" counts as inside but "/a/bc"
  // does not; a b that already ends in '/' (the root) is used as it is.
  return a == b || a.startsWith(b.endsWith(QLatin1Char('/')) ? b : b + QLatin1Char('/'));
}

// canonicalFilePath resolves links but is empty for a path that does not exist; then the cleaned
// absolute path is used, with any links left as they are.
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
  // Caps the read at 4096 bytes, so a longer first line comes back cut; TrimPas removes the
  // trailing newline with the other control characters.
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
  // Only "~" alone or "~/..." is expanded; "~otro" stays relative and so ends up inside docs.
  if (t == QLatin1String("~"))
    t = QDir::homePath();
  else if (t.startsWith(QLatin1String("~/")))
    t = QDir::homePath() + t.mid(1);
  // A relative entry goes under docs, or under the home folder when docs is empty; for example
  // "Sendara/../Curso" with docs "/home/u/Documentos" gives "/home/u/Documentos/Curso" after
  // cleanPath.
  if (QDir::isRelativePath(t)) t = QDir(docs.isEmpty() ? QDir::homePath() : docs).filePath(t);
  return QDir::cleanPath(t);
}

QString ComprobarOrigen(const QString& exeFolder) {
  const QString datos = QDir(exeFolder).filePath(CarpetaDatos);
  const QString programa = QDir(exeFolder).filePath(ProgramaEdicion);
  // The data folder is checked before the program, so only the first thing missing is reported.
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
  // Both data folders are compared in canonical form, so links and ".." do not hide a match.
  const QString origen = canonica(QDir(exeFolder).filePath(CarpetaDatos));
  const QString destino = canonica(QDir(carpeta).filePath(CarpetaDatos));
  // Refuses the tool's own folder and any placement where either data folder holds the other. With
  // the tool in "/m/s", carpeta "/m/s" is refused, and "/m/s/sendara21_22" is refused because its
  // data folder lies inside the tool's. Carpeta "/m" is allowed, since "/m/sendara21_22" and
  // "/m/s/sendara21_22" are apart.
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

QString RegistroDeInstalacion() {
  QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (datos.isEmpty()) datos = QDir::homePath() + QStringLiteral("/.local/share");
  return datos + QStringLiteral("/ConfiguraSendara/instalacion-en-curso");
}

platform::Alcance EnLaInstalacion(const QString& carpeta, const QString& ruta, bool esCarpeta) {
  using platform::Alcance;
  if (carpeta.isEmpty()) return Alcance::Ajeno;
  const QDir base(carpeta);
  const QString datos = base.filePath(CarpetaDatos);
  // A folder is its own only when it is the install folder itself, the data folder or lies below
  // it; with carpeta "/h/P", "/h/P" is Propio but "/h/P/otra" is Ajeno.
  if (esCarpeta) return ruta == base.path() || dentroDe(ruta, datos) ? Alcance::Propio : Alcance::Ajeno;
  // A file must lie strictly below the data folder, or be exactly the program or the sound module;
  // any other file at the install folder's top level is Ajeno.
  if (ruta.startsWith(datos + QLatin1Char('/')) || ruta == base.filePath(ProgramaEdicion) ||
      ruta == base.filePath(ModuloSonido))
    return Alcance::Propio;
  // The desktop entries go where the desktop's and the menu's folders are, also when those
  // lie in the installation folder (an installation into the home) behind a link.
  for (const QString& c : CarpetasAccesos())
    if (ruta == QDir(c).filePath(NombreAcceso + QStringLiteral(".desktop"))) return Alcance::Sistema;
  return Alcance::Ajeno;
}

namespace {

// The start's words for what putting right an interrupted installation did; empty when
// nothing was interrupted.
QString recuperar(platform::Recuperacion& como, QString& causa) {
  // Runs the recovery with EnLaInstalacion as its scope rule; como and causa are filled for the
  // caller, and causa appears only in the failure message.
  como = platform::RecuperarColocacion(RegistroDeInstalacion(), EnLaInstalacion, &causa);
  switch (como) {
    case platform::Recuperacion::Nada: return QString();
    case platform::Recuperacion::SinCambios:
      return QStringLiteral("La última instalación de Sendara se interrumpió antes de cambiar nada.\r"
                            "Lo que había instalado sigue como estaba.");
    case platform::Recuperacion::Anterior:
      return QStringLiteral("La última instalación de Sendara se interrumpió mientras ponía la nueva versión "
                            "en su sitio.\rSe ha vuelto a dejar completa la versión que había antes.\r"
                            "Puedes volver a instalar.");
    case platform::Recuperacion::Retirada:
      return QStringLiteral("La última instalación de Sendara se interrumpió mientras ponía el programa "
                            "en su sitio.\rComo no había otra versión instalada antes, se ha quitado la "
                            "instalación que quedó a medias.\rPuedes volver a instalar.");
    case platform::Recuperacion::Incompleta:
      return QStringLiteral("La última instalación de Sendara se interrumpió mientras ponía la nueva versión "
                            "en su sitio.\rNo se ha podido volver a dejar completa la versión que había antes: "
                            "faltan ficheros que se habían apartado.\rSendara no está instalado entero: "
                            "vuelve a instalarlo.");
    case platform::Recuperacion::Nueva:
      return QStringLiteral("La última instalación de Sendara se interrumpió al terminar.\r"
                            "La nueva versión ha quedado instalada completa.");
    case platform::Recuperacion::Ilegible:
      return QStringLiteral("No se ha podido leer el registro de la última instalación de Sendara, que se "
                            "interrumpió.\rNo se ha tocado nada. Si el programa no funciona, vuelve a instalarlo.");
    case platform::Recuperacion::NoEsFichero:
      return QStringLiteral("En el sitio del registro de instalación de Sendara hay algo que no es un fichero:\r") +
             nativa(RegistroDeInstalacion()) + QStringLiteral("\rNo se ha tocado. Quítalo de ahí para poder instalar.");
    // Fallida, and any value the switch does not return for, falls through to the message below,
    // which adds causa when there is one.
    case platform::Recuperacion::Fallida:
      break;
  }
  return QStringLiteral("La última instalación de Sendara se interrumpió y no se ha podido terminar de "
                        "deshacer.\r") +
         (causa.isEmpty() ? QString() : causa + QLatin1Char('\r')) +
         QStringLiteral("Cierra Sendara si está abierto y vuelve a abrir el programa de instalación.");
}

}  // namespace

QString RecuperarInstalacion() {
  platform::Recuperacion como;
  QString causa;
  return recuperar(como, causa);
}

ResultadoInstalacion Instalar(const QString& exeFolder, const QString& carpeta, const QStringList& creados,
                              const QStringList& carpetasAccesos, const std::function<void(int)>& avance,
                              const std::function<void(int)>& alColocar) {
  ResultadoInstalacion r;
  platform::InformeCopia informe;
  // The levels made for carpeta before this call join the report, so an undo covers them too.
  informe.creados = creados;
  // Builds the user's message from que and the report's own error, then either keeps the journal
  // or undoes this run.
  auto fallo = [&](const QString& que) {
    r.error = QStringLiteral("No he podido instalar\r") + que;
    if (!informe.error.isEmpty()) r.error += QLatin1Char('\r') + informe.error;
    if (!informe.sinDeshacer.isEmpty()) {
      // Half put in place: the record stays, and the next start finishes undoing it.
      r.error += QStringLiteral("\rNo se ha podido terminar de deshacer lo cambiado:\r") + informe.sinDeshacer +
                 QStringLiteral("\rCierra Sendara si está abierto y vuelve a abrir el programa de instalación.");
      // In both branches accesos is emptied, so a failed result lists no shortcut.
      r.accesos.clear();
      return r;
    }
    r.error += QStringLiteral("\rNo se ha cambiado nada: lo que había instalado sigue como estaba y no se ha "
                              "creado ningún acceso directo nuevo.");
    // The new copies and what this run created go; the old files were never touched.
    platform::DeshacerCopia(informe);
    platform::QuitarRegistro(informe.registro);
    r.deshecha = true;
    r.accesos.clear();
    return r;
  };
  auto progreso = [&](int v) {
    if (avance) avance(v);
  };

  // An earlier installation stopped halfway is put right first. While it cannot be, or
  // something else stands where the record goes, nothing is installed and the record stays.
  platform::Recuperacion como;
  QString causa;
  // Its message is not used here; outcomes other than Fallida and NoEsFichero, Ilegible and
  // Incompleta included, let the installation go on.
  recuperar(como, causa);
  if (como == platform::Recuperacion::Fallida || como == platform::Recuperacion::NoEsFichero) {
    r.error = como == platform::Recuperacion::NoEsFichero
                  ? QStringLiteral("No he podido instalar\rEn el sitio del registro de instalación hay algo que no "
                                   "es un fichero:\r") +
                        nativa(RegistroDeInstalacion()) +
                        QStringLiteral("\rQuítalo de ahí y vuelve a intentarlo. No se ha cambiado nada.")
                  : QStringLiteral("No he podido instalar\rLa última instalación de Sendara se interrumpió y todavía "
                                   "no se ha podido terminar de deshacer.\r") +
                        (causa.isEmpty() ? QString() : causa + QLatin1Char('\r')) +
                        QStringLiteral("Hasta que se deshaga no se instala nada. Cierra Sendara si está abierto y "
                                       "vuelve a intentarlo.");
    // Only the levels made for carpeta are handed back, since nothing else has been written, and
    // accesos stays empty.
    platform::DeshacerCopia(creados);
    r.deshecha = true;
    return r;
  }
  // The installation is made in the folder itself, not through a link to it: its record
  // names nothing reached through one.
  const QDir destino(canonica(carpeta));
  // The levels are canonicalised the same way so they match the targets; creadas keeps them for
  // the second run, because informe is replaced after the plan.
  for (QString& c : informe.creados) c = canonica(c);
  const QStringList creadas = informe.creados;
  const QString ajustes = destino.filePath(CarpetaDatos + QLatin1Char('/') + FicheroAjustes);
  const bool hayAjustes = QFileInfo(ajustes).isFile();
  progreso(40);
  // The school's settings stay as the school left them.
  const auto conservar = [hayAjustes](const QString& rel) { return hayAjustes && rel == FicheroAjustes; };
  const QString programa = destino.filePath(ProgramaEdicion);
  const QString& modulo = ModuloSonido;
  // The shortcuts name the folder as it was chosen.
  platform::AccesoDirecto a;
  a.programa = QDir(QDir::cleanPath(carpeta)).filePath(ProgramaEdicion);
  a.carpetaTrabajo = QDir::cleanPath(carpeta);
  a.nombreVisible = QStringLiteral("Sendara ") + QLatin1String(kCursoCorto);
  a.comentario = QStringLiteral("Orientación académica y profesional, curso ") + QLatin1String(kCurso);
  const QByteArray entrada = platform::TextoAccesoDirecto(a).toUtf8();
  // Launchers the desktop trusts are executable.
  const QFile::Permissions permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  // Every file is copied beside its target and checked first; only when all the copies
  // and both shortcuts are ready are they put in place together. Run twice: first as a
  // plan that names every copy, recorded before anything is written, then for real.
  const auto preparar = [&](platform::InformeCopia& i) -> QString {
    if (!platform::CopiarArbol(QDir(exeFolder).filePath(CarpetaDatos), destino.filePath(CarpetaDatos), i, conservar))
      return QStringLiteral("No se ha podido copiar la carpeta de datos.");
    if (!i.soloPlan) progreso(80);
    if (!platform::CopiarFichero(QDir(exeFolder).filePath(ProgramaEdicion), programa, i))
      return QStringLiteral("No se ha podido copiar el programa.");
    if (!i.soloPlan) {
      // Relies on CopiarFichero having just appended the program's staged copy as the last pair of
      // preparadas; read and execute bits are added to that copy, keeping its other bits, before
      // it is put in place.
      const QString copiaPrograma = i.preparadas.last().first;
      QFile::setPermissions(copiaPrograma, QFile::permissions(copiaPrograma) | QFile::ExeOwner | QFile::ExeGroup |
                                               QFile::ExeOther | QFile::ReadOwner | QFile::ReadGroup |
                                               QFile::ReadOther);
    }
    // The sound module is optional: it is copied only when it lies beside the tool, and its
    // failure gives the same message as the program's.
    if (QFileInfo(QDir(exeFolder).filePath(modulo)).isFile() &&
        !platform::CopiarFichero(QDir(exeFolder).filePath(modulo), destino.filePath(modulo), i))
      return QStringLiteral("No se ha podido copiar el programa.");
    // Cleared at the start of each run, so the plan run's list is not repeated by the real one.
    r.accesos.clear();
    for (const QString& c : carpetasAccesos) {
      const QString ruta = QDir(c).filePath(NombreAcceso + QStringLiteral(".desktop"));
      // permisos is 0755 (rwxr-xr-x). The folder is made through the same report before the entry
      // is prepared, and a failure names the entry's path.
      if (!platform::CrearCarpeta(c, i) || !platform::PrepararFichero(ruta, entrada, i, permisos))
        return QStringLiteral("No se ha podido crear el acceso directo ") + nativa(ruta);
      r.accesos.append(ruta);
    }
    return QString();
  };
  informe.soloPlan = true;
  informe.base = destino.path();
  informe.alcance = EnLaInstalacion;
  QString que = preparar(informe);
  if (!que.isEmpty()) return fallo(que);
  // The plan is kept aside and informe starts over for the real run, carrying only the canonical
  // levels and the alColocar hook.
  const platform::InformeCopia plan = informe;
  informe = platform::InformeCopia();
  informe.creados = creadas;
  informe.alColocar = alColocar;
  // The plan is journaled before anything is written; a failure here reaches fallo with a report
  // that holds only the levels made.
  if (!platform::AnotarPlan(plan, RegistroDeInstalacion(), informe))
    return fallo(QStringLiteral("No se ha podido anotar lo que se va a instalar."));
  que = preparar(informe);
  if (!que.isEmpty()) return fallo(que);
  // Nothing is in place until ColocarCopias; if it fails, fallo reads sinDeshacer to choose
  // between undoing and keeping the journal.
  if (!platform::ColocarCopias(informe)) return fallo(QStringLiteral("No se ha podido poner la nueva versión en su sitio."));
  progreso(100);
  return r;
}
