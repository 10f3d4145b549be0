// Installing into a temporary home: what is copied, the desktop entries, the school's
// settings on a reinstall and every way an installation can fail.

#include <gtest/gtest.h>

#include <QDir>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

#include "casa_temporal.h"
#include "corte.h"
#include "platform/accesodirecto.h"
#include "platform/copiaverificada.h"
#include "platform/escritura.h"
#include "platform/traducciones.h"
#include "setup/instalacion.h"
#include "support/disco_lleno.h"
#include "support/proceso_hijo.h"
#include "support/solo_lectura.h"

namespace {

// The value of a key of a desktop entry's text.
QString clave(const QByteArray& entrada, const QString& nombre) {
  for (const QString& l : QString::fromUtf8(entrada).split(QLatin1Char('\n')))
    if (l.startsWith(nombre + QLatin1Char('='))) return l.mid(nombre.size() + 1);
  return QString();
}

// The program an Exec line starts: the entry's escaping undone, then the quoting.
QString programaDeExec(const QString& exec) {
  QString v;
  for (int i = 0; i < exec.size(); ++i) {
    if (exec.at(i) == QLatin1Char('\\') && i + 1 < exec.size()) ++i;
    v += exec.at(i);
  }
  if (!v.startsWith(QLatin1Char('"'))) return v.section(QLatin1Char(' '), 0, 0).replace(QStringLiteral("%%"), QStringLiteral("%"));
  QString r;
  for (int i = 1; i < v.size() && v.at(i) != QLatin1Char('"'); ++i) {
    if (v.at(i) == QLatin1Char('\\') && i + 1 < v.size()) ++i;
    r += v.at(i);
  }
  return r.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

}  // namespace

class Instalacion : public CasaTemporal {
 public:
  QString destino() const { return documentos() + QStringLiteral("/ProgramaSendara21_22"); }
  // Where an installation into destino() writes.
  QStringList carpetas() const { return {destino(), escritorio(), aplicaciones()}; }
  // An installation into carpeta (destino() when empty) killed while placing.
  void matarAlColocar(int muerte, const QStringList& creados = {}, const QString& carpeta = {});
  QMap<QString, QByteArray> instaladaYOtraEnElMedio();
  QMap<QString, QByteArray> laNuevaSinParar(const QMap<QString, QByteArray>& antes, int& colocadas);
  void volverA(const QMap<QString, QByteArray>& foto);
  ResultadoInstalacion instalar(const QString& carpeta, QList<int>* avance = nullptr) {
    QStringList creados;
    EXPECT_TRUE(platform::CrearCarpeta(carpeta, creados));
    return Instalar(medio(), carpeta, creados, CarpetasAccesos(), [avance](int v) {
      if (avance) avance->append(v);
    });
  }
  // Every file under the folders with its bytes, hidden ones included.
  static QMap<QString, QByteArray> fotoDe(const QStringList& carpetas) {
    QMap<QString, QByteArray> r;
    for (const QString& c : carpetas) {
      QDirIterator it(c, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString f = it.next();
        r.insert(f, leer(f));
      }
    }
    return r;
  }
  // The installation is complete: every file of the medium's data folder with the same
  // bytes, the program executable, both desktop entries pointing at it.
  void comprobarInstalada(const QString& carpeta) {
    const QString origen = medio() + QStringLiteral("/sendara21_22");
    const QStringList esperados = ficheros(origen);
    ASSERT_GT(esperados.size(), 100);
    EXPECT_EQ(ficheros(carpeta + QStringLiteral("/sendara21_22")), esperados);
    for (const QString& f : esperados)
      EXPECT_EQ(leer(carpeta + QStringLiteral("/sendara21_22/") + f), leer(origen + QLatin1Char('/') + f)) << f.toStdString();
    const QFileInfo programa(carpeta + QStringLiteral("/SendaraWindows21_22"));
    EXPECT_TRUE(programa.isFile() && programa.isExecutable());
    EXPECT_EQ(leer(programa.filePath()), leer(medio() + QStringLiteral("/SendaraWindows21_22")));
    // The sound module goes with the program.
    EXPECT_EQ(leer(carpeta + QStringLiteral("/libsendara_sonido.so")), leer(medio() + QStringLiteral("/libsendara_sonido.so")));
    for (const QString& d : {escritorio(), aplicaciones()}) {
      const QString entrada = d + QStringLiteral("/SendaraWindows21_22.desktop");
      ASSERT_TRUE(QFileInfo::exists(entrada)) << entrada.toStdString();
      const QByteArray texto = leer(entrada);
      EXPECT_EQ(clave(texto, QStringLiteral("Path")), carpeta);
      EXPECT_EQ(programaDeExec(clave(texto, QStringLiteral("Exec"))), programa.filePath()) << texto.toStdString();
      if (const auto v = validarEntrada(entrada)) {
        EXPECT_EQ(*v, QString()) << entrada.toStdString();
      }
    }
  }
};

TEST_F(Instalacion, LasCarpetasDelUsuarioSonLasDeXdg) {
  EXPECT_EQ(DocumentsFolder(), documentos());
  EXPECT_EQ(CarpetasAccesos(), QStringList({escritorio(), aplicaciones()}));
}

TEST_F(Instalacion, CopiaTodoComprobadoYCreaLasDosEntradas) {
  QList<int> avance;
  const ResultadoInstalacion r = instalar(destino(), &avance);
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  comprobarInstalada(destino());
  EXPECT_EQ(r.accesos, QStringList({escritorio() + QStringLiteral("/SendaraWindows21_22.desktop"),
                                    aplicaciones() + QStringLiteral("/SendaraWindows21_22.desktop")}));
  EXPECT_EQ(avance, QList<int>({40, 80, 100}));
}

TEST_F(Instalacion, RutaConEspaciosYAcentos) {
  const QString carpeta = documentos() + QStringLiteral("/Programas del Centro/Orientación 2021 \"B\" $HOME");
  const ResultadoInstalacion r = instalar(carpeta);
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  comprobarInstalada(carpeta);
}

TEST_F(Instalacion, ReinstalarConservaLosAjustesYLoQueElCentroAnadio) {
  ASSERT_TRUE(instalar(destino()).ok());
  const QString datos = destino() + QStringLiteral("/sendara21_22/");
  const QByteArray ajustesDelCentro = "[Sendara]\nIdioma=2\nCentro=IES Rosalia de Castro - Santiago\nAnimacion=0\n";
  escribir(datos + QStringLiteral("ajustes.ini"), ajustesDelCentro);
  escribir(datos + QStringLiteral("pdf/Propio_del_centro.pdf"), "%PDF-1.4 del centro");
  escribir(datos + QStringLiteral("ln"), "cambiado");
  escribir(destino() + QStringLiteral("/SendaraWindows21_22"), "antiguo");

  const ResultadoInstalacion r = instalar(destino());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(leer(datos + QStringLiteral("ajustes.ini")), ajustesDelCentro);
  EXPECT_EQ(leer(datos + QStringLiteral("pdf/Propio_del_centro.pdf")), QByteArray("%PDF-1.4 del centro"));
  EXPECT_EQ(leer(datos + QStringLiteral("ln")), leer(medio() + QStringLiteral("/sendara21_22/ln")));
  EXPECT_EQ(leer(destino() + QStringLiteral("/SendaraWindows21_22")), leer(medio() + QStringLiteral("/SendaraWindows21_22")));
  EXPECT_TRUE(HayInstalacion(destino()));
}

// Every failure stops before the shortcuts, says what failed, and takes away what this
// installation had created.
TEST_F(Instalacion, UnFalloParaYRetiraLoCreado) {
  struct Caso {
    const char* nombre;
    std::function<void(CasaTemporal&, const QString&)> estropear;
    const char* dice;
    bool conAccesoEscritorio;  // the desktop entry was written before the failure
  };
  const QList<Caso> casos{
      {"a file where the data folder goes",
       [](CasaTemporal&, const QString& d) { escribir(d + QStringLiteral("/sendara21_22"), "x"); },
       "sendara21_22", false},
      {"a folder where a data file goes",
       [](CasaTemporal&, const QString& d) { QDir().mkpath(d + QStringLiteral("/sendara21_22/pdf/UNED.pdf")); },
       "UNED.pdf", false},
      {"a folder where the program goes",
       [](CasaTemporal&, const QString& d) { QDir().mkpath(d + QStringLiteral("/SendaraWindows21_22")); },
       "No se ha podido copiar el programa", false},
      {"the applications folder cannot be made",
       [](CasaTemporal& c, const QString&) { escribir(c.casa() + QStringLiteral("/.local/share/applications"), "x"); },
       "applications", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString carpeta = documentos() + QStringLiteral("/caso");
    QDir(carpeta).removeRecursively();
    QDir(escritorio()).removeRecursively();
    QStringList creados;
    ASSERT_TRUE(platform::CrearCarpeta(carpeta, creados));
    c.estropear(*this, carpeta);
    const QStringList antes = ficheros(carpeta);
    const ResultadoInstalacion r = Instalar(medio(), carpeta, creados, CarpetasAccesos());
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("No he podido instalar"))) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.dice))) << r.error.toStdString();
    // Nothing copied is left behind, and no shortcut points at a half installation.
    EXPECT_FALSE(QFileInfo::exists(escritorio() + QStringLiteral("/SendaraWindows21_22.desktop")));
    EXPECT_FALSE(QFileInfo::exists(aplicaciones() + QStringLiteral("/SendaraWindows21_22.desktop")));
    EXPECT_FALSE(QFileInfo::exists(carpeta) && ficheros(carpeta) != antes);
    QFile::remove(casa() + QStringLiteral("/.local/share/applications"));
  }
}

// A reinstall of a newer version that fails (the disk fills up during the data copy or
// the program's copy, a shortcut cannot be written) leaves the installation exactly as it
// was: every file of the install folder and both shortcuts byte for byte, no copy left
// beside them, and the message says what happened and to which file.
TEST_F(Instalacion, UnaReinstalacionFallidaDejaLaInstalacionComoEstaba) {
  ASSERT_TRUE(instalar(destino()).ok());
  // The newer version on the medium: one data file and the program changed.
  escribir(medio() + QStringLiteral("/sendara21_22/ln"), "https://calvestor.example/nuevo\n");
  qint64 mayorDato = 0;
  for (const QString& f : ficheros(medio() + QStringLiteral("/sendara21_22")))
    mayorDato = std::max(mayorDato, QFileInfo(medio() + QStringLiteral("/sendara21_22/") + f).size());
  const QFile::Permissions permisosPrograma = QFile::permissions(medio() + QStringLiteral("/SendaraWindows21_22"));
  escribir(medio() + QStringLiteral("/SendaraWindows21_22"), QByteArray(mayorDato + 4096, 'n'));
  QFile::setPermissions(medio() + QStringLiteral("/SendaraWindows21_22"), permisosPrograma);

  const auto foto = [this] { return fotoDe({destino(), escritorio(), aplicaciones()}); };
  const QMap<QString, QByteArray> antes = foto();
  ASSERT_GT(antes.size(), 100);

  const struct {
    const char* nombre;
    rlim_t limite;  // 0: no limit
    std::function<void()> estropear, arreglar;
    QString dice;
  } casos[] = {
      // The journal fits under the first limit; the largest data files do not.
      {"full disk in the data copy", 64 * 1024, {}, {}, QStringLiteral("No hay espacio en el disco para copiar ") + destino() +
                                                       QStringLiteral("/sendara21_22/")},
      {"full disk in the program's copy", rlim_t(mayorDato + 1), {}, {},
       QStringLiteral("No hay espacio en el disco para copiar ") + destino() + QStringLiteral("/SendaraWindows21_22")},
      {"read-only desktop", 0,
       [this] { QFile::setPermissions(escritorio(), QFile::ReadOwner | QFile::ExeOwner); },
       [this] { QFile::setPermissions(escritorio(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); },
       QStringLiteral("No hay permiso para escribir ") + escritorio() + QStringLiteral("/SendaraWindows21_22.desktop")},
  };
  const QByteArray escritorio8 = QFile::encodeName(escritorio());
  const QString dicho = raiz() + QStringLiteral("/dicho");
  bool sinEspacioDeNombres = false;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.estropear) c.estropear();
    ResultadoInstalacion r;
    if (c.limite) {
      DiscoLleno lleno(c.limite);
      r = Instalar(medio(), destino(), {}, CarpetasAccesos());
    } else {
      // Root writes anything: the installation runs in a process of its own where the
      // desktop is mounted read-only.
      const FinDelHijo fin = EnProcesoHijo([&] {
        if (!SinEscrituraEnEsteProceso(escritorio8.constData(), escritorio8.constData())) return 77;
        QFile f(dicho);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(Instalar(medio(), destino(), {}, CarpetasAccesos()).error.toUtf8());
        return 0;
      });
      if (c.arreglar) c.arreglar();
      ASSERT_TRUE(fin.salio) << "signal " << fin.senal;
      if (fin.codigo == 77) {
        sinEspacioDeNombres = true;
        continue;
      }
      ASSERT_EQ(fin.codigo, 0);
      r.error = QString::fromUtf8(leer(dicho));
    }
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains(c.dice)) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << r.error.toStdString();
    EXPECT_EQ(foto(), antes);
  }
  // With room again the same reinstall goes through.
  ASSERT_TRUE(instalar(destino()).ok());
  EXPECT_EQ(leer(destino() + QStringLiteral("/SendaraWindows21_22")), QByteArray(mayorDato + 4096, 'n'));
  EXPECT_TRUE(QFileInfo(destino() + QStringLiteral("/SendaraWindows21_22")).isExecutable());
  if (sinEspacioDeNombres) GTEST_SKIP() << "root writes anything here, and no mount namespace makes a folder read-only";
}

// A reinstall that writes past the process's file-size limit, in a process of its own as
// the tool runs. Without the signal ignored the limit ends it while copying and its
// hidden copies stay; the next start of the tool takes away those its journal names,
// says that nothing was changed, and leaves files that only look like them. With the
// signal ignored as the tool's main does, the write fails like a full disk: the message,
// the installation as it was, nothing left.
TEST_F(Instalacion, UnaReinstalacionPasadoElLimiteDeTamanoNoDejaRestos) {
  const QString carpeta = raiz() + QStringLiteral("/Sendara del centro");
  ASSERT_TRUE(instalar(carpeta).ok());
  escribir(medio() + QStringLiteral("/sendara21_22/ln"), "https://calvestor.example/nuevo\n");
  const auto restos = [&] {
    QStringList r;
    for (const QString& c : {carpeta, escritorio(), aplicaciones()}) {
      QDirIterator it(c, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).fileName().startsWith(QLatin1Char('.'))) r << f;
      }
    }
    return r;
  };
  const auto foto = [&] { return fotoDe({carpeta}); };
  const QMap<QString, QByteArray> antes = foto();
  ASSERT_TRUE(restos().isEmpty());
  // The journal fits under the limit; the largest data files do not.
  const rlim_t limite = 64 * 1024;
  const auto reinstalar = [&](bool ignorar) {
    return EnProcesoHijo([&] {
      if (ignorar) platform::IgnorarLimiteDeTamano();
      rlimit r{};
      getrlimit(RLIMIT_FSIZE, &r);
      r.rlim_cur = limite;
      setrlimit(RLIMIT_FSIZE, &r);
      const ResultadoInstalacion hecho = Instalar(medio(), carpeta, {}, CarpetasAccesos());
      const bool dicho = hecho.error.contains(QStringLiteral("No hay espacio en el disco para copiar ") + carpeta +
                                              QStringLiteral("/sendara21_22/"));
      return (hecho.ok() ? 1 : 0) | (dicho ? 0 : 2);
    });
  };

  const FinDelHijo muerto = reinstalar(false);
  ASSERT_EQ(muerto.senal, SIGXFSZ) << "exit " << muerto.codigo;
  ASSERT_FALSE(restos().isEmpty());
  // Files of the user's own that only look alike stay.
  escribir(carpeta + QStringLiteral("/.notas.nuevo-1"), "mias");
  escribir(escritorio() + QStringLiteral("/.otro.desktop.nuevo-abc"), "mio");
  EXPECT_TRUE(RecuperarInstalacion().contains(QStringLiteral("antes de cambiar nada")));
  EXPECT_EQ(restos(), QStringList({carpeta + QStringLiteral("/.notas.nuevo-1"),
                                   escritorio() + QStringLiteral("/.otro.desktop.nuevo-abc")}));
  QFile::remove(carpeta + QStringLiteral("/.notas.nuevo-1"));
  QFile::remove(escritorio() + QStringLiteral("/.otro.desktop.nuevo-abc"));
  EXPECT_EQ(foto(), antes);
  EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));

  const FinDelHijo fallido = reinstalar(true);
  EXPECT_TRUE(fallido.salio) << "signal " << fallido.senal;
  EXPECT_EQ(fallido.codigo, 0) << "1: reported as installed, 2: not the full-disk message";
  EXPECT_TRUE(restos().isEmpty()) << restos().join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(foto(), antes);
  EXPECT_EQ(RecuperarInstalacion(), QString());
}

// The installation killed from outside (SIGKILL in a process of its own) just before its
// muerte-th copy goes in place.
void Instalacion::matarAlColocar(int muerte, const QStringList& creados, const QString& carpeta) {
  const FinDelHijo fin = EnProcesoHijo([&] {
    Instalar(medio(), carpeta.isEmpty() ? destino() : carpeta, creados, CarpetasAccesos(), {}, [muerte](int i) {
      if (i == muerte) ::kill(::getpid(), SIGKILL);
    });
    return 0;
  });
  ASSERT_EQ(fin.senal, SIGKILL);
}

// The installed version, with the school's settings, a pupil's file and the user's own
// files that only look like the copies; on the medium a changed version (files changed,
// 36 added, the program changed). Gives every file of the installation and the shortcuts.
QMap<QString, QByteArray> Instalacion::instaladaYOtraEnElMedio() {
  EXPECT_TRUE(instalar(destino()).ok());
  const QString datos = destino() + QStringLiteral("/sendara21_22/");
  escribir(datos + QStringLiteral("ajustes.ini"), "[Sendara]\nCentro=IES del centro\n");
  escribir(destino() + QStringLiteral("/Resultados de Ana.txt"), "resultados de la alumna");
  escribir(datos + QStringLiteral(".mis_notas.txt.nuevo-1a2b3c"), "notas");
  escribir(datos + QStringLiteral("cas/.apuntes.odt.nuevo-beef"), "apuntes");
  escribir(datos + QStringLiteral("pdf/.informe.pdf.anterior-9f"), "informe");
  const QString origen = medio() + QStringLiteral("/sendara21_22/");
  escribir(origen + QStringLiteral("ln"), "https://calvestor.example/nuevo\n");
  escribir(origen + QStringLiteral("cas/grados.txt"), "grados nuevos");
  for (int i = 0; i < 36; ++i) escribir(origen + QStringLiteral("nuevos/n%1.txt").arg(i), QByteArray::number(i));
  escribir(medio() + QStringLiteral("/SendaraWindows21_22"), "#!/bin/sh\necho Sendara nuevo\n");
  return fotoDe(carpetas());
}

// The changed version installed over `antes` without a stop: the files it leaves, and
// the number of copies it puts in place (n); the installation is then `antes` again.
QMap<QString, QByteArray> Instalacion::laNuevaSinParar(const QMap<QString, QByteArray>& antes, int& colocadas) {
  int ultimo = 0;
  EXPECT_TRUE(Instalar(medio(), destino(), {}, CarpetasAccesos(), {}, [&](int i) { ultimo = std::max(ultimo, i); }).ok());
  // Called once more with n, and with n + 1 once the journal says all are in place.
  colocadas = ultimo - 1;
  const QMap<QString, QByteArray> nueva = fotoDe(carpetas());
  volverA(antes);
  return nueva;
}

void Instalacion::volverA(const QMap<QString, QByteArray>& foto) {
  for (const QString& c : carpetas()) QDir(c).removeRecursively();
  for (auto it = foto.cbegin(); it != foto.cend(); ++it) escribir(it.key(), it.value());
}

// A reinstall of a changed version killed while its files are put in place, at several
// points. After the next start the installation is one version, whole, every file
// compared: the old one, or the new one when every file was in place, and the message
// says which. The school's settings, a pupil's file and the user's own files that only
// look like the copies are never touched.
TEST_F(Instalacion, UnaReinstalacionInterrumpidaQuedaEnUnaVersionEntera) {
  const QMap<QString, QByteArray> antes = instaladaYOtraEnElMedio();
  int colocadas = 0;
  const QMap<QString, QByteArray> nueva = laNuevaSinParar(antes, colocadas);
  ASSERT_GT(colocadas, 200);
  ASSERT_NE(nueva, antes);

  for (const int muerte : {0, 1, colocadas / 2, colocadas - 1, colocadas, colocadas + 1}) {
    SCOPED_TRACE(muerte);
    volverA(antes);
    ASSERT_EQ(fotoDe(carpetas()), antes);
    matarAlColocar(muerte);
    const QString dicho = RecuperarInstalacion();
    if (muerte < colocadas) {
      EXPECT_EQ(fotoDe(carpetas()), antes);
      EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
    } else {
      EXPECT_EQ(fotoDe(carpetas()), nueva);
      EXPECT_TRUE(dicho.contains(QStringLiteral("La nueva versión ha quedado instalada completa"))) << dicho.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
    EXPECT_EQ(RecuperarInstalacion(), QString());
  }
}

// The same reinstall killed while placing, after which the school deletes every hidden
// ".name.nuevo-X" and ".name.anterior-X" in the installation as junk (once also beside the
// shortcuts): the old files set aside are gone. The next start deletes none of the
// installed files (each is still there, old or new), takes away only the files the new
// version added, and says the installation is not whole; when every copy was already in
// place, the new version stands. When only the new version's hidden copies were deleted
// (also after a kill between the last copy's two renames, its old file set aside and its
// new copy not yet in place), every old file is still there: the old version is whole again
// and said so, never the new one while a target is missing. After that same kill with every
// hidden file beside the menu entry deleted, its old file set aside is gone with them: every
// other old file comes back, and the start says the installation is not whole.
TEST_F(Instalacion, UnaReinstalacionInterrumpidaSinSusCopiasOcultasNoBorraNada) {
  const QMap<QString, QByteArray> antes = instaladaYOtraEnElMedio();
  int colocadas = 0;
  const QMap<QString, QByteArray> nueva = laNuevaSinParar(antes, colocadas);
  const QRegularExpression oculta(QStringLiteral("^\\..+\\.(nuevo|anterior)-[0-9a-f]+$"));
  const QRegularExpression nuevaOculta(QStringLiteral("^\\..+\\.nuevo-[0-9a-f]+$"));
  QMap<QString, QByteArray> visibles = antes;
  visibles.removeIf([&](auto it) { return oculta.match(QFileInfo(it.key()).fileName()).hasMatch(); });
  QMap<QString, QByteArray> sinNuevasOcultas = antes;
  sinNuevasOcultas.removeIf([&](auto it) { return nuevaOculta.match(QFileInfo(it.key()).fileName()).hasMatch(); });
  constexpr int kEntreLosRenombresDelUltimo = -1;

  const struct {
    int muerte;
    QStringList limpiadas;
    bool soloNuevas;  // only the hidden ".name.nuevo-X" deleted
  } casos[] = {{1, {destino()}, false},
               {colocadas / 2, {destino()}, false},
               {colocadas / 2, carpetas(), false},
               {colocadas - 1, {destino()}, false},
               {colocadas, {destino()}, false},
               {colocadas / 2, carpetas(), true},
               {kEntreLosRenombresDelUltimo, carpetas(), true},
               {kEntreLosRenombresDelUltimo, {aplicaciones()}, false}};
  const QString entradaDelMenu = aplicaciones() + QStringLiteral("/SendaraWindows21_22.desktop");
  for (const auto& [muerte, limpiadas, soloNuevas] : casos) {
    SCOPED_TRACE(testing::Message() << muerte << " " << limpiadas.size() << (soloNuevas ? " new ones" : ""));
    volverA(antes);
    if (muerte == kEntreLosRenombresDelUltimo) {
      // The last copy is the menu entry: killed at its second rename into its folder.
      const FinDelHijo fin = EnProcesoHijo([&] {
        CortarAlRenombrar(aplicaciones(), 2);
        Instalar(medio(), destino(), {}, CarpetasAccesos());
        return 0;
      });
      ASSERT_EQ(fin.senal, SIGKILL);
      ASSERT_FALSE(QFileInfo::exists(entradaDelMenu));
    } else {
      matarAlColocar(muerte);
    }
    for (const QString& c : limpiadas) {
      QDirIterator it(c, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (it.hasNext())
        if ((soloNuevas ? nuevaOculta : oculta).match(QFileInfo(it.next()).fileName()).hasMatch())
          QFile::remove(it.filePath());
    }
    const QString dicho = RecuperarInstalacion();
    const QMap<QString, QByteArray> despues = fotoDe(carpetas());
    if (soloNuevas) {
      EXPECT_EQ(despues, sinNuevasOcultas);
      EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
    } else if (muerte == kEntreLosRenombresDelUltimo) {
      // The menu entry's old file went with the hidden files; every other old file is back.
      QMap<QString, QByteArray> sinLaEntrada = antes;
      sinLaEntrada.remove(entradaDelMenu);
      EXPECT_EQ(despues, sinLaEntrada);
      EXPECT_TRUE(dicho.contains(QStringLiteral("Sendara no está instalado entero: vuelve a instalarlo"))) << dicho.toStdString();
      EXPECT_FALSE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa"))) << dicho.toStdString();
    } else if (muerte < colocadas) {
      EXPECT_EQ(despues.keys(), visibles.keys());
      for (auto f = visibles.cbegin(); f != visibles.cend(); ++f)
        EXPECT_TRUE(despues.value(f.key()) == f.value() || despues.value(f.key()) == nueva.value(f.key()))
            << f.key().toStdString();
      EXPECT_TRUE(dicho.contains(QStringLiteral("Sendara no está instalado entero: vuelve a instalarlo"))) << dicho.toStdString();
      EXPECT_FALSE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa"))) << dicho.toStdString();
    } else {
      QMap<QString, QByteArray> nuevaVisible = nueva;
      nuevaVisible.removeIf([&](auto f) { return oculta.match(QFileInfo(f.key()).fileName()).hasMatch(); });
      EXPECT_EQ(despues, nuevaVisible);
      EXPECT_TRUE(dicho.contains(QStringLiteral("La nueva versión ha quedado instalada completa"))) << dicho.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
    EXPECT_EQ(RecuperarInstalacion(), QString());
  }
}

// A first installation (nothing installed before, its folder made for it) killed while
// its files are put in place: the next start leaves nothing of it, and says that the
// unfinished installation was removed.
TEST_F(Instalacion, UnaPrimeraInstalacionInterrumpidaSeQuitaYSeDice) {
  // The data files, the program, its module and the two desktop entries.
  const int colocadas = int(ficheros(medio() + QStringLiteral("/sendara21_22")).size()) + 4;
  for (const int muerte : {0, colocadas / 2, colocadas - 1}) {
    SCOPED_TRACE(muerte);
    QStringList creados;
    ASSERT_TRUE(platform::CrearCarpeta(destino(), creados));
    matarAlColocar(muerte, creados);
    ASSERT_TRUE(QFileInfo::exists(destino() + QStringLiteral("/sendara21_22")));
    const QString dicho = RecuperarInstalacion();
    EXPECT_FALSE(QFileInfo::exists(destino()));
    EXPECT_EQ(fotoDe(carpetas()), (QMap<QString, QByteArray>()));
    EXPECT_TRUE(dicho.contains(QStringLiteral("se ha quitado la instalación que quedó a medias"))) << dicho.toStdString();
    EXPECT_FALSE(dicho.contains(QStringLiteral("completa"))) << dicho.toStdString();
    EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
  }
}

// A repair that cannot finish (the data folder cannot be written, even by root: it is
// mounted read-only in a process of its own) says so, with what failed, at every start:
// after a kill, and after a placement that failed on that folder and could not be undone,
// which says so too instead of "nothing changed". An installation tried meanwhile tries the
// repair first, refuses and says why, and the journal stays; once the folder can be
// written, the next start puts the old version back whole.
TEST_F(Instalacion, UnArregloQueNoTerminaSigueHastaTerminar) {
  const QMap<QString, QByteArray> antes = instaladaYOtraEnElMedio();
  const QString datos = destino() + QStringLiteral("/sendara21_22");
  const QByteArray datos8 = QFile::encodeName(datos);
  const QString dichos = raiz() + QStringLiteral("/dichos");
  // The step that failed on a file of the data folder, and the system's cause.
  const QRegularExpression porque(QStringLiteral("No se ha podido (poner en su sitio|volver a poner en su sitio|quitar) ") +
                                  QRegularExpression::escape(datos + QLatin1Char('/')) +
                                  QStringLiteral("[^\r]+: no hay permiso para escribir(\r|$)"));
  for (const bool matada : {true, false}) {
    SCOPED_TRACE(matada ? "killed, then read-only" : "read-only while placing");
    volverA(antes);
    if (matada) matarAlColocar(20);
    const FinDelHijo fin = EnProcesoHijo([&] {
      if (matada && !SoloLecturaEnEsteProceso(datos8.constData())) return 77;
      QString colocando;
      if (!matada) {
        const ResultadoInstalacion r = Instalar(medio(), destino(), {}, CarpetasAccesos(), {}, [&](int i) {
          if (i == 20 && !SoloLecturaEnEsteProceso(datos8.constData())) ::_exit(77);
        });
        colocando = r.ok() ? QStringLiteral("instalada") : r.error;
      }
      const QString primero = RecuperarInstalacion();
      const ResultadoInstalacion r = Instalar(medio(), destino(), {}, CarpetasAccesos());
      const QString segundo = RecuperarInstalacion();
      QFile f(dichos);
      if (!f.open(QIODevice::WriteOnly)) return 1;
      f.write((QStringList{colocando, primero, r.ok() ? QStringLiteral("instalada") : r.error, segundo}.join(QChar(0)))
                  .toUtf8());
      return 0;
    });
    if (fin.salio && fin.codigo == 77) GTEST_SKIP() << "no mount namespace for a read-only folder here";
    ASSERT_TRUE(fin.salio && fin.codigo == 0) << fin.codigo << " " << fin.senal;
    const QStringList d = QString::fromUtf8(leer(dichos)).split(QChar(0));
    ASSERT_EQ(d.size(), 4);
    if (!matada) {
      EXPECT_TRUE(d[0].startsWith(QStringLiteral("No he podido instalar"))) << d[0].toStdString();
      EXPECT_TRUE(d[0].contains(QRegularExpression(QStringLiteral("No se ha podido terminar de deshacer lo cambiado:\r") +
                                                   porque.pattern())))
          << d[0].toStdString();
      EXPECT_FALSE(d[0].contains(QStringLiteral("No se ha cambiado nada"))) << d[0].toStdString();
    }
    for (const QString& dicho : {d[1], d[3]}) {
      EXPECT_TRUE(dicho.contains(QStringLiteral("no se ha podido terminar de deshacer"))) << dicho.toStdString();
      EXPECT_TRUE(dicho.contains(porque)) << dicho.toStdString();
    }
    EXPECT_TRUE(d[2].startsWith(QStringLiteral("No he podido instalar\rLa última instalación de Sendara se interrumpió")))
        << d[2].toStdString();
    EXPECT_TRUE(d[2].contains(porque)) << d[2].toStdString();
    EXPECT_FALSE(d[2].contains(QStringLiteral("No se ha cambiado nada"))) << d[2].toStdString();
    ASSERT_TRUE(QFileInfo::exists(RegistroDeInstalacion()));

    const QString dicho = RecuperarInstalacion();
    EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
    EXPECT_EQ(fotoDe(carpetas()), antes);
    EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
  }
}

// Anything but a plain file where the journal goes (a pipe, a folder, a link to nothing)
// is told at once with its path, by the start and by an installation, which installs
// nothing. It is never waited on, and it stays as it was.
TEST_F(Instalacion, LoQueNoEsUnFicheroDondeVaElRegistroSeDiceEnSeguida) {
  ASSERT_TRUE(instalar(destino()).ok());
  const QMap<QString, QByteArray> antes = fotoDe(carpetas());
  const QString registro = RegistroDeInstalacion();
  const QByteArray r8 = QFile::encodeName(registro);
  const QString dichos = raiz() + QStringLiteral("/dichos");
  const struct {
    const char* que;
    std::function<bool()> poner;
    mode_t tipo;
  } casos[] = {
      {"a pipe", [&] { return ::mkfifo(r8.constData(), 0600) == 0; }, S_IFIFO},
      {"a folder", [&] { return QDir().mkpath(registro + QStringLiteral("/dentro")); }, S_IFDIR},
      {"a link to nothing", [&] { return QFile::link(raiz() + QStringLiteral("/no-existe"), registro); }, S_IFLNK},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    QDir().mkpath(QFileInfo(registro).path());
    ASSERT_TRUE(c.poner());
    const FinDelHijo fin = EnProcesoHijo([&] {
      ::alarm(30);
      const QString inicio = RecuperarInstalacion();
      const ResultadoInstalacion r = Instalar(medio(), destino(), {}, CarpetasAccesos());
      QFile f(dichos);
      if (!f.open(QIODevice::WriteOnly)) return 1;
      f.write((inicio + QChar(0) + (r.ok() ? QStringLiteral("instalada") : r.error)).toUtf8());
      return 0;
    });
    ASSERT_TRUE(fin.salio && fin.codigo == 0) << "signal " << fin.senal << " (" << SIGALRM << ": it waited)";
    const QStringList d = QString::fromUtf8(leer(dichos)).split(QChar(0));
    ASSERT_EQ(d.size(), 2);
    EXPECT_TRUE(d[0].startsWith(QStringLiteral("En el sitio del registro de instalación de Sendara hay algo que no es "
                                               "un fichero:\r") + registro + QLatin1Char('\r')))
        << d[0].toStdString();
    EXPECT_TRUE(d[1].startsWith(QStringLiteral("No he podido instalar\rEn el sitio del registro de instalación hay "
                                               "algo que no es un fichero:\r") + registro + QLatin1Char('\r')))
        << d[1].toStdString();
    EXPECT_EQ(fotoDe(carpetas()), antes);
    struct stat st {};
    EXPECT_TRUE(::lstat(r8.constData(), &st) == 0 && (st.st_mode & S_IFMT) == c.tipo);
    QDir(registro).removeRecursively();
    QFile::remove(registro);
  }
}

// The installation follows links above its folder (the documents on another disk, a
// folder chosen through a link), and an interrupted one is put right there; it never
// writes through a link inside its folder: a data folder that is a link to a pupil's
// folder is refused, the link named, and nothing behind it changes.
TEST_F(Instalacion, LaInstalacionNoPasaPorEnlacesDentroDeSuCarpeta) {
  const QString otroDisco = raiz() + QStringLiteral("/OtroDisco");
  ASSERT_TRUE(QDir().mkpath(otroDisco));
  ASSERT_TRUE(QDir().rename(documentos(), otroDisco + QStringLiteral("/Documentos")));
  ASSERT_TRUE(QFile::link(otroDisco + QStringLiteral("/Documentos"), documentos()));
  ASSERT_TRUE(instalar(destino()).ok());
  comprobarInstalada(destino());
  const QMap<QString, QByteArray> antes = fotoDe(carpetas());
  escribir(medio() + QStringLiteral("/sendara21_22/ln"), "https://calvestor.example/nuevo\n");
  matarAlColocar(40);
  const QString dicho = RecuperarInstalacion();
  EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
  EXPECT_EQ(fotoDe(carpetas()), antes);

  const QString atajo = raiz() + QStringLiteral("/Atajo");
  ASSERT_TRUE(QFile::link(destino(), atajo));
  ASSERT_TRUE(instalar(atajo).ok());
  comprobarInstalada(atajo);

  const QString carpeta = documentos() + QStringLiteral("/Otra");
  const QString mios = documentos() + QStringLiteral("/Mios");
  escribir(mios + QStringLiteral("/ln"), "la alumna");
  ASSERT_TRUE(QDir().mkpath(carpeta));
  ASSERT_TRUE(QFile::link(mios, carpeta + QStringLiteral("/sendara21_22")));
  const QMap<QString, QByteArray> suyos = fotoDe({mios});
  const ResultadoInstalacion r = instalar(carpeta);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.error.contains(QStringLiteral("enlace a otro sitio: ") + otroDisco +
                               QStringLiteral("/Documentos/Otra/sendara21_22")))
      << r.error.toStdString();
  EXPECT_EQ(fotoDe({mios}), suyos);
  EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("/SendaraWindows21_22")));
  EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
}

// An installation into the home folder itself ("~"), its desktop or its .local a link to
// another folder, as some homes have them: the desktop entries go where those folders are,
// through the link. It installs, installs again and installs a changed version; a reinstall
// killed while it puts a desktop entry in place, behind the link, is put right at the next
// start.
TEST_F(Instalacion, EnLaCasaConElEscritorioOLocalEnlazados) {
  const QString otroSitio = raiz() + QStringLiteral("/OtroSitio");
  const struct {
    const char* enlazada;
    QString entradaCortada;  // the folder of the desktop entry killed while placed
  } casos[] = {{"/Escritorio", escritorio()}, {"/.local", aplicaciones()}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.enlazada);
    const QString enlace = casa() + QLatin1String(c.enlazada);
    for (const QString& f : {QStringLiteral("/SendaraWindows21_22"), QStringLiteral("/libsendara_sonido.so"),
                             QStringLiteral("/Escritorio"), QStringLiteral("/.local")})
      if (!QFile::remove(casa() + f)) QDir(casa() + f).removeRecursively();
    QDir(casa() + QStringLiteral("/sendara21_22")).removeRecursively();
    QDir(otroSitio).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(otroSitio + QLatin1String(c.enlazada)));
    ASSERT_TRUE(QFile::link(otroSitio + QLatin1String(c.enlazada), enlace));

    const QString carpeta = CarpetaAbsoluta(QStringLiteral("~"), documentos());
    ASSERT_EQ(carpeta, casa());
    for (const char* vez : {"first", "again", "changed"}) {
      SCOPED_TRACE(vez);
      if (QByteArray(vez) == "changed")
        escribir(medio() + QStringLiteral("/sendara21_22/ln"), "https://calvestor.example/" + QByteArray(c.enlazada) + "\n");
      const ResultadoInstalacion r = instalar(carpeta);
      ASSERT_TRUE(r.ok()) << r.error.toStdString();
      comprobarInstalada(carpeta);
      EXPECT_TRUE(QFileInfo(enlace).isSymLink());
      EXPECT_TRUE(QFileInfo(otroSitio + QLatin1String(c.enlazada)).isDir());
      EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
    }
    const auto foto = [&] { return fotoDe({casa(), otroSitio}); };
    const QMap<QString, QByteArray> antes = foto();
    escribir(medio() + QStringLiteral("/sendara21_22/ln"), "https://calvestor.example/otra\n");
    // The entry's old file set aside behind the link, its new copy not yet in place.
    const FinDelHijo fin = EnProcesoHijo([&] {
      CortarAlRenombrar(c.entradaCortada, 2);
      Instalar(medio(), carpeta, {}, CarpetasAccesos());
      return 0;
    });
    ASSERT_EQ(fin.senal, SIGKILL);
    ASSERT_FALSE(QFileInfo::exists(c.entradaCortada + QStringLiteral("/SendaraWindows21_22.desktop")));
    const QString dicho = RecuperarInstalacion();
    EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
    EXPECT_EQ(foto(), antes);
    EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
  }
}

// A placement that fails on the disk (a rename answered with an input/output error) names
// the step, its file and the system's own cause: the file was copied and could not be put
// in its place. When writing the journal fails too while undoing, that is said with its
// own cause, the journal stays, and the next start puts the old version back.
TEST_F(Instalacion, UnFalloAlColocarDiceSuPasoYSuCausa) {
  const QMap<QString, QByteArray> antes = instaladaYOtraEnElMedio();
  const QString ln = destino() + QStringLiteral("/sendara21_22/ln");
  const QString disco = QStringLiteral(": el disco ha dado un fallo de lectura o escritura");
  const QString colocar = QStringLiteral("No he podido instalar\rNo se ha podido poner la nueva versión en su sitio.\r"
                                         "No se ha podido poner en su sitio ") + ln + disco + QLatin1Char('\r');
  for (const bool registroTambien : {false, true}) {
    SCOPED_TRACE(registroTambien ? "then the journal" : "the placement");
    volverA(antes);
    FallarAlRenombrar(ln, EIO, 1);
    if (registroTambien) FallarAlRenombrar(RegistroDeInstalacion(), EIO, -1, true);
    const ResultadoInstalacion r = Instalar(medio(), destino(), {}, CarpetasAccesos());
    DejarDeFallar();
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error.startsWith(colocar)) << r.error.toStdString();
    for (const char* falso : {"No se ha podido copiar", "No existe la carpeta"})
      EXPECT_FALSE(r.error.contains(QString::fromUtf8(falso))) << r.error.toStdString();
    if (!registroTambien) {
      EXPECT_TRUE(r.error.endsWith(QStringLiteral("No se ha cambiado nada: lo que había instalado sigue como estaba y "
                                                  "no se ha creado ningún acceso directo nuevo.")))
          << r.error.toStdString();
      EXPECT_EQ(fotoDe(carpetas()), antes);
      EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
      continue;
    }
    EXPECT_TRUE(r.error.contains(QStringLiteral("\rNo se ha podido terminar de deshacer lo cambiado:\r"
                                                "No se ha podido escribir el registro ") +
                                 RegistroDeInstalacion() + disco + QLatin1Char('\r')))
        << r.error.toStdString();
    EXPECT_FALSE(r.error.contains(QStringLiteral("No se ha cambiado nada"))) << r.error.toStdString();
    ASSERT_TRUE(QFileInfo::exists(RegistroDeInstalacion()));
    const QString dicho = RecuperarInstalacion();
    EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
    EXPECT_EQ(fotoDe(carpetas()), antes);
  }
}

// What a power cut can leave beside the journal, its temporary file (a file, a link to a
// pupil's file or to nothing), stops neither an installation nor the repair of one, and
// nothing is written behind the link.
TEST_F(Instalacion, UnRegistroTemporalQueQuedoNoEstorba) {
  ASSERT_TRUE(instalar(destino()).ok());
  const QString temporal = RegistroDeInstalacion() + QStringLiteral(".nuevo");
  const QString suyo = documentos() + QStringLiteral("/apuntes.odt");
  const QString nada = raiz() + QStringLiteral("/no-existe");
  escribir(suyo, "apuntes de la alumna");
  const struct {
    const char* que;
    std::function<bool()> poner;
  } casos[] = {
      {"a file", [&] { return QFile(temporal).open(QIODevice::WriteOnly) ; }},
      {"a link to a pupil's file", [&] { return QFile::link(suyo, temporal); }},
      {"a link to nothing", [&] { return QFile::link(nada, temporal); }},
  };
  const auto queda = [](const QString& r) {
    struct stat st {};
    return ::lstat(QFile::encodeName(r).constData(), &st) == 0;
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    escribir(medio() + QStringLiteral("/sendara21_22/ln"), QByteArray("https://calvestor.example/") + c.que + "\n");
    ASSERT_TRUE(c.poner());
    const ResultadoInstalacion r = instalar(destino());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_FALSE(queda(temporal));
    const QMap<QString, QByteArray> antes = fotoDe(carpetas());
    escribir(medio() + QStringLiteral("/sendara21_22/ln"), "https://calvestor.example/otra\n");
    matarAlColocar(40);
    ASSERT_TRUE(c.poner());
    const QString dicho = RecuperarInstalacion();
    EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
    EXPECT_EQ(fotoDe(carpetas()), antes);
    EXPECT_FALSE(queda(temporal));
    EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
    EXPECT_EQ(leer(suyo), QByteArray("apuntes de la alumna"));
    EXPECT_FALSE(queda(nada));
  }
}

namespace {

// A journal of the installation as the tool writes it, to be planted.
struct RegistroPlantado {
  QString fase = QStringLiteral("colocando");
  QString base;  // the installation folder; none in the earlier layout
  QStringList creadas, en;
  // [folder in en, name, hex end of the copy's name, of the old file's, an old file was
  // there (1) or not (0), the copy's file serial number]
  QList<QJsonArray> copias;
  int version = 3;  // 0: the first layout
  bool cortado = false;
  QByteArray texto() const {
    QJsonObject o{{QStringLiteral("fase"), fase},
                  {QStringLiteral("creadas"), QJsonArray::fromStringList(creadas)},
                  {QStringLiteral("en"), QJsonArray::fromStringList(en)}};
    QJsonArray c;
    for (const QJsonArray& a : copias) c.append(a);
    o.insert(QStringLiteral("copias"), c);
    if (version) o.insert(QStringLiteral("version"), version);
    if (!base.isNull()) o.insert(QStringLiteral("base"), base);
    const QByteArray t = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return cortado ? t.left(t.size() / 2) : t;
  }
};

// The file serial number of what stands at ruta, as a journal gives it.
QString serie(const QString& ruta) {
  struct stat st {};
  return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 ? QString::number(st.st_ino) : QStringLiteral("0");
}

}  // namespace

// The start acts on a journal only when it names nothing but the installation (the
// program, its module, the data folder and the tool's own desktop entries) by plain
// names, and nothing reached through a link at or below the installation folder. Any
// other journal, and a damaged one, is left alone and told as unreadable: not a file or
// folder of the home changes, and it is not read again. Links above the installation
// folder (a home on another disk) are followed.
TEST_F(Instalacion, UnRegistroAjenoOEstropeadoNoTocaNada) {
  ASSERT_TRUE(instalar(destino()).ok());
  const QString datos = destino() + QStringLiteral("/sendara21_22");
  const QString docs = documentos();
  // The pupil's and the user's own things around the installation, and in it a file the
  // journal names as placed where none was and a copy not yet placed.
  // Links lead out of the installation to them: a folder in the data folder, one deeper
  // in it, and a folder given as the installation itself. Beside the data folder, folders
  // whose names start with its name.
  const QString enlazada = raiz() + QStringLiteral("/Enlazada");
  const auto plantar = [&] {
    escribir(docs + QStringLiteral("/apuntes.odt"), "apuntes de la alumna");
    escribir(docs + QStringLiteral("/tesis.odt"), "tesis de la alumna");
    escribir(docs + QStringLiteral("/.tesis.odt.anterior-2"), "copia de la tesis");
    escribir(docs + QStringLiteral("/Copia/sendara21_22/notas.txt"), "notas de la alumna");
    QDir().mkpath(docs + QStringLiteral("/Vacia"));
    QFile::link(docs, datos + QStringLiteral("/Documentos"));
    QFile::link(docs, datos + QStringLiteral("/pdf/Mios"));
    QFile::link(docs + QStringLiteral("/Copia"), enlazada);
    for (const char* vecina : {"/sendara21_22x", "/sendara21_22.bak"}) {
      escribir(destino() + QLatin1String(vecina) + QStringLiteral("/apuntes.odt"), "apuntes de la alumna");
      QDir().mkpath(destino() + QLatin1String(vecina) + QStringLiteral("/Vacia"));
    }
    escribir(escritorio() + QStringLiteral("/Otro.desktop"), "[Desktop Entry]\n");
    escribir(datos + QStringLiteral("/nuevo.txt"), "nuevo");
    escribir(datos + QStringLiteral("/.ln.nuevo-abc"), "copia de ln");
  };
  // The installation's own journal: nuevo.txt placed where no file was, ln not yet placed.
  const auto propio = [&](const QString& base) {
    RegistroPlantado r;
    r.base = base;
    r.en = QStringList{base + QStringLiteral("/sendara21_22")};
    r.copias = {QJsonArray{0, QStringLiteral("nuevo.txt"), QStringLiteral("1"), QStringLiteral("2"), 0,
                           serie(datos + QStringLiteral("/nuevo.txt"))},
                QJsonArray{0, QStringLiteral("ln"), QStringLiteral("abc"), QStringLiteral("def"), 1,
                           serie(datos + QStringLiteral("/.ln.nuevo-abc"))}};
    return r;
  };
  // Everything in the home, folders included, but the journal.
  const auto foto = [&] {
    QMap<QString, QByteArray> r;
    QDirIterator it(casa(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      if (f != RegistroDeInstalacion()) r.insert(f, it.fileInfo().isDir() ? QByteArray("<carpeta>") : leer(f));
    }
    return r;
  };

  // Such a journal naming only the installation is acted on, also when it names it
  // through a link to the home: the file placed where none was goes, and so does the copy
  // not placed; the old ln stays.
  const QString otraCasa = raiz() + QStringLiteral("/OtroDisco");
  ASSERT_TRUE(QFile::link(casa(), otraCasa));
  for (const QString& base : {destino(), otraCasa + QStringLiteral("/Documentos/ProgramaSendara21_22")}) {
    SCOPED_TRACE(base.toStdString());
    plantar();
    escribir(RegistroDeInstalacion(), propio(base).texto());
    const QString dicho = RecuperarInstalacion();
    EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
    EXPECT_FALSE(QFileInfo::exists(datos + QStringLiteral("/nuevo.txt")));
    EXPECT_FALSE(QFileInfo::exists(datos + QStringLiteral("/.ln.nuevo-abc")));
    EXPECT_EQ(leer(datos + QStringLiteral("/ln")), leer(medio() + QStringLiteral("/sendara21_22/ln")));
  }

  // A pupil's file named as placed: its own serial number, so that only the rule keeps it.
  const auto fuera = [&](RegistroPlantado& r, const QString& carpeta, const QString& nombre, int habia = 0) {
    r.en.append(carpeta);
    r.copias[0] = QJsonArray{int(r.en.size()) - 1, nombre, QStringLiteral("1"), QStringLiteral("2"), habia,
                             serie(carpeta + QLatin1Char('/') + nombre)};
  };
  const auto nombre = [](RegistroPlantado& r, const QString& n) { r.copias[0][1] = n; };
  const struct {
    const char* caso;
    std::function<void(RegistroPlantado&)> cambiar;
  } casos[] = {
      {"a pupil's file outside, as placed where none was", [&](auto& r) { fuera(r, docs, QStringLiteral("apuntes.odt")); }},
      {"the documents folder named as the installation",
       [&](auto& r) {
         r.base = docs;
         fuera(r, docs, QStringLiteral("apuntes.odt"));
       }},
      {"another program's entry on the desktop", [&](auto& r) { fuera(r, escritorio(), QStringLiteral("Otro.desktop")); }},
      {"a folder outside, as made", [&](auto& r) { r.creadas.append(docs + QStringLiteral("/Vacia")); }},
      {"a name with '/'", [&](auto& r) { nombre(r, QStringLiteral("../../apuntes.odt")); }},
      {"the name '..'", [&](auto& r) { nombre(r, QStringLiteral("..")); }},
      {"the name '.'", [&](auto& r) { nombre(r, QStringLiteral(".")); }},
      {"an empty name", [&](auto& r) { nombre(r, QString()); }},
      {"a folder with '..'", [&](auto& r) { fuera(r, datos + QStringLiteral("/../.."), QStringLiteral("apuntes.odt")); }},
      {"a NUL in the folders' names",
       [&](auto& r) {
         r.base = docs + QStringLiteral("/apuntes.odt") + QChar(0) + QStringLiteral("x");
         r.en = QStringList{r.base + QStringLiteral("/sendara21_22")};
       }},
      {"a folder in the data folder, a link to the documents",
       [&](auto& r) { fuera(r, datos + QStringLiteral("/Documentos"), QStringLiteral("apuntes.odt")); }},
      {"a folder deeper in the data folder, a link: an old file set aside beside a pupil's",
       [&](auto& r) { fuera(r, datos + QStringLiteral("/pdf/Mios"), QStringLiteral("tesis.odt"), 1); }},
      {"a folder behind a link in the data folder, as made",
       [&](auto& r) { r.creadas.append(datos + QStringLiteral("/Documentos/Vacia")); }},
      {"the installation folder a link to a pupil's folder",
       [&](auto& r) {
         r = propio(enlazada);
         r.copias[0] = QJsonArray{0, QStringLiteral("notas.txt"), QStringLiteral("1"), QStringLiteral("2"), 0,
                                  serie(enlazada + QStringLiteral("/sendara21_22/notas.txt"))};
       }},
      {"a folder beside the data folder, its name and more",
       [&](auto& r) { fuera(r, destino() + QStringLiteral("/sendara21_22x"), QStringLiteral("apuntes.odt")); }},
      {"a folder beside the data folder, its name and an ending",
       [&](auto& r) { fuera(r, destino() + QStringLiteral("/sendara21_22.bak"), QStringLiteral("apuntes.odt")); }},
      {"a folder beside the data folder, as made",
       [&](auto& r) { r.creadas.append(destino() + QStringLiteral("/sendara21_22.bak/Vacia")); }},
      {"the first layout",
       [&](auto& r) {
         r.version = 0;
         r.base = QString();
         fuera(r, docs, QStringLiteral("apuntes.odt"));
         for (QJsonArray& c : r.copias) c = QJsonArray{c[0], c[1], c[2], c[3]};
       }},
      {"the layout without serial numbers",
       [&](auto& r) {
         r.version = 2;
         for (QJsonArray& c : r.copias) c.removeLast();
       }},
      {"cut short", [&](auto& r) { r.cortado = true; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    plantar();
    RegistroPlantado r = propio(destino());
    c.cambiar(r);
    const QMap<QString, QByteArray> antes = foto();
    escribir(RegistroDeInstalacion(), r.texto());
    const QString dicho = RecuperarInstalacion();
    EXPECT_TRUE(dicho.startsWith(QStringLiteral("No se ha podido leer el registro de la última instalación"))) << dicho.toStdString();
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(RecuperarInstalacion(), QString());
  }
}

TEST(SenalDeTamano, LaHerramientaLaIgnora) {
  QProcess herramienta;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QTemporaryDir runtime;
  e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  e.insert(QStringLiteral("HOME"), runtime.path());
  herramienta.setProcessEnvironment(e);
  herramienta.start(QStringLiteral(CONFIGURA_PROGRAMA), {});
  ASSERT_TRUE(herramienta.waitForStarted(20000));
  EXPECT_TRUE(SenalIgnorada(herramienta.processId(), SIGXFSZ));
  herramienta.kill();
  herramienta.waitForFinished();
}

// A folder that cannot be written is never said to be installed: the message says what
// failed, and nothing is left. Root writes anything, so the installation runs in a process
// of its own where the folder is mounted read-only.
TEST_F(Instalacion, CarpetaDeSoloLecturaNoSeDaPorInstalada) {
  const QString carpeta = documentos() + QStringLiteral("/solo lectura");
  ASSERT_TRUE(QDir().mkpath(carpeta));
  const QByteArray carpeta8 = QFile::encodeName(carpeta);
  const QString dicho = raiz() + QStringLiteral("/dicho");
  QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
  const FinDelHijo fin = EnProcesoHijo([&] {
    if (!SinEscrituraEnEsteProceso(carpeta8.constData(), carpeta8.constData())) return 77;
    const ResultadoInstalacion r = Instalar(medio(), carpeta, {}, CarpetasAccesos());
    QFile f(dicho);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write(r.error.toUtf8());
    return r.ok() ? 1 : 0;
  });
  QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(fin.salio) << "signal " << fin.senal;
  if (fin.codigo == 77) GTEST_SKIP() << "root writes anything here, and no mount namespace makes a folder read-only";
  EXPECT_EQ(fin.codigo, 0) << "1: reported as installed";
  const QString error = QString::fromUtf8(leer(dicho));
  EXPECT_TRUE(error.startsWith(QStringLiteral("No he podido instalar\rNo se ha podido copiar la carpeta de datos.\r"
                                              "No se ha podido crear la carpeta ") + carpeta + QStringLiteral("/sendara21_22\r")))
      << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("No se ha cambiado nada"))) << error.toStdString();
  EXPECT_TRUE(ficheros(carpeta).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(escritorio() + QStringLiteral("/SendaraWindows21_22.desktop")));
  EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
}

TEST_F(Instalacion, OrigenYDestinoQueNoSirven) {
  EXPECT_EQ(ComprobarOrigen(medio()), QString());
  EXPECT_EQ(ComprobarDestino(medio(), destino()), QString());
  QFile::remove(medio() + QStringLiteral("/SendaraWindows21_22"));
  EXPECT_TRUE(ComprobarOrigen(medio()).contains(QStringLiteral("SendaraWindows21_22")));
  QDir(medio() + QStringLiteral("/sendara21_22")).removeRecursively();
  EXPECT_TRUE(ComprobarOrigen(medio()).contains(QStringLiteral("sendara21_22")));
  for (const QString& d : {medio(), medio() + QStringLiteral("/sendara21_22"),
                           medio() + QStringLiteral("/sendara21_22/pdf"), QString()})
    EXPECT_FALSE(ComprobarDestino(medio(), d).isEmpty()) << d.toStdString();
}

TEST_F(Instalacion, CarpetaEscritaSeHaceAbsoluta) {
  const struct {
    QString escrito, esperado;
  } casos[] = {
      {QStringLiteral("Sendara"), documentos() + QStringLiteral("/Sendara")},
      {QStringLiteral("  Mis Programas/Sendara/ "), documentos() + QStringLiteral("/Mis Programas/Sendara")},
      {QStringLiteral("~/Sendara"), casa() + QStringLiteral("/Sendara")},
      {QStringLiteral("/opt/./centro/../Sendara"), QStringLiteral("/opt/Sendara")},
      {QStringLiteral("   "), QString()},
  };
  for (const auto& c : casos) EXPECT_EQ(CarpetaAbsoluta(c.escrito, documentos()), c.esperado) << c.escrito.toStdString();
}

TEST_F(Instalacion, PrimeraLineaDelEnlaceYWebDelFabricante) {
  const QString ln = raiz() + QStringLiteral("/ln");
  escribir(ln, "  https://calvestor.example.org/centro/x \t\r\nsegunda\r\n");
  EXPECT_EQ(ReadFirstLine(ln), QStringLiteral("https://calvestor.example.org/centro/x"));
  escribir(ln, "   \r\n");
  EXPECT_EQ(ReadFirstLine(ln), QString());
  EXPECT_EQ(ReadFirstLine(raiz() + QStringLiteral("/no-existe")), QString());

  const QString ajustes = raiz() + QStringLiteral("/ajustes.ini");
  const struct {
    const char* valor;
    const char* host;
  } casos[] = {{"www.Centro-Web.example", "www.centro-web.example"},
               {"evil.example/x?y", "vexo.example"},
               {"file:///bin/sh", "vexo.example"},
               {"", "vexo.example"}};
  for (const auto& c : casos) {
    escribir(ajustes, QByteArray("[Configura]\nWeb=") + c.valor + "\n");
    EXPECT_EQ(WebFabricante(ajustes), QString::fromUtf8(c.host)) << c.valor;
  }
  EXPECT_EQ(WebFabricante(raiz() + QStringLiteral("/sin-ajustes.ini")), QStringLiteral("vexo.example"));
  EXPECT_EQ(WebFabricante(medio() + QStringLiteral("/sendara21_22/ajustes.ini")), QStringLiteral("vexo.example"));
  EXPECT_EQ(PaginaCentros(QStringLiteral("vexo.example"), true), QStringLiteral("https://vexo.example/vexo/formulario.htm"));
}

// The Exec line keeps every character of the paths: quoted, with ", `, $ and \ escaped,
// % doubled, and the backslashes of the entry's own escaping on top.
TEST(AccesoDirecto, ExecYPathSeEscribenSegunLasReglas) {
  platform::AccesoDirecto a;
  a.programa = QStringLiteral("/home/ana/Mis documentos/Año \"1\"/$p 100%/a\\b/Sendara");
  a.argumentos = {QStringLiteral("A")};
  a.carpetaTrabajo = QStringLiteral("/home/ana/Mis documentos/Año \"1\"/a\\b");
  a.nombreVisible = QStringLiteral("Sendara 21/22");
  const QByteArray t = platform::TextoAccesoDirecto(a).toUtf8();
  EXPECT_EQ(clave(t, QStringLiteral("Exec")),
            QStringLiteral("\"/home/ana/Mis documentos/Año \\\\\"1\\\\\"/\\\\$p 100%%/a\\\\\\\\b/Sendara\" A"));
  EXPECT_EQ(clave(t, QStringLiteral("Path")), QStringLiteral("/home/ana/Mis documentos/Año \"1\"/a\\\\b"));
  EXPECT_EQ(programaDeExec(clave(t, QStringLiteral("Exec"))), a.programa);
  EXPECT_TRUE(t.startsWith("[Desktop Entry]\n"));

  QTemporaryDir dir;
  QString ruta;
  ASSERT_TRUE(platform::CrearAccesoDirecto(a, dir.filePath(QStringLiteral("nueva/carpeta")), QStringLiteral("Prueba"), &ruta));
  EXPECT_EQ(ruta, dir.filePath(QStringLiteral("nueva/carpeta/Prueba.desktop")));
  EXPECT_TRUE(QFileInfo(ruta).isExecutable());
  if (const auto v = CasaTemporal::validarEntrada(ruta)) {
    EXPECT_EQ(*v, QString());
  }
}

// The tool speaks Spanish, and so does the folder picker Qt shows for it: whatever
// language the system is in, its buttons read in Spanish.
TEST(IdiomaConfigura, ElSelectorDeCarpetaHablaEspanol) {
  ASSERT_TRUE(CargarIdiomaConfigura());
  QFileDialog d(nullptr, QStringLiteral("Seleciona el directorio donde instalar Sendara"));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setFileMode(QFileDialog::Directory);
  d.setOption(QFileDialog::ShowDirsOnly);
  auto* caja = d.findChild<QDialogButtonBox*>();
  ASSERT_TRUE(caja);
  EXPECT_EQ(caja->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
  EXPECT_EQ(caja->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Seleccionar"));
  platform::CargarTraduccionesQt(-1);
}
