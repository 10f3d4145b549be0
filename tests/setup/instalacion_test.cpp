// Installing into a temporary home: what is copied, the desktop entries, the school's
// settings on a reinstall and every way an installation can fail.

#include <gtest/gtest.h>

#include <QDir>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <csignal>
#include <unistd.h>

#include "casa_temporal.h"
#include "platform/accesodirecto.h"
#include "platform/copiaverificada.h"
#include "platform/escritura.h"
#include "platform/traducciones.h"
#include "setup/instalacion.h"
#include "support/disco_lleno.h"
#include "support/proceso_hijo.h"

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
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.estropear) c.estropear();
    if (c.limite == 0 && QFileInfo(escritorio()).isWritable() && ::access(QFile::encodeName(escritorio()).constData(), W_OK) == 0) {
      if (c.arreglar) c.arreglar();
      continue;  // root writes into read-only folders
    }
    ResultadoInstalacion r;
    {
      std::optional<DiscoLleno> lleno;
      if (c.limite) lleno.emplace(c.limite);
      r = Instalar(medio(), destino(), {}, CarpetasAccesos());
    }
    if (c.arreglar) c.arreglar();
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains(c.dice)) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << r.error.toStdString();
    EXPECT_EQ(foto(), antes);
  }
  // With room again the same reinstall goes through.
  ASSERT_TRUE(instalar(destino()).ok());
  EXPECT_EQ(leer(destino() + QStringLiteral("/SendaraWindows21_22")), QByteArray(mayorDato + 4096, 'n'));
  EXPECT_TRUE(QFileInfo(destino() + QStringLiteral("/SendaraWindows21_22")).isExecutable());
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

// A reinstall of a changed version (files changed, 36 added, the program changed) killed
// while its files are put in place, at several points. After the next start the
// installation is one version, whole, every file compared: the old one, or the new one
// when every file was in place, and the message says which. The school's settings, a
// pupil's file and the user's own files that only look like the copies are never touched.
TEST_F(Instalacion, UnaReinstalacionInterrumpidaQuedaEnUnaVersionEntera) {
  ASSERT_TRUE(instalar(destino()).ok());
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

  const QStringList carpetas{destino(), escritorio(), aplicaciones()};
  const QMap<QString, QByteArray> antes = fotoDe(carpetas);
  const auto volverA = [&](const QMap<QString, QByteArray>& foto) {
    for (const QString& c : carpetas) QDir(c).removeRecursively();
    for (auto it = foto.cbegin(); it != foto.cend(); ++it) escribir(it.key(), it.value());
  };
  // The new version, installed without a stop: how many files go in place.
  int colocadas = 0;
  ASSERT_TRUE(Instalar(medio(), destino(), {}, CarpetasAccesos(), {}, [&](int i) { colocadas = i; }).ok());
  const QMap<QString, QByteArray> nueva = fotoDe(carpetas);
  ASSERT_GT(colocadas, 200);
  ASSERT_NE(nueva, antes);

  for (const int muerte : {0, 1, colocadas / 2, colocadas - 1, colocadas}) {
    SCOPED_TRACE(muerte);
    volverA(antes);
    ASSERT_EQ(fotoDe(carpetas), antes);
    const FinDelHijo fin = EnProcesoHijo([&] {
      Instalar(medio(), destino(), {}, CarpetasAccesos(), {}, [muerte](int i) {
        if (i == muerte) ::kill(::getpid(), SIGKILL);
      });
      return 0;
    });
    ASSERT_EQ(fin.senal, SIGKILL);
    const QString dicho = RecuperarInstalacion();
    if (muerte < colocadas) {
      EXPECT_EQ(fotoDe(carpetas), antes);
      EXPECT_TRUE(dicho.contains(QStringLiteral("Se ha vuelto a dejar completa la versión que había antes"))) << dicho.toStdString();
    } else {
      EXPECT_EQ(fotoDe(carpetas), nueva);
      EXPECT_TRUE(dicho.contains(QStringLiteral("La nueva versión ha quedado instalada completa"))) << dicho.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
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

TEST_F(Instalacion, CarpetaDeSoloLecturaNoSeDaPorInstalada) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const QString carpeta = documentos() + QStringLiteral("/solo lectura");
  QDir().mkpath(carpeta);
  QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
  const ResultadoInstalacion r = Instalar(medio(), carpeta, {}, CarpetasAccesos());
  QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(ficheros(carpeta).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(escritorio() + QStringLiteral("/SendaraWindows21_22.desktop")));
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
