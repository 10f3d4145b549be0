#include "shell/arranque.h"

#include <QApplication>
#include <QProgressBar>
#include <QPointer>
#include <QTimer>
#include <iterator>
#include <memory>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/ordenes.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "platform/app.h"
#include "platform/primerapintura.h"
#include "platform/bocadillo.h"
#include "platform/escritura.h"
#include "platform/instanciaunica.h"
#include "platform/traducciones.h"
#include "platform/fuentes.h"
#include "platform/memoria.h"
#include "platform/services.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/formlomce.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/asistente.h"
#include "shell/aviso.h"
#include "shell/bienvenidaU.h"
#include "shell/modulos.h"
#include "shell/principal.h"
#include "vcl_edition/animacion.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

QStringList RegistroArranque;

namespace {

template <class T>
void crear(T*& global) {
  platform::App::instancia().createForm(global);
  RegistroArranque << QStringLiteral("crear ") + global->objectName();
}

// The bar repaints itself when its value changes what it shows; the events let the
// splash show it.
void progreso(int v) {
  Bienvenida->ProgressBar1->setValue(v);
  RegistroArranque << QStringLiteral("progreso %1").arg(v);
  QCoreApplication::processEvents();
}

// While the splash is up, a message or question is shown with the splash out of the way,
// and the splash comes back once it is answered: a box that lies wholly over another
// window of the program stays an unpainted black rectangle on some X servers, and the
// school could not read which file is missing.
class ServiciosDelSplash : public platform::ServiciosEnvueltos {
 public:
  using ServiciosEnvueltos::ServiciosEnvueltos;
  void mensaje(const QString& texto) override {
    const Apartado a;
    base().mensaje(texto);
  }
  bool preguntaSiNo(const QString& texto, const QString& titulo) override {
    const Apartado a;
    return base().preguntaSiNo(texto, titulo);
  }

 private:
  struct Apartado {
    const bool visible = Bienvenida && Bienvenida->isVisible();
    Apartado() {
      if (visible) Bienvenida->hide();
    }
    ~Apartado() {
      if (!visible || !Bienvenida) return;
      Bienvenida->show();
      Bienvenida->repaint();
      QCoreApplication::processEvents();
    }
    Apartado(const Apartado&) = delete;
    Apartado& operator=(const Apartado&) = delete;
  };
};

// Installs services for the life of a scope and puts back the ones before.
class ServiciosDuranteElArranque {
 public:
  explicit ServiciosDuranteElArranque(platform::Services& anteriores) : anteriores_(anteriores), propios_(anteriores) {
    platform::instalarServicios(&propios_);
  }
  ~ServiciosDuranteElArranque() { platform::instalarServicios(&anteriores_); }
  ServiciosDuranteElArranque(const ServiciosDuranteElArranque&) = delete;
  ServiciosDuranteElArranque& operator=(const ServiciosDuranteElArranque&) = delete;

 private:
  platform::Services& anteriores_;
  ServiciosDelSplash propios_;
};

// The start-up measurement (bench/arranque.sh): with SENDARA_MEDIR_ARRANQUE set, the
// splash's pauses are skipped and the process ends at one of two moments. Set to
// "pintura", as soon as the main form's first paint is on the screen (the first frame the
// pupil sees); set to anything else, once it is ready for a click with every window of the
// start-up built: the main form painted, the windows built after it, and the events
// queued meanwhile handled (platform/primerapintura.h). Nothing else in the program reads
// this variable; a user's start never sets it.
enum class Medida { Ninguna, PrimeraPintura, Lista };
Medida MedidaArranque() {
  static const Medida medida = [] {
    if (!qEnvironmentVariableIsSet("SENDARA_MEDIR_ARRANQUE")) return Medida::Ninguna;
    return qgetenv("SENDARA_MEDIR_ARRANQUE") == "pintura" ? Medida::PrimeraPintura : Medida::Lista;
  }();
  return medida;
}
bool MidiendoArranque() { return MedidaArranque() != Medida::Ninguna; }

void pausa() {
  RegistroArranque << QStringLiteral("pausa 1000");
  if (!MidiendoArranque()) platform::servicios().dormir(1000);
}

// The windows built after the main form is on screen, in their creation order: the main
// menu when the maze is the main form (the maze's first frame does not need it), then the
// module windows.
using Paso = void (*)();
const Paso kDiferidas[] = {
    [] { crear(form0); },
    [] { crear(Form6); },   [] { crear(Estadisticas); }, [] { crear(FormEstGra); }, [] { crear(Form7); },
    [] { crear(Form1); },   [] { crear(Form8); },        [] { crear(FormCon); },    [] { crear(Form2); },
    [] { crear(Form5); },   [] { crear(Form3); },        [] { crear(Form4); },      [] { crear(FIniPro); },
    [] { crear(Certifica); }, [] { crear(profe); },      [] { crear(FormCat); },    [] { crear(Flomce); },
};
constexpr int kNumDiferidas = static_cast<int>(std::size(kDiferidas));
int DiferidasCreadas = kNumDiferidas;

// Once the main form is on screen the pending windows are built one per turn of the event
// loop, so the main form answers between them; the first input that reaches the program
// before they all exist builds the rest at once, before it is handled.
class ModulosAntesDeLaEntrada : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
        CrearVentanasPendientes();
        break;
      default:
        break;
    }
    return false;
  }
};

QPointer<ModulosAntesDeLaEntrada> VigilanteDeEntrada;

// The main form is on screen: its first showing, which ends a start-up that lacked a
// file, has passed.
bool PrincipalMostrada() {
  const platform::FormBase* principal = platform::App::instancia().mainForm();
  return principal && principal->isVisible();
}

void CrearEnSegundoPlano() {
  if (CrearSiguienteVentana()) {
    QTimer::singleShot(0, qApp, CrearEnSegundoPlano);
  } else if (MedidaArranque() == Medida::Lista) {
    QTimer::singleShot(0, qApp, [] {
      if (auto* f = platform::App::instancia().mainForm()) platform::TerminarMedida(f);
    });
  }
}

}  // namespace

const QString kNombreInstancia = QStringLiteral("SendaraWindows21_22.exe");

bool PrimeraCopia(platform::InstanciaUnica& unica) {
  if (unica.sinBloqueo()) {
    // No lock, so no telling whether another copy runs: the real cause, and no start.
    platform::servicios().mensaje(QString::fromUtf8("¡¡ El Sendara no puede arrancar !!\n") +
                                  unica.textoFallo().replace(QLatin1Char('\r'), QLatin1Char('\n')));
    return false;
  }
  if (!unica.adquirida()) {
    unica.llamarALaPrimera();
    platform::servicios().mensaje(QString::fromUtf8("¡¡ El Sendara ya está funcionando !!\n Mira en la barra de tareas..."));
    return false;
  }
  unica.atenderLlamadas(TraerAlFrente);
  return true;
}

// The program's window to the front with the page that was showing, or home.
void TraerAlFrente() { platform::App::instancia().traerAlFrente(); }

int EjecutarPrograma(int& argc, char* argv[], const QString& nombre) {
  platform::IgnorarLimiteDeTamano();
  platform::AjustarMemoria();
  const platform::LecturaDeFuentes fuentes;
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(nombre);
  platform::InstalarCaras();
  platform::App::instancia().instalarEstilo();
  // Qt's Spanish until the data unit knows the run's language: the running-copy message
  // below is Spanish.
  platform::CargarTraduccionesQt(0);
  // The maze edition runs once per user: a second start calls the first to the front,
  // says so and ends without a window.
  std::unique_ptr<platform::InstanciaUnica> unica;
  if (EdicionLaberinto()) {
    unica = std::make_unique<platform::InstanciaUnica>(kNombreInstancia);
    if (!PrimeraCopia(*unica)) return 0;
    // The maze edition covers the screen for its whole run, whatever page is in front.
    platform::App::instancia().setPantallaCompleta(true);
    ArgumentosEdicion = QCoreApplication::arguments().mid(1);
    platform::InstalarBocadillos();
  }
  IniciarEnlace(QCoreApplication::applicationDirPath());
  const int r = ArranquePrograma();
  FinalizarEnlace();
  return r;
}

int ArranquePrograma() {
  if (!CrearVentanasDeArranque()) return 0;
  auto& app = platform::App::instancia();
  if (VentanasPendientes() && app.mainForm()) {
    VigilanteDeEntrada = new ModulosAntesDeLaEntrada(app.mainForm());
    qApp->installEventFilter(VigilanteDeEntrada);
    platform::AlPintarPorPrimeraVez(app.mainForm(), CrearEnSegundoPlano);
    // Installed later, so its end is queued before the building.
    if (MedidaArranque() == Medida::PrimeraPintura) platform::TerminarTrasPrimeraPintura(app.mainForm());
  } else {
    CrearVentanasPendientes();
    if (MidiendoArranque() && app.mainForm()) platform::TerminarTrasPrimeraPintura(app.mainForm());
  }
  return app.run();
}

bool CrearVentanas() {
  if (!CrearVentanasDeArranque()) return false;
  CrearVentanasPendientes();
  return true;
}

bool CrearVentanasDeArranque() {
  RegistroArranque.clear();
  DiferidasCreadas = 0;
  if (ErrorArranque) {
    platform::App::instancia().terminate();
    return false;
  }

  const ServiciosDuranteElArranque conSplash(platform::servicios());
  MostrarBienvenida();

  IndicadorVuelta = 0;
  InstalarEntornoDelPrograma();

  // The maze edition starts in the maze when the animated start is on and both picture
  // collections load; the maze is then the main form, and the main menu waits with the
  // module windows until the maze is on screen. A missing or damaged collection is told
  // once and the program starts on the main menu.
  if (EdicionLaberinto() && ArranqueAnimado) {
    QString mensaje;
    if (CargarColeccionesLaberinto(&mensaje)) {
      IndicadorVuelta = 1;
    } else {
      platform::servicios().mensaje(mensaje);
    }
  }
  if (IndicadorVuelta) {
    crear(form9);
  } else {
    crear(form0);
    DiferidasCreadas = 1;  // the menu, first of the windows that can wait, is made
  }
  // The bar keeps its steps and its three pauses; the windows it stood for are built once
  // the main form is on screen.
  progreso(10);
  pausa();
  for (int v = 20; v <= 60; v += 10) progreso(v);
  pausa();
  for (int v = 70; v <= 100; v += 10) progreso(v);
  pausa();
  return true;
}

void MostrarBienvenida() {
  Bienvenida = new TBienvenida;
  Bienvenida->FormCreate();
  Bienvenida->setColor(ColorCrema);
  Bienvenida->show();
  Bienvenida->repaint();
  QCoreApplication::processEvents();
}

bool CrearSiguienteVentana() {
  auto& app = platform::App::instancia();
  if (DiferidasCreadas >= kNumDiferidas || app.terminated()) return false;
  const bool sinFallo = !ErrorArranque;
  // Counted before it is built: a message its creation shows runs the event loop, and a
  // click there builds the ones after it, not this one again. A message while the splash
  // is still up puts it out of the way, as during the start-up.
  {
    const ServiciosDuranteElArranque conSplash(platform::servicios());
    kDiferidas[DiferidasCreadas++]();
  }
  // A file missing at start-up ends the start-up once its message is told. Before the
  // main form first shows, its showing does that; once it has shown, nothing else would:
  // the program ends here, before another window reads the same file again.
  if (sinFallo && ErrorArranque && PrincipalMostrada()) app.terminate();
  if (DiferidasCreadas < kNumDiferidas && !app.terminated()) return true;
  if (VigilanteDeEntrada) VigilanteDeEntrada->deleteLater();
  return false;
}

void CrearVentanasPendientes() {
  while (CrearSiguienteVentana()) {
  }
}

int VentanasPendientes() { return kNumDiferidas - DiferidasCreadas; }

void DestruirVentanas() {
  DiferidasCreadas = kNumDiferidas;
  platform::App::instancia().reiniciar();
  delete Bienvenida;
  Bienvenida = nullptr;
  form9 = nullptr;
  OlvidarColeccionesLaberinto();
  form0 = nullptr;
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
  Form5 = nullptr;
  Form6 = nullptr;
  Form7 = nullptr;
  Form8 = nullptr;
  FIniPro = nullptr;
  Certifica = nullptr;
  profe = nullptr;
  FormCat = nullptr;
  Estadisticas = nullptr;
  FormCon = nullptr;
  Flomce = nullptr;
  FormEstGra = nullptr;
  QCoreApplication::processEvents();
}
