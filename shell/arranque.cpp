#include "shell/arranque.h"

#include <QApplication>
#include <QProgressBar>
#include <memory>

#include "data/dialogo.h"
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
#include "platform/instanciaunica.h"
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
// splash's pauses are skipped and the process ends as soon as the main form has been
// painted for the first time (platform/primerapintura.h). Nothing else in the program
// reads this variable; a user's start never sets it.
bool MidiendoArranque() {
  static const bool midiendo = qEnvironmentVariableIsSet("SENDARA_MEDIR_ARRANQUE");
  return midiendo;
}

void pausa() {
  RegistroArranque << QStringLiteral("pausa 1000");
  if (!MidiendoArranque()) platform::servicios().dormir(1000);
}

}  // namespace

const QString kNombreInstancia = QStringLiteral("SendaraWindows21_22.exe");

bool PrimeraCopia(platform::InstanciaUnica& unica) {
  if (!unica.adquirida()) {
    unica.llamarALaPrimera();
    platform::servicios().mensaje(QString::fromUtf8("¡¡ El Sendara ya está funcionando !!\n Mira en la barra de tareas..."));
    return false;
  }
  unica.atenderLlamadas(TraerAlFrente);
  return true;
}

void TraerAlFrente() {
  auto& app = platform::App::instancia();
  platform::FormBase* f = app.formActiva();
  if (!f)
    for (platform::FormBase* v : app.forms())
      if (v->isVisible()) f = v;
  if (!f) return;
  if (f->isMinimized()) f->showNormal();
  f->raise();
  f->activateWindow();
}

int EjecutarPrograma(int& argc, char* argv[], const QString& nombre) {
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(nombre);
  // The maze edition runs once per user: a second start calls the first to the front,
  // says so and ends without a window.
  std::unique_ptr<platform::InstanciaUnica> unica;
  if (EdicionLaberinto()) {
    unica = std::make_unique<platform::InstanciaUnica>(kNombreInstancia);
    if (!PrimeraCopia(*unica)) return 0;
    ArgumentosEdicion = QCoreApplication::arguments().mid(1);
    platform::InstalarBocadillos();
  }
  IniciarEnlace(QCoreApplication::applicationDirPath());
  const int r = ArranquePrograma();
  FinalizarEnlace();
  return r;
}

int ArranquePrograma() {
  if (!CrearVentanas()) return 0;
  if (MidiendoArranque() && platform::App::instancia().mainForm()) {
    platform::TerminarTrasPrimeraPintura(platform::App::instancia().mainForm());
  }
  return platform::App::instancia().run();
}

bool CrearVentanas() {
  RegistroArranque.clear();
  if (ErrorArranque) {
    platform::App::instancia().terminate();
    return false;
  }

  const ServiciosDuranteElArranque conSplash(platform::servicios());
  Bienvenida = new TBienvenida;
  Bienvenida->FormCreate();
  Bienvenida->setColor(ColorCrema);
  Bienvenida->show();
  Bienvenida->repaint();
  QCoreApplication::processEvents();

  IndicadorVuelta = 0;
  platform::App::instancia().setVueltaAInicio(ReglaVueltaAInicio);
  platform::App::instancia().setConfirmarSalida(ConfirmarSalida);
  InstalarDialogoCompartido({[](const QString& p) { return PreguntaSiNo(p); }, [] { return PedirNombreAlumno(); },
                             [] { return ConfirmarSalida(); }});

  // The maze edition starts in the maze when the animated start is on and both picture
  // collections load; the maze is then made first, so it is the main form. A missing or
  // damaged collection is told once and the program starts on the main menu.
  if (EdicionLaberinto() && ArranqueAnimado) {
    QString mensaje;
    if (CargarColeccionesLaberinto(&mensaje)) {
      IndicadorVuelta = 1;
    } else {
      platform::servicios().mensaje(mensaje);
    }
  }
  if (IndicadorVuelta) crear(form9);
  crear(form0);
  progreso(10);
  pausa();
  crear(Form6);
  crear(Estadisticas);
  crear(FormEstGra);
  crear(Form7);
  progreso(20);
  crear(Form1);
  crear(Form8);
  progreso(30);
  crear(FormCon);
  crear(Form2);
  progreso(40);
  crear(Form5);
  progreso(50);
  crear(Form3);
  progreso(60);
  crear(Form4);
  pausa();
  progreso(70);
  crear(FIniPro);
  progreso(80);
  crear(Certifica);
  progreso(90);
  crear(profe);
  progreso(100);
  crear(FormCat);
  crear(Flomce);
  pausa();
  return true;
}

void DestruirVentanas() {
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
