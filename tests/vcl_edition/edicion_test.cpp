// The maze edition's start-up and its additions to the shared windows: the command-line
// switches, one running copy, the engine sound, the processor clock's row of the speed
// table, every window's way home to the maze, and the animated-start option of the
// settings panel.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/ordenes.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/instanciaunica.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/settingsstore.h"
#include "platform/sonido/sonido.h"
#include "platform/transicion.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/laberinto.h"
#include "support/legible.h"
#include "support/disco_lleno.h"
#include "support/nombre_caso.h"
#include "support/proceso_hijo.h"
#include "support/solo_lectura.h"
#include "support/ventanas.h"
#include "tools/sonido_motor/motor.h"
#include "vcl_edition/animacion.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

// The small data folder with the maze's picture collections, in the maze edition.
class EdicionLaberinto : public PruebaDeVentanas {
 protected:
  // The base fixture is set up first; the collections and the edition are set afterwards, so every
  // window made later by crearVentanas sees the maze edition.
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    PonerColeccionesLaberinto(datos);
    EdicionPrograma = Edicion::Laberinto;
  }
  // Writes the option into the data folder's ajustes.ini, as the program would read it at
  // start-up.
  void guardarAnimacion(bool on) {
    platform::SettingsStore s(datos.ruta(QStringLiteral("ajustes.ini")));
    s.animacion = on;
    ASSERT_TRUE(s.guardar());
  }
};

// --- Command line ---------------------------------------------------------------------------

struct Linea {
  // Case name, used in the printed parameter and in the test name.
  const char* nombre;
  QStringList argumentos;
  // Expected value of the update flag, which only "A" sets in the cases below.
  bool actualizado;
  int animacion;   // -1: left as saved
  int idioma;      // -1: left as saved
  int alfabetico;  // -1: left as set by the language
};
// Prints only the case name when a parameter is shown in a failure.
void PrintTo(const Linea& l, std::ostream* os) { *os << l.nombre; }

class LineaDeOrdenes : public ::testing::TestWithParam<Linea> {};

TEST_P(LineaDeOrdenes, CadaArgumentoCambiaSoloLoSuyo) {
  const Linea& l = GetParam();
  const OrdenesEdicion o = LeerOrdenesEdicion(l.argumentos);
  EXPECT_EQ(o.actualizado, l.actualizado);
  // Unset optionals become -1, so they compare with the table's "left as saved" entries.
  EXPECT_EQ(o.animacion ? int(*o.animacion) : -1, l.animacion);
  EXPECT_EQ(o.idioma.value_or(-1), l.idioma);
  EXPECT_EQ(o.alfabetico ? int(*o.alfabetico) : -1, l.alfabetico);
}

// Worked cases: "S 2" gives animation 1, language 2 and alphabetic order 1. "X 1" sets only the
// language and its order. "S 7" keeps the animation but leaves the language unset. "N tres" sets
// the animation off and ignores the non-number. Lowercase "s" is not a switch, but its "1" is
// still read as the language.
INSTANTIATE_TEST_SUITE_P(
    Edicion, LineaDeOrdenes,
    ::testing::Values(Linea{"sin_argumentos", {}, false, -1, -1, -1},
                      Linea{"S_2", {"S", "2"}, false, 1, 2, 1},
                      Linea{"N_0", {"N", "0"}, false, 0, 0, 0},
                      Linea{"X_1_solo_el_segundo", {"X", "1"}, false, -1, 1, 1},
                      Linea{"A", {"A"}, true, -1, -1, -1},
                      Linea{"S_7_orden_sin_idioma", {"S", "7"}, false, 1, -1, 1},
                      Linea{"N_no_numero_se_ignora", {"N", "tres"}, false, 0, -1, -1},
                      Linea{"segundo_sin_primero_valido", {"2"}, false, -1, -1, -1},
                      Linea{"minuscula_no_cuenta", {"s", "1"}, false, -1, 1, 1}),
    NombrePorValor());

TEST_F(EdicionLaberinto, LaLineaDeOrdenesCambiaEstaSesionYNoLaOpcionGuardada) {
  // The saved option is off, so the animation seen below can only come from the command line.
  guardarAnimacion(false);
  // Copies the Castilian files into galego/, the folder that language 2 reads according to the
  // expectation below, so that the language switch has data to load.
  for (const QString& f : QDir(datos.ruta(QStringLiteral("cas"))).entryList(QDir::Files))
    datos.escribir(QStringLiteral("galego/") + f, LeerBytes(datos.ruta(QStringLiteral("cas/") + f)));
  // The arguments must be set before the windows are made, because start-up reads them then.
  ArgumentosEdicion = {QStringLiteral("S"), QStringLiteral("2")};
  crearVentanas();
  // This session starts animated while the saved option, read into AnimacionInicial, stays off.
  EXPECT_TRUE(ArranqueAnimado);
  EXPECT_FALSE(AnimacionInicial);
  EXPECT_EQ(CarpetaIdioma, QStringLiteral("galego/"));
  EXPECT_EQ(OrdenAlfabetico, 1);
  // The maze opens this run although the saved option is off.
  EXPECT_EQ(platform::App::instancia().mainForm(), form9);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

TEST_F(EdicionLaberinto, ConNArrancaEnElMenuYConAAvisaDeLaActualizacion) {
  ArgumentosEdicion = {QStringLiteral("N")};
  crearVentanas();
  // With "N" the maze window is never made and the main menu is the main form.
  EXPECT_EQ(form9, nullptr);
  EXPECT_EQ(platform::App::instancia().mainForm(), form0);
  EXPECT_EQ(OrdenAlfabetico, 0);  // Castilian: the degree list by itineraries
  // Windows and resources are released so the next IniciarEnlace starts from scratch with new
  // arguments.
  DestruirVentanas();
  LiberarRecursos();

  // The "x" after "A" is ignored; the update notice is the only message shown.
  ArgumentosEdicion = {QStringLiteral("A"), QStringLiteral("x")};
  IniciarEnlace(datos.programa());
  EXPECT_EQ(falsos.mensajes, QStringList{QStringLiteral("Programa Sendara actualizado")});
  EXPECT_TRUE(ArranqueAnimado);
  EXPECT_EQ(CarpetaIdioma, QStringLiteral("cas/"));
}

// The classic edition ignores even "A 1": no notice appears and the alphabetic order keeps its
// default of 0.
TEST_F(EdicionLaberinto, LaEdicionClasicaNoLeeLaLineaDeOrdenes) {
  EdicionPrograma = Edicion::Clasica;
  ArgumentosEdicion = {QStringLiteral("A"), QStringLiteral("1")};
  IniciarEnlace(datos.programa());
  EXPECT_TRUE(falsos.mensajes.isEmpty());
  EXPECT_EQ(OrdenAlfabetico, 0);
}

// --- One running copy -----------------------------------------------------------------------

// The runtime folder of this process, moved to a folder of the test for its life.
class CarpetaDeEjecucion {
 public:
  // Saves the previous XDG_RUNTIME_DIR and points it at a new temporary folder. dir_ is declared
  // first, so it already exists when the variable is set.
  CarpetaDeEjecucion() : antes_(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit()); }
  // Restores the earlier value; an earlier empty value is restored as unset. The temporary folder
  // is removed only after this body, when the members are destroyed.
  ~CarpetaDeEjecucion() {
    if (antes_.isEmpty())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", antes_);
  }
  QString ruta() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray antes_;
};

TEST_F(EdicionLaberinto, UnaSegundaCopiaAvisaYNoSigue) {
  // An isolated runtime folder, so locks held by other programs or tests cannot affect the result.
  const CarpetaDeEjecucion carpeta;
  // The first instance holds the lock for the whole test, so the second one in the same process
  // must be refused.
  const platform::InstanciaUnica primera(QStringLiteral("SendaraWindows21_22.exe"));
  ASSERT_TRUE(primera.adquirida());
  platform::InstanciaUnica segunda(QStringLiteral("SendaraWindows21_22.exe"));
  // PrimeraCopia refuses the second copy and shows exactly one message, the "already running"
  // warning.
  EXPECT_FALSE(PrimeraCopia(segunda));
  EXPECT_EQ(falsos.mensajes,
            QStringList{QString::fromUtf8("¡¡ El Sendara ya está funcionando !!\n Mira en la barra de tareas...")});
}

// A runtime folder that cannot be written is no other copy running: under a file-size
// limit of 0 and on a read-only folder that already holds the lock file the program
// starts; on a read-only folder without it, it says why it cannot start. Wherever it
// starts, a second copy is still refused. In a child process each.
TEST_F(EdicionLaberinto, UnaCarpetaDeEjecucionSinEscrituraNoEsOtraCopia) {
  // Bit flags OR-ed together in the child and returned as its exit code. For example, Arranca |
  // SegundaRechazada is 9. 64 cannot be produced by combining the other flags, so it marks the
  // skip.
  enum Resultado { Arranca = 1, AvisaOtraCopia = 2, AvisaCarpeta = 4, SegundaRechazada = 8, SinEspacioDeNombres = 64 };
  const struct {
    const char* nombre;
    bool soloLectura, ficheroAntes;
    int esperado;
  } casos[] = {
      {"file-size limit 0", false, false, Arranca | SegundaRechazada},
      {"read-only folder holding the lock file", true, true, Arranca | SegundaRechazada},
      {"read-only folder without it", true, false, AvisaCarpeta},
  };
  // Each case gets its own runtime folder, made inside the loop.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const CarpetaDeEjecucion carpeta;
    // An earlier run left its (empty) lock file.
    if (c.ficheroAntes) {
      const platform::InstanciaUnica antes(QStringLiteral("SendaraWindows21_22.exe"));
      ASSERT_TRUE(antes.adquirida());
    }
    // Encoded in the parent, before the fork, for the read-only mount made in the child.
    const QByteArray ruta = QFile::encodeName(carpeta.ruta());
    // The read-only folder and the file-size limit are applied only inside the child, so this
    // process keeps a normal runtime folder.
    const FinDelHijo fin = EnProcesoHijo([&] {
      // Returns the skip flag when this system cannot make the folder read-only for one process.
      if (c.soloLectura && !SoloLecturaEnEsteProceso(ruta.constData())) return int(SinEspacioDeNombres);
      std::optional<DiscoLleno> lleno;
      // The limit is applied only in the writable case and is held until the lambda returns.
      if (!c.soloLectura) lleno.emplace(0);
      int r = 0;
      platform::InstanciaUnica unica(QStringLiteral("SendaraWindows21_22.exe"));
      if (PrimeraCopia(unica)) r |= Arranca;
      for (const QString& m : falsos.mensajes) {
        if (m.contains(QStringLiteral("ya está funcionando"))) r |= AvisaOtraCopia;
        // The folder warning counts only if it also names the runtime folder path, so a generic
        // failure message cannot pass.
        if (m.contains(QStringLiteral("no puede arrancar")) && m.contains(QStringLiteral("carpeta de ejecución")) &&
            m.contains(carpeta.ruta()))
          r |= AvisaCarpeta;
      }
      // The second copy is tried only when the first started. Messages are cleared first, so
      // exactly one "already running" message from the second copy is required.
      if (r & Arranca) {
        falsos.mensajes.clear();
        platform::InstanciaUnica segunda(QStringLiteral("SendaraWindows21_22.exe"));
        if (!PrimeraCopia(segunda) && falsos.mensajes.size() == 1 &&
            falsos.mensajes.first().contains(QStringLiteral("ya está funcionando")))
          r |= SegundaRechazada;
      }
      return r;
    });
    // A crash in the child appears here with its signal instead of a meaningless exit code.
    ASSERT_TRUE(fin.salio) << "signal " << fin.senal;
    // GTEST_SKIP returns from the test, so the cases after this one are skipped too.
    if (fin.codigo == SinEspacioDeNombres) GTEST_SKIP() << "no mount namespace for a read-only folder here";
    EXPECT_EQ(fin.codigo, c.esperado);
  }
}

// Two processes: the program running, then a second start from this process.
TEST(InstanciaUnicaEdicion, LaSegundaCopiaTraeLaPrimeraAlFrenteYUnaCopiaMuertaNoBloquea) {
  const CarpetaDeEjecucion carpeta;
  QProcess programa;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), carpeta.ruta());
  // The offscreen platform lets the program run without a display.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  programa.setProcessEnvironment(env);
  programa.setProgram(QString::fromUtf8(SENDARA_PROGRAMA_LABERINTO));
  // "N" starts the program in the menu rather than the maze.
  programa.setArguments({QStringLiteral("N")});
  programa.start();
  ASSERT_TRUE(programa.waitForStarted(10000));
  // This socket, named after the instance with ".llamadas" appended, appears in the runtime folder
  // once the running program listens for later copies.
  const QString socket = carpeta.ruta() + QStringLiteral("/SendaraWindows21_22.exe.llamadas");
  QElapsedTimer reloj;
  reloj.start();
  while (!QFile::exists(socket) && reloj.elapsed() < 30000) QThread::msleep(50);
  ASSERT_TRUE(QFile::exists(socket)) << programa.readAllStandardError().toStdString();

  {
    // The second instance does not get the lock, calls the running program with a 10 s limit, and
    // must leave it running.
    platform::InstanciaUnica segunda(QStringLiteral("SendaraWindows21_22.exe"));
    EXPECT_FALSE(segunda.adquirida());
    EXPECT_TRUE(segunda.llamarALaPrimera(10000));
    EXPECT_EQ(programa.state(), QProcess::Running);
  }

  // Killed rather than closed, so the lock is left by a dead process; a new instance must still
  // acquire it.
  programa.kill();
  ASSERT_TRUE(programa.waitForFinished(10000));
  const platform::InstanciaUnica despues(QStringLiteral("SendaraWindows21_22.exe"));
  EXPECT_TRUE(despues.adquirida());
}

// --- Engine sound ---------------------------------------------------------------------------

TEST(SonidoMotor, ElFicheroEnviadoEsElDeLaHerramientaYUnWavCorto) {
  const QByteArray enviado = LeerBytes(RutaEnviada("motor.wav"));
  // The shipped file must be exactly what the sound tool produces, so any change to the tool
  // requires regenerating motor.wav.
  ASSERT_EQ(enviado, sonido_motor::Wav());
  EXPECT_TRUE(enviado.startsWith("RIFF"));
  EXPECT_EQ(enviado.mid(8, 8), QByteArray("WAVEfmt "));
  // In the standard WAV layout, byte 24 holds the sample rate and byte 34 the bits per sample.
  EXPECT_EQ(qFromLittleEndian<quint32>(enviado.constData() + 24), 22050u);
  EXPECT_EQ(qFromLittleEndian<quint16>(enviado.constData() + 34), 16u);
  // Not silence, and not clipped all the way.
  const QByteArray pcm = sonido_motor::Muestras();
  int pico = 0;
  // Reads 16-bit little-endian samples; the condition i + 1 < size skips an odd trailing byte.
  for (int i = 0; i + 1 < pcm.size(); i += 2) pico = qMax(pico, qAbs(int(qFromLittleEndian<qint16>(pcm.constData() + i))));
  // A peak above 4000 rules out silence, and a peak below 32767 rules out full clipping.
  EXPECT_GT(pico, 4000);
  EXPECT_LT(pico, 32767);
}

// The stub player is a free function, so it records the paths it is given in this global, which
// persists between tests.
QStringList sonados;
void anotar(const QString& ruta) { sonados << ruta; }

TEST_F(EdicionLaberinto, ElSonidoDelMotorSuenaDesdeLaCarpetaDeDatosYSinAudioNoDiceNada) {
  IniciarEnlace(datos.programa());
  sonados.clear();
  // Before any player is installed, this call records nothing.
  ReproducirSonido(true);  // no player installed: the classic edition's silence
  InstalarReproductorSonido(anotar);
  // Only a true argument plays the sound; the single recorded path is the data folder's motor.wav.
  ReproducirSonido(false);
  ReproducirSonido(true);
  EXPECT_EQ(sonados, QStringList{datos.ruta(QStringLiteral("motor.wav"))});

  // The real player: no audio device here, or a missing or damaged file, and nothing is
  // shown and nothing waits.
  datos.escribir(QStringLiteral("motor.wav"), LeerBytes(RutaEnviada("motor.wav")));
  // The length is given explicitly because the bytes contain NULs: a 16-byte RIFF header with no
  // format chunk.
  datos.escribir(QStringLiteral("roto.wav"), QByteArray("RIFF\x10\0\0\0WAVEdata", 16));
  InstalarReproductorSonido(platform::ReproducirFichero);
  QElapsedTimer reloj;
  reloj.start();
  ReproducirSonido(true);
  ReproducirSonido(true);
  platform::ReproducirFichero(datos.ruta(QStringLiteral("no_esta.wav")));
  platform::ReproducirFichero(datos.ruta(QStringLiteral("roto.wav")));
  QCoreApplication::processEvents();
  // None of the four calls may block, show a message, or take 3 s in total.
  EXPECT_LT(reloj.elapsed(), 3000);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
  EXPECT_TRUE(platform::SonidoDisponible());
  // With no audio output, nothing may be reported as playing.
  if (!platform::HaySalidaDeAudio()) EXPECT_TRUE(platform::FicheroSonando().isEmpty());
}

// --- Processor clock ------------------------------------------------------------------------

TEST(RelojProcesador, CadaTextoDelSistemaCaeEnSuFilaDeVelocidad) {
  struct Caso {
    const char* nombre;
    int mhz;
    int cuenta;
  };
  // Two cores at 799.98 and 3400 MHz; the expected count below is the row of the faster core.
  const QByteArray dosNucleos = "processor\t: 0\ncpu MHz\t\t: 799.980\n\nprocessor\t: 1\ncpu MHz\t\t: 3400.000\n";
  // Each reading is turned into MHz, then into the speed table's count. The cpufreq values are in
  // kHz, as the case names show: 3000000 is 3 GHz and gives 22, while 999400 and 800000 both give
  // 28.
  for (const Caso& c : {Caso{"maquina_virtual", MhzDeCpuinfo("model name\t: X\ncpu MHz\t\t: 2096.006\ncache size\t: 1\n"), 28},
                        Caso{"redondeo_a_400", MhzDeCpuinfo("cpu MHz : 399.6\n"), 45},
                        Caso{"el_nucleo_mas_rapido", MhzDeCpuinfo(dosNucleos), 22},
                        Caso{"cpufreq_3_GHz", MhzDeCpufreq("3000000\n"), 22},
                        Caso{"cpufreq_800_MHz", MhzDeCpufreq("800000"), 28},
                        Caso{"cpufreq_999_MHz", MhzDeCpufreq("999400"), 28},
                        Caso{"cpufreq_600_MHz", MhzDeCpufreq("600000"), 33},
                        Caso{"cpufreq_300_MHz", MhzDeCpufreq("300000"), 66}})
    EXPECT_EQ(VelocidadPorReloj(c.mhz).cuenta, c.cuenta) << c.nombre << " " << c.mhz;
  // Both readers return 0 when no clock value can be read.
  EXPECT_EQ(MhzDeCpuinfo("processor\t: 0\nBogoMIPS\t: 50.00\n"), 0);  // no clock line
  EXPECT_EQ(MhzDeCpufreq("desconocido"), 0);
  // The machine running the test must report a positive clock.
  EXPECT_GT(RelojProcesador(), 0);
}

// --- The way home while the maze is in use --------------------------------------------------

struct Salida {
  const char* nombre;
  int puerta;  // the door that opens the window (0: none)
  // Reads the window's global pointer when called, because the windows only exist after
  // crearVentanas and not when the cases are built.
  platform::FormBase* (*ventana)();
  // The window's own exit handler.
  void (*salir)();
  QList<int> modales;  // answers to the window's own questions
};
void PrintTo(const Salida& s, std::ostream* os) { *os << s.nombre; }

// Combines the maze fixture with a parameter, so each case gets fresh windows.
class VueltaAlLaberinto : public EdicionLaberinto, public ::testing::WithParamInterface<Salida> {};

TEST_P(VueltaAlLaberinto, CadaSalidaLlevaAlLaberintoYConElAsistenteAlAsistente) {
  const Salida& s = GetParam();
  crearVentanas();
  ASSERT_NE(form9, nullptr);
  // The window entered through its door (or just shown), then left by its own handler.
  auto entrarYSalir = [&]() -> platform::FormBase* {
    // Goes in through the numbered door as if from the menu; a door of 0 just shows the window.
    if (s.puerta) EntradaDePuerta(s.puerta)(Origen::Menu);
    platform::FormBase* v = s.ventana();
    platform::App::instancia().mostrar(v);
    // Answers are queued just before the handler runs, so any question it asks (profe's, for
    // example) gets them.
    falsos.respuestasModales = s.modales;
    s.salir();
    EXPECT_FALSE(v->isVisible());
    return v;
  };
  for (const bool asistente : {false, true}) {
    SCOPED_TRACE(asistente ? "asistente" : "laberinto");
    // form9 is hidden first, so its visibility afterwards shows that the exit brought it back.
    form9->hide();
    ModoAsistente = asistente ? 1 : 0;
    platform::FormBase* v = entrarYSalir();
    // In assistant mode the assistant window is home, except when the window left is the assistant
    // itself, which returns to the maze.
    EXPECT_EQ(form9->isVisible(), !asistente || v == Form5);
    EXPECT_EQ(Form5->isVisible(), asistente && v != Form5);
    EXPECT_FALSE(form0->isVisible());
    // Hidden so the next pass starts with no home window visible.
    Form5->hide();
  }
  // With the maze left for the main menu, the menu is home.
  ModoAsistente = 0;
  // After the maze hands over to the main menu, exits must return to the menu instead.
  form9->IrAlMenuPrincipal();
  form0->hide();
  entrarYSalir();
  EXPECT_FALSE(form9->isVisible());
  EXPECT_TRUE(form0->isVisible());
}

// The door numbers and exit handlers per window; FIniPro and Certifica are also left by closing
// them, and profe's exit needs a yes answer.
INSTANTIATE_TEST_SUITE_P(
    Edicion, VueltaAlLaberinto,
    ::testing::Values(
        Salida{"Form1_BotMenuRetro", 1, []() -> platform::FormBase* { return Form1; }, [] { Form1->BotMenuRetroClick(nullptr); }, {}},
        Salida{"Form8_menuFP3", 3, []() -> platform::FormBase* { return Form8; }, [] { Form8->menuFP3Click(nullptr); }, {}},
        Salida{"Form2_BitAcabarLogse", 4, []() -> platform::FormBase* { return Form2; },
               [] { Form2->BitAcabarLogseClick(nullptr); }, {}},
        Salida{"Form3_botSalir", 5, []() -> platform::FormBase* { return Form3; }, [] { Form3->botSalirClick(nullptr); }, {}},
        Salida{"FIniPro_BotRetrocederFP", 6, []() -> platform::FormBase* { return FIniPro; },
               [] { FIniPro->BotRetrocederFPClick(nullptr); }, {}},
        Salida{"FIniPro_cierre", 6, []() -> platform::FormBase* { return FIniPro; }, [] { FIniPro->close(); }, {}},
        Salida{"Certifica_BotRetrocederFP", 0, []() -> platform::FormBase* { return Certifica; },
               [] { Certifica->BotRetrocederFPClick(nullptr); }, {}},
        Salida{"Certifica_cierre", 0, []() -> platform::FormBase* { return Certifica; }, [] { Certifica->close(); }, {}},
        Salida{"FormCon_MenuRetroCon", 8, []() -> platform::FormBase* { return FormCon; },
               [] { FormCon->MenuRetroConClick(nullptr); }, {}},
        Salida{"profe_BotAcabar", 7, []() -> platform::FormBase* { return profe; }, [] { profe->BotAcabarClick(nullptr); },
               {platform::mrYes}},
        Salida{"Form5_BotRetroAsis", 0, []() -> platform::FormBase* { return Form5; },
               [] { Form5->BotRetroAsisClick(nullptr); }, {}}),
    NombrePorValor());

TEST_F(EdicionLaberinto, ElBotonDelMenuVuelveAlLaberintoMientrasExiste) {
  crearVentanas();
  form9->IrAlMenuPrincipal();
  ASSERT_TRUE(form0->isVisible());
  // The return indicator starts at 0 and becomes 1 only after going back from the menu to the
  // maze.
  EXPECT_EQ(IndicadorVuelta, 0);
  // Advances three 200 ms steps so the help panel appears.
  avanzar(200 * 3);
  // The help panel leaves the whole back button to the pointer.
  ASSERT_TRUE(form0->PanelAyuda->isVisible());
  EXPECT_FALSE(form0->PanelAyuda->geometry().intersects(form0->BotRetroce->geometry()));
  // A point 3 px inside the back button's top-left corner must hit the button itself, so no
  // sibling covers it.
  EXPECT_EQ(form0->cliente()->childAt(form0->BotRetroce->geometry().topLeft() + QPoint(3, 3)), form0->BotRetroce);
  form0->BotRetroceClick(nullptr);
  EXPECT_FALSE(form0->isVisible());
  EXPECT_TRUE(form9->isVisible());
  // Going back restarts the maze's timer and stops the menu's help, resetting its step to 0.
  EXPECT_TRUE(form9->DXTimer->Enabled());
  EXPECT_EQ(IndicadorVuelta, 1);
  EXPECT_FALSE(form0->TimerAyuda->Enabled());
  EXPECT_EQ(PasoAyuda, 0);
  // Each showing of the menu starts the help girl again.
  form9->IrAlMenuPrincipal();
  // The help timer runs again on every showing of the menu.
  EXPECT_TRUE(form0->TimerAyuda->Enabled());
}

// The settings panel's edge would cut the guide's figure beside it: the help panel steps
// aside while the settings are open, also from the help's later steps, and comes back as
// they close, by either button.
TEST_F(EdicionLaberinto, LaGuiaDejaSitioAlPanelDeAjustes) {
  crearVentanas();
  form9->IrAlMenuPrincipal();
  avanzar(200 * 3);
  ASSERT_TRUE(form0->PanelAyuda->isVisible());
  // The same open-and-close cycle is run for each of the two closing buttons.
  for (QPushButton* cerrar : {form0->ButtonRetroConf, form0->ButtonGrabar}) {
    SCOPED_TRACE(cerrar->objectName().toStdString());
    QTest::mouseClick(form0->LabelConfig, Qt::LeftButton);
    ASSERT_TRUE(form0->panelConfigu->isVisible());
    EXPECT_FALSE(form0->PanelAyuda->isVisible());
    // Help steps that come due while the settings are open must not bring the panel back.
    avanzar(200 * 3);
    EXPECT_FALSE(form0->PanelAyuda->isVisible());
    QTest::mouseClick(cerrar, Qt::LeftButton);
    EXPECT_FALSE(form0->panelConfigu->isVisible());
    EXPECT_TRUE(form0->PanelAyuda->isVisible());
  }
}

TEST_F(EdicionLaberinto, ConElLaberintoLaPuertaDelMenuAbreSinFotogramasNiZoom) {
  crearVentanas();
  form9->IrAlMenuPrincipal();
  form0->LabelCarrerasClick(form0->LabelCarreras);
  // With the maze present, the door's frame timer is never started, and the window opens after
  // about 100 ms.
  EXPECT_FALSE(form0->TimerPuerta->Enabled());
  avanzar(100);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(form0->isVisible());
}

// --- The animated-start option --------------------------------------------------------------

TEST_F(EdicionLaberinto, LaOpcionDeAnimacionSeGuardaYSeOcultaSinLasColecciones) {
  guardarAnimacion(true);
  crearVentanas();
  platform::App::instancia().mostrar(form0);
  form0->LabelConfigClick(nullptr);
  EXPECT_TRUE(form0->panelConfigu->isVisible());
  // Opening the settings starts a transition on the panel.
  EXPECT_NE(platform::TransicionEnCurso(form0->panelConfigu), nullptr);
  EXPECT_TRUE(form0->PanelCofigu2->isVisible());
  EXPECT_TRUE(form0->si->isChecked());
  // The caption follows the radio buttons at once, before anything is saved.
  EXPECT_EQ(form0->LabelSINO->caption(), QStringLiteral("SI"));
  form0->no->setChecked(true);
  EXPECT_EQ(form0->LabelSINO->caption(), QStringLiteral("NO"));
  form0->ButtonGrabarClick(nullptr);
  EXPECT_FALSE(form0->panelConfigu->isVisible());
  // Saving closes the panel, shows message 607, and writes false to the file.
  EXPECT_EQ(falsos.mensajes, QStringList{txt[607]});
  platform::SettingsStore s(datos.ruta(QStringLiteral("ajustes.ini")));
  ASSERT_TRUE(s.leer());
  EXPECT_FALSE(s.animacion);
  // Once the transition time has passed and events are processed, no transition is left running.
  avanzar(platform::kDuracionTransicion + 50);
  QCoreApplication::processEvents();
  EXPECT_EQ(platform::TransicionEnCurso(form0->panelConfigu), nullptr);

  // Without vector.DXG the option hides; saving keeps the option the panel was set from.
  datos.borrar(QStringLiteral("vector.DXG"));
  falsos.mensajes.clear();
  form0->LabelConfigClick(nullptr);
  EXPECT_FALSE(form0->PanelCofigu2->isVisible());
  EXPECT_TRUE(form0->no->isChecked());
  form0->ButtonGrabarClick(nullptr);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
  ASSERT_TRUE(s.leer());
  EXPECT_FALSE(s.animacion);

  form0->LabelConfigClick(nullptr);
  form0->ButtonRetroConfClick(nullptr);
  EXPECT_FALSE(form0->panelConfigu->isVisible());
  // Closing with Retro also runs a closing transition.
  EXPECT_NE(platform::TransicionEnCurso(form0->panelConfigu), nullptr);
}

// The edition's own settings panel: its place, the animation row at its place, the chosen
// language named beside the buttons, every control inside the panel and none over another,
// the buttons drawn with their captions; the classic panel is not made.
TEST_F(EdicionLaberinto, ElPanelDeAjustesEsElDeLaEdicion) {
  crearVentanas();
  platform::App::instancia().mostrar(form0);
  // Set before opening the panel, so its language buttons start on language 3, euskera.
  IdiomaActual = 3;
  // Only the edition's panel exists; the classic one is never made.
  EXPECT_EQ(form0->PanelConfig, nullptr);
  ASSERT_NE(form0->panelConfigu, nullptr);
  form0->LabelConfigClick(nullptr);
  platform::Panel* panel = form0->panelConfigu;
  EXPECT_EQ(panel->geometry(), QRect(298, 136, 519, 313));
  EXPECT_EQ(form0->PanelCofigu2->geometry(), QRect(240, 37, 201, 25));
  EXPECT_EQ(form0->PanelCofigu2->parentWidget(), panel);
  EXPECT_EQ(form0->cas->parentWidget(), form0->PanelCofiIdioma);
  EXPECT_TRUE(form0->eus->isChecked());
  EXPECT_EQ(form0->LabelIdiomaSel->caption(), QStringLiteral("Euskera"));
  form0->cat->setChecked(true);
  EXPECT_EQ(form0->LabelIdiomaSel->caption(), QString::fromUtf8("Català/Valencià"));
  EXPECT_EQ(form0->ButtonGrabar->text(), QStringLiteral("Grabar"));
  EXPECT_EQ(form0->ButtonRetroConf->text(), QStringLiteral("Retro"));

  std::vector<QWidget*> hijos;
  // Only visible direct children are checked; each pair is compared in both orders.
  for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) hijos.push_back(w);
  for (QWidget* w : hijos) {
    EXPECT_TRUE(panel->rect().contains(w->geometry())) << w->objectName().toStdString();
    for (QWidget* v : hijos) {
      if (v != w)
        EXPECT_FALSE(w->geometry().intersects(v->geometry()))
            << w->objectName().toStdString() << " " << v->objectName().toStdString();
    }
  }
  EXPECT_TRUE(SeVeBien(form0->ButtonGrabar));
  EXPECT_TRUE(SeVeBien(form0->ButtonRetroConf));
}

}  // namespace
