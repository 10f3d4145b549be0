// Start-up: the data unit's initialisation, its failure table, the splash and the
// creation of every window in its fixed order.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QProgressBar>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

#include "data/programa.h"
#include "data/enlace.h"
#include "data/entradas.h"
#include "degrees/grados.h"
#include "vocational/superior.h"
#include "platform/app.h"
#include "support/servicios_falsos.h"
#include "shell/arranque.h"
#include "shell/bienvenidaU.h"
#include "shell/principal.h"
#include "support/datos_prueba.h"
#include "support/copia_carpeta.h"
#include "support/nombre_caso.h"
#include "support/proceso_hijo.h"
#include "support/ventanas.h"

namespace {

// Closes the main menu once the event loop shows it (the splash's own event processing
// may run timers earlier).
void cerrarCuandoSeVea() {
  QTimer::singleShot(10, [] {
    if (form0 && form0->isVisible())
      form0->close();
    else if (!platform::App::instancia().terminated())
      cerrarCuandoSeVea();
  });
}

// Start-up runs the real event loop: timers on the real clock.
class Arranque : public PruebaDeVentanas {
 protected:
  Arranque() : PruebaDeVentanas(false) {}
  // Runs the whole start-up; the main form is closed as soon as the event loop runs.
  int arrancar() {
    IniciarEnlace(datos.programa());
    falsos.respuestasModales << platform::mrYes;  // the quit question
    cerrarCuandoSeVea();
    return ArranquePrograma();
  }
};

}  // namespace

TEST_F(Arranque, ConLaCarpetaCompletaCreaLasVentanasEnOrdenYTermina) {
  EXPECT_EQ(arrancar(), 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  // The splash's steps and pauses, then the module windows in their order once the menu
  // is on screen.
  const QStringList esperado = {
      "crear form0",     "progreso 10",  "pausa 1000",   "progreso 20",     "progreso 30",  "progreso 40",
      "progreso 50",     "progreso 60",  "pausa 1000",   "progreso 70",     "progreso 80",  "progreso 90",
      "progreso 100",    "pausa 1000",   "crear Form6",  "crear Estadisticas", "crear FormEstGra", "crear Form7",
      "crear Form1",     "crear Form8",  "crear FormCon", "crear Form2",    "crear Form5",  "crear Form3",
      "crear Form4",     "crear FIniPro", "crear Certifica", "crear profe", "crear FormCat", "crear Flomce"};
  EXPECT_EQ(RegistroArranque, esperado);
  EXPECT_EQ(falsos.pausas, QList<int>({1000, 1000, 1000}));
  auto& app = platform::App::instancia();
  ASSERT_EQ(app.forms().size(), 17u);
  EXPECT_EQ(VentanasPendientes(), 0);
  EXPECT_EQ(app.mainForm(), form0);
  EXPECT_TRUE(app.terminated());
  // The splash was shown and is closed by the main menu's first showing.
  ASSERT_NE(Bienvenida, nullptr);
  EXPECT_TRUE(Bienvenida->isHidden());
  EXPECT_EQ(Bienvenida->ProgressBar1->value(), 100);
  EXPECT_EQ(Bienvenida->Label1->text(), QStringLiteral("2021/22"));
  for (auto* f : app.forms()) {
    // The shared dialog and the star map are small windows.
    if (f->objectName() == QLatin1String("Form4") || f->objectName() == QLatin1String("Form7")) continue;
    EXPECT_EQ(f->cliente()->size(), QSize(1024, 768)) << f->objectName().toStdString();
  }
}

// The module windows are built after the menu is on screen; whatever needs them earlier
// builds the rest first: the first input that reaches the program, a module entered from
// code, a question of the shared dialog.
TEST_F(Arranque, LoQueNecesitaLosModulosAntesDeTiempoLosConstruyeAntes) {
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CrearVentanasDeArranque());
  EXPECT_EQ(platform::App::instancia().forms().size(), 1u);
  EXPECT_EQ(VentanasPendientes(), 16);
  EXPECT_EQ(Form1, nullptr);
  EntrarEnGrados(Origen::Menu);
  EXPECT_EQ(VentanasPendientes(), 0);
  ASSERT_NE(Form1, nullptr);
  EXPECT_TRUE(Form1->isVisible());
  DestruirVentanas();

  ASSERT_TRUE(CrearVentanasDeArranque());
  falsos.respuestasModales << platform::mrYes;
  EXPECT_EQ(Programa().preguntaSiNo(QStringLiteral("?")), platform::mrYes);
  EXPECT_EQ(VentanasPendientes(), 0);
  DestruirVentanas();

  // A key pressed on the menu as soon as it shows, before the module windows are built.
  int pendientesAlPulsar = -1;
  int pendientesTrasPulsar = -1;
  std::function<void()> pulsar = [&] {
    if (!form0 || !form0->isVisible()) {
      QMetaObject::invokeMethod(qApp, pulsar, Qt::QueuedConnection);
      return;
    }
    pendientesAlPulsar = VentanasPendientes();
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(form0, &tecla);
    pendientesTrasPulsar = VentanasPendientes();
  };
  QMetaObject::invokeMethod(qApp, pulsar, Qt::QueuedConnection);
  EXPECT_EQ(arrancar(), 0);
  EXPECT_GT(pendientesAlPulsar, 0);
  EXPECT_EQ(pendientesTrasPulsar, 0);
  EXPECT_EQ(platform::App::instancia().forms().size(), 17u);
}

// A module window whose creation ends the program (the degrees window without its
// tables) stops the building of the rest.
TEST_F(Arranque, UnModuloQueTerminaElProgramaDetieneLaConstruccion) {
  datos.borrar("cas/carreran");
  EXPECT_EQ(arrancar(), 0);
  EXPECT_TRUE(platform::App::instancia().terminated());
  EXPECT_NE(Form1, nullptr);
  EXPECT_EQ(Form8, nullptr);
  EXPECT_GT(VentanasPendientes(), 0);
  EXPECT_FALSE(falsos.mensajes.isEmpty());
}

TEST_F(Arranque, ElSplashMuestraElCentroYElCursoEnRelieve) {
  datos.escribir("ajustes.ini", "[Sendara]\nIdioma=0\nCentro=IES Prueba - Murcia\n");
  IniciarEnlace(datos.programa());
  EXPECT_EQ(NombreCentro, QStringLiteral("IES Prueba - Murcia"));
  TBienvenida b;
  b.FormCreate();
  EXPECT_EQ(b.Label2->text(), NombreCentro);
  EXPECT_EQ(b.Label22->text(), NombreCentro);
  EXPECT_EQ(b.Label11->pos(), b.Label1->pos() + QPoint(2, 2));
  EXPECT_EQ(b.Label22->pos(), b.Label2->pos() + QPoint(2, 2));
  EXPECT_FALSE(b.Image1->pixmap().isNull());
  EXPECT_EQ(b.ProgressBar1->value(), 5);
}

TEST_F(Arranque, SinPortadaElSplashNoTieneDibujoYSeArrancaIgual) {
  datos.borrar("portada");
  EXPECT_EQ(arrancar(), 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
  EXPECT_EQ(platform::App::instancia().forms().size(), 17u);
  EXPECT_TRUE(Bienvenida->Image1->pixmap().isNull());
}

// One row of the start-up failure table: which file is missing, which messages appear.
struct Falta {
  const char* ficheros;  // space-separated, relative to the data folder
  const char* mensajes;  // "|"-separated; "{}" stands for the data folder
  bool trasElSplash = false;  // read by the main menu's creation, while the splash is up
};

void PrintTo(const Falta& f, std::ostream* os) { *os << f.ficheros; }

class FallosDeArranque : public Arranque, public ::testing::WithParamInterface<Falta> {};

TEST_P(FallosDeArranque, NingunaVentanaSeAbreYLosMensajesSonLosDeLaTabla) {
  for (const QString& f : QString::fromLatin1(GetParam().ficheros).split(' ')) datos.borrar(f);
  IniciarEnlace(datos.programa());
  EXPECT_EQ(ArranquePrograma(), 0);
  EXPECT_EQ(ErrorArranque, 1);
  auto& app = platform::App::instancia();
  if (GetParam().trasElSplash) {
    // The splash came and went; the event loop never ran and no window is on screen.
    ASSERT_NE(Bienvenida, nullptr);
    EXPECT_TRUE(app.terminated());
    for (auto* f : app.forms()) EXPECT_FALSE(f->isVisible()) << f->objectName().toStdString();
  } else {
    EXPECT_TRUE(app.forms().empty());
    EXPECT_EQ(Bienvenida, nullptr);
  }
  QStringList esperados;
  for (const QString& m : QString::fromUtf8(GetParam().mensajes).split('|'))
    esperados << QString(m).replace(QStringLiteral("{}"), datos.datos());
  EXPECT_EQ(falsos.mensajes, esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, FallosDeArranque,
    ::testing::Values(
        Falta{"cas/textos", "Faltan ficheros ({}cas/textos). Vuelva a instalar el programa"},
        Falta{"heli.bmp", "Faltan ficheros ({}heli.bmp)"},
        Falta{"chica.bmp parte", "Faltan ficheros ({}chica.bmp)|Faltan ficheros ({}parte)"},
        Falta{"suelo", "Faltan ficheros ({}suelo)"},
        Falta{"marco", "Faltan ficheros ({}marco)"},
        Falta{"marcoar", "Faltan ficheros ({}marcoar)"},
        Falta{"rotulon.bmp", "Faltan ficheros ({}rotulon.bmp)", true},
        Falta{"mapa mapam", "Faltan ficheros|Faltan ficheros"},
        Falta{"puntos3", "Faltan ficheros"},
        Falta{"cas/informa_l", "Faltan ficheros ({}cas/informa_l). Vuelva a instalar el programa"},
        Falta{"cas/materias_l", "Faltan ficheros ({}cas/materias_l). Vuelva a instalar el programa"}), NombrePorValor());

// A message raised while the splash is up is shown with the splash out of the way; the
// splash comes back for the rest of the start-up.
TEST_F(Arranque, UnAvisoDuranteElSplashSeMuestraSinElSplashDelante) {
  datos.borrar("cas/carreranb");
  IniciarEnlace(datos.programa());
  QList<bool> splashVisible;
  falsos.alMensaje = [&](const QString&) { splashVisible << (Bienvenida && Bienvenida->isVisible()); };
  ASSERT_TRUE(CrearVentanas());
  EXPECT_EQ(falsos.mensajes,
            QStringList({"Faltan ficheros (" + datos.ruta("cas/carreranb") + "). Vuelva a instalar el programa"}));
  EXPECT_EQ(splashVisible, QList<bool>({false}));
  EXPECT_TRUE(Bienvenida->isVisible());
  // The services in force before the start-up are back.
  EXPECT_EQ(&platform::servicios(), &falsos);
}

TEST_F(Arranque, SinTextosNoSeSigueConLaIniciacion) {
  datos.borrar("cas/textos");
  datos.borrar("mapa");
  IniciarEnlace(datos.programa());
  // Only the captions message: the pictures were never looked at.
  EXPECT_EQ(falsos.mensajes.size(), 1);
  EXPECT_FALSE(ImagenSuelo.reservado() && !ImagenSuelo->isNull());
}

TEST_F(Arranque, SinPuntos3NoSeLeenLasExplicaciones) {
  datos.borrar("puntos3");
  datos.borrar("cas/informa_l");
  IniciarEnlace(datos.programa());
  EXPECT_EQ(falsos.mensajes, QStringList({"Faltan ficheros"}));
}

TEST_F(Arranque, LosAjustesDanIdiomaYCentro) {
  struct Caso {
    QByteArray ini;  // empty: no settings file
    int idioma;
    const char* carpeta;
    const char* centro;
  } casos[] = {
      {"", 0, "cas/", ""},
      {"[Sendara]\nIdioma=2\nCentro=IES Rosalía de Castro - Santiago\n", 2, "galego/", "IES Rosalía de Castro - Santiago"},
      {"[Sendara]\nIdioma=7\n", 0, "cas/", ""},
      {"[Sendara]\nIdioma=-1\n", 0, "cas/", ""},
      {"[Sendara]\nIdioma=uno\n", 0, "cas/", ""},
      {"\x01\x02garbage without sections", 0, "cas/", ""},
      {"[Sendara]\nIdioma=3\nCentro=\"Primera\\nSegunda\"\n", 3, "euskera/", "Primera"},
  };
  for (const Caso& c : casos) {
    ReiniciarEstadoCompartido();
    falsos.mensajes.clear();
    datos.borrar("ajustes.ini");
    if (!c.ini.isEmpty()) datos.escribir("ajustes.ini", c.ini);
    IniciarEnlace(datos.programa());
    EXPECT_EQ(IdiomaActual, c.idioma) << c.ini.toStdString();
    EXPECT_EQ(CarpetaIdioma, QString::fromLatin1(c.carpeta)) << c.ini.toStdString();
    EXPECT_EQ(NombreCentro, QString::fromUtf8(c.centro)) << c.ini.toStdString();
  }
}

TEST_F(Arranque, LosBloquesSeReservanVaciosYSeLiberanUnaVez) {
  LiberarRecursos();
  EXPECT_FALSE(BloquesReservados());
  IniciarEnlace(datos.programa());
  EXPECT_TRUE(BloquesReservados());
  EXPECT_EQ(NumBloques(), 49);
  EXPECT_TRUE(NombresCarreras[1100].isEmpty());
  EXPECT_EQ((*UniversidadesDeCarrera)[350][125], 0);
  EXPECT_EQ((*CuestionarioESO)[20][0], 0);
  EXPECT_FALSE(ImagenParte->isNull());
  EXPECT_EQ(NumLineasInforma, 3);
  EXPECT_EQ(NumLineasMaterias, 2);
  LiberarRecursos();
  EXPECT_FALSE(BloquesReservados());
  EXPECT_FALSE(ImagenParte.reservado());
  LiberarRecursos();  // a second release does nothing
}

TEST_F(Arranque, CerrarLaVentanaPrincipalTerminaElProgramaSoloConUnSi) {
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CrearVentanas());
  auto& app = platform::App::instancia();
  app.mostrar(form0);
  falsos.respuestasModales << platform::mrNo;
  form0->close();
  EXPECT_FALSE(app.terminated());
  EXPECT_TRUE(form0->isVisible());
  EXPECT_TRUE(BloquesReservados());
  falsos.respuestasModales << platform::mrYes;
  form0->close();
  EXPECT_TRUE(app.terminated());
  EXPECT_FALSE(BloquesReservados());
}

// The shipped data folder and the windows fit together: no file is missing.
TEST_F(Arranque, LaCarpetaDistribuidaArrancaSinAvisos) {
  const QString programa = QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2);
  IniciarEnlace(programa);
  EXPECT_EQ(ErrorArranque, 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  ASSERT_TRUE(CrearVentanas());
  EXPECT_EQ(platform::App::instancia().forms().size(), 17u);
  // Nor is any file the windows read while the splash is up.
  EXPECT_EQ(ErrorArranque, 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  EXPECT_FALSE(txt[49].isEmpty());
  EXPECT_GT(NumLineasInforma, 0);
  EXPECT_GT(NumLineasMaterias, 0);
}

// Each interface language of the shipped folder starts with its own captions.
TEST_F(Arranque, CadaIdiomaDeLaCarpetaDistribuidaArrancaConSusTextos) {
  QTemporaryDir programa;
  const QString destino = programa.path() + QStringLiteral("/sendara21_22");
  const QString fallo = CopiarCarpeta(QString::fromUtf8(SENDARA_DATA_DIR), destino);
  ASSERT_TRUE(fallo.isEmpty()) << fallo.toStdString();
  const char* carpetas[] = {"cas", "catVal", "galego", "euskera"};
  for (int idioma = 0; idioma < 4; ++idioma) {
    ReiniciarEstadoCompartido();
    falsos.mensajes.clear();
    QFile ajustes(destino + QStringLiteral("/ajustes.ini"));
    ASSERT_TRUE(ajustes.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ajustes.write("[Sendara]\nIdioma=" + QByteArray::number(idioma) + "\nCentro=IES Prueba\n");
    ajustes.close();
    IniciarEnlace(programa.path());
    EXPECT_EQ(ErrorArranque, 0) << idioma;
    EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
    EXPECT_EQ(CarpetaIdioma, QString::fromLatin1(carpetas[idioma]) + "/");
    const auto lineas = platform::LeerLineasCrudas(destino + "/" + carpetas[idioma] + "/textos", 100);
    ASSERT_TRUE(lineas.has_value());
    EXPECT_EQ(txt[49], QuitarBlancosFinales(Latin1AUtf8(lineas->at(48)))) << idioma;
    EXPECT_FALSE(txt[49].isEmpty());
  }
}

// Both editions ignore the file-size limit's signal from their start, so a save past the
// limit fails with a message instead of ending the program.
TEST(LimiteDeTamano, LasDosEdicionesIgnoranLaSenal) {
  for (const char* programa : {SENDARA_PROGRAMA, SENDARA_PROGRAMA_LABERINTO}) {
    SCOPED_TRACE(programa);
    QTemporaryDir casa;
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.path());
    e.insert(QStringLiteral("HOME"), casa.path());
    p.setProcessEnvironment(e);
    p.start(QString::fromUtf8(programa), {QStringLiteral("N")});
    ASSERT_TRUE(p.waitForStarted(20000));
    EXPECT_TRUE(SenalIgnorada(p.processId(), SIGXFSZ));
    p.kill();
    p.waitForFinished();
  }
}
