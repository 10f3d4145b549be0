// The maze window: its state, the processor's pace, the picture collections, making the
// window, showing and leaving it, the exit wipe and the hand-over to the sections.

#include "vcl_edition/animacion.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "data/edicion.h"
#include "data/entradas.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/services.h"

Tform9* form9 = nullptr;

int PosJugadorX = 0, PosJugadorY = 0;
int DestinoX = 0, DestinoY = 0;
int RatonX = 0, RatonY = 0;
int DistanciaX = 0, DistanciaY = 0;
int AnguloClic = 0;
bool AndaArriba = false, AndaAbajo = false, AndaDerecha = false, AndaIzquierda = false;
int ContadorPaso = 10;
int ContadorAnillo = 10;
bool AnilloVivo = false;
bool Introduccion = true;
int PasoIntro = 2;
bool TituloVisible = true;
bool EnZonaSalida = false, ZonaSalidaAtendida = false;
bool EnZonaMenu = false, ZonaMenuAtendida = false;
bool EnZonaCertificados = false, ZonaCertificadosAtendida = false;
bool SobrePuertaArriba[7] = {}, SobrePuertaMedia[4] = {};
bool PuertaArribaElegida[7] = {}, PuertaMediaElegida[4] = {};
bool EntrandoArriba = false, EntrandoMedia = false;
bool SaliendoArriba = false, SaliendoMedia = false;
bool PuertaCruzada = false;
bool SobreLupa = false, SobreSalida = false, SobreMapa = false;
bool ParpadeoDiana = false;
int ContadorDiana = 0;
QString LineasBocadillo[5];
double PasoMovimiento = 0.18;
int CuentaMovimiento = 28;
int RitmoCortinilla = 25;

namespace {

platform::ColeccionImagenes coleccionFigura;
platform::ColeccionImagenes coleccionEscenario;
bool coleccionesCargadas = false;

// One pass of the exit wipe per screen frame (79 passes, about 1.3 s).
constexpr int kIntervaloCortinilla = 16;

QByteArray leerFichero(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.read(1 << 20) : QByteArray();
}

// The captions the maze draws: signs, the bubble's lines.
constexpr int kTextosLaberinto[] = {2,   6,   21,  38,  42,  44,  47,  53,  54,  79,  88,
                                    103, 113, 263, 299, 304, 414, 448, 449, 450, 451, 452,
                                    453, 454, 455, 456, 511, 587, 588, 622, 623, 640, 49};

}  // namespace

int MhzDeCpuinfo(const QByteArray& cpuinfo) {
  double mayor = 0;
  for (const QByteArray& l : cpuinfo.split('\n')) {
    if (!l.startsWith("cpu MHz")) continue;
    bool ok = false;
    const double mhz = l.mid(l.indexOf(':') + 1).trimmed().toDouble(&ok);
    if (ok && mhz > mayor) mayor = mhz;
  }
  return mayor >= 1 ? int(std::lround(mayor)) : 0;
}

int MhzDeCpufreq(const QByteArray& khz) {
  bool ok = false;
  const qint64 v = khz.trimmed().toLongLong(&ok);
  return ok && v >= 1000 ? int((v + 500) / 1000) : 0;
}

int RelojProcesador() {
  const QString cpufreq = QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/");
  for (const QString& nombre : {QStringLiteral("base_frequency"), QStringLiteral("cpuinfo_max_freq")})
    if (const int mhz = MhzDeCpufreq(leerFichero(cpufreq + nombre))) return mhz;
  if (const int mhz = MhzDeCpuinfo(leerFichero(QStringLiteral("/proc/cpuinfo")))) return mhz;
  return 2000;
}

VelocidadLaberinto VelocidadPorReloj(int mhz) {
  if (mhz < 400) return {0.25, 66, 5};
  if (mhz < 600) return {0.23, 45, 8};
  if (mhz < 800) return {0.21, 33, 15};
  if (mhz < 1000) return {0.20, 28, 20};
  if (mhz < 3000) return {0.18, 28, 25};
  return {0.17, 22, 30};
}

int DivisorCortinilla(int ritmo) {
  if (ritmo >= 1 && ritmo <= 30) return 5;
  if (ritmo >= 31 && ritmo <= 50) return 10;
  return 1;
}

QString RutaColeccionFigura() { return RutaDatos + QStringLiteral("segdxg1.DXG"); }
QString RutaColeccionEscenario() { return RutaDatos + QStringLiteral("vector.DXG"); }

bool CargarColeccionesLaberinto(QString* mensaje) {
  if (coleccionesCargadas) return true;
  for (auto [coleccion, ruta] : {std::pair{&coleccionFigura, RutaColeccionFigura()},
                                 std::pair{&coleccionEscenario, RutaColeccionEscenario()}}) {
    if (!QFileInfo::exists(ruta)) {
      if (mensaje)
        *mensaje = QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral("). Vuelva a instalar el programa");
      OlvidarColeccionesLaberinto();
      return false;
    }
    if (!coleccion->cargar(ruta)) {
      if (mensaje) *mensaje = QStringLiteral("No funcionará la animación.");
      OlvidarColeccionesLaberinto();
      return false;
    }
  }
  // Every picture the maze looks up must be there.
  QStringList faltan;
  for (const char* base : {"manup", "mandown", "mander", "manizq", "manupder", "manupizq", "mandoder", "mandoizq"})
    for (int k = 1; k <= 10; ++k)
      faltan << QStringLiteral("%1%2").arg(QLatin1String(base)).arg(k, 2, 10, QLatin1Char('0'));
  for (int k = 1; k <= 6; ++k) faltan << QStringLiteral("circ%1").arg(k);
  faltan << QStringLiteral("lupa") << QStringLiteral("lupa2") << QStringLiteral("diana") << QStringLiteral("diana2")
         << QStringLiteral("puertaS") << QStringLiteral("puertaS2") << QStringLiteral("puerta22");
  bool completo = true;
  for (const QString& n : faltan) completo = completo && coleccionFigura.find(n);
  for (const char* n : {"background", "paredEx", "lateral1", "lateral2", "lateralPaso", "paredUp", "pared", "puertaB",
                        "puer3", "faraon1", "faraon2", "rotulos", "rotulo1", "rotulo2", "tabla1", "zoomC", "bocadillo",
                        "zoom", "antorcha"})
    completo = completo && coleccionEscenario.find(QLatin1String(n));
  if (!completo) {
    if (mensaje) *mensaje = QStringLiteral("No funcionará la animación.");
    OlvidarColeccionesLaberinto();
    return false;
  }
  coleccionesCargadas = true;
  return true;
}

void OlvidarColeccionesLaberinto() {
  coleccionFigura.clear();
  coleccionEscenario.clear();
  coleccionesCargadas = false;
}

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

Tform9::Tform9() : FormBase(1024, 768) {
  setObjectName(QStringLiteral("form9"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setKeyPreview(true);
  crearComponentes();
  conectar();
}

Tform9::~Tform9() {
  delete DXSpriteEngine;
  if (form9 == this) form9 = nullptr;
}

void Tform9::crearComponentes() {
  DXDraw = new platform::SuperficieSprites(cliente(), 1024, 768);
  DXDraw->setObjectName(QStringLiteral("DXDraw"));
  DXDraw->setGeometry(0, 0, 1024, 768);
  DXDraw->hide();
  DXTimer = new platform::Timer(this, "DXTimer", 1000, false);
  TimerCortinilla = new platform::Timer(this, "TimerCortinilla", kIntervaloCortinilla, false);
  DXSpriteEngine = new platform::SpriteEngine(1024, 768);
}

void Tform9::conectar() {
  DXDraw->OnClick = [this] { DXDrawClick(); };
  DXDraw->OnDblClick = [this] { DXDrawDblClick(); };
  DXDraw->OnKeyDown = [this](int k) { DXDrawKeyDown(k); };
  DXDraw->OnMouseWheel = [this](int d) { FormMouseWheel(d); };
  DXTimer->OnTimer = [this] { pasoTemporizador(); };
  DXDraw->OnEntrada = [this] { despertar(); };
  TimerCortinilla->OnTimer = [this] { PasoCortinilla(); };
}

void Tform9::FormCreate() {
  // The maze covers the whole screen in black: none of the windows' cream look applies.
  ConAnimacion = 1;
  QPalette pal = cliente()->palette();
  pal.setColor(QPalette::Window, Qt::black);
  cliente()->setPalette(pal);
  for (int n : kTextosLaberinto) textos_.insert(n, txt[n]);
  ComprobarModoPantalla(1);
  Introduccion = true;
  TituloVisible = true;
  PasoIntro = 2;

  QString mensaje;
  if (!CargarColeccionesLaberinto(&mensaje)) {
    // Without its pictures the maze cannot run; the start-up checks this before making it.
    platform::servicios().mensaje(mensaje);
    return;
  }
  ImageList = &coleccionFigura;
  ImageList2 = &coleccionEscenario;

  const VelocidadLaberinto v = VelocidadPorReloj(RelojProcesador());
  PasoMovimiento = v.paso;
  CuentaMovimiento = v.cuenta;
  RitmoCortinilla = v.cortinilla;

  DXDraw->setGeometry(cliente()->rect());
  PosJugadorX = PosJugadorY = DestinoX = DestinoY = RatonX = RatonY = DistanciaX = DistanciaY = 0;
  AnguloClic = 0;
  AndaArriba = AndaAbajo = AndaDerecha = AndaIzquierda = false;
  AnilloVivo = false;
  EnZonaSalida = ZonaSalidaAtendida = EnZonaMenu = ZonaMenuAtendida = false;
  EnZonaCertificados = ZonaCertificadosAtendida = false;
  for (int k = 0; k <= 6; ++k) SobrePuertaArriba[k] = PuertaArribaElegida[k] = false;
  for (int k = 0; k <= 3; ++k) SobrePuertaMedia[k] = PuertaMediaElegida[k] = false;
  EntrandoArriba = EntrandoMedia = SaliendoArriba = SaliendoMedia = PuertaCruzada = false;
  SobreLupa = SobreSalida = SobreMapa = false;
  ParpadeoDiana = false;
  ContadorDiana = 0;
  for (QString& l : LineasBocadillo) l.clear();
  ContadorAnillo = 10;
  ContadorPaso = 10;

  crearSprites();
  DXDraw->setCursor(Qt::ArrowCursor);
  DXTimer->setInterval(33);
  MovimientoFijo = true;
}

// ---------------------------------------------------------------------------
// Showing, leaving, quitting
// ---------------------------------------------------------------------------

void Tform9::ocuparPantalla() {
  // The whole screen, without touching the display mode: the surface is scaled to fit and
  // letterboxed when the screen's proportions differ from 4:3.
  QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect g = pantalla ? pantalla->geometry() : QRect(0, 0, 1024, 768);
  setTamanoCliente(g.width(), g.height());
  move(g.topLeft());
  DXDraw->setGeometry(0, 0, g.width(), g.height());
}

void Tform9::mostrarLaberinto() {
  CerrarPortada();
  if (ErrorArranque) {
    cerrarLaberinto();
    return;
  }
  ocuparPantalla();
  raise();
  DXDraw->show();
  DXDraw->setFocus();
  DXDrawInitialize();
  // The pointer may have moved while another window covered the maze: the first frame
  // must light the door (and pick the cursor) under it now, not under the last click.
  DXDraw->leerPuntero();
  // The maze is on the surface from its first paint on, not a black screen until the
  // first tick.
  DXDraw->Flip(pintarFotograma(true));
  DXTimer->setEnabled(true);
}

void Tform9::FormShow() { mostrarLaberinto(); }

void Tform9::FormActivate() {
  // While a question is being asked the maze stays still, under it.
  if (isVisible() && !DXTimer->Enabled() && !EnCortinilla() && !platform::PreguntaEnCurso()) mostrarLaberinto();
}

void Tform9::DXDrawInitialize() {
  DXDraw->Initialize();
  ConAnimacion = 1;
  DXTimer->setEnabled(true);
  FondoLaberinto = DXDIB1;
}

void Tform9::DXDrawFinalize() {
  DXTimer->setEnabled(false);
  DXDraw->Finalize();
  FondoLaberinto = QImage();
}

void Tform9::DXTimerActivate() { setWindowTitle(QGuiApplication::applicationDisplayName()); }

void Tform9::cerrarLaberinto() { close(); }

bool Tform9::FormCloseQuery() {
  DXTimer->setEnabled(false);
  if (Programa().confirmarSalida()) {
    // The program is ending: the surface is let go; the shared tables are already released.
    DXDraw->hide();
    DXDrawFinalize();
    return true;
  }
  if (isVisible()) DXTimer->setEnabled(DXDraw->CanDraw());
  return false;
}

bool Tform9::FormKeyDown(int key, Qt::KeyboardModifiers) {
  if (key != Qt::Key_Escape) return false;
  despertar();
  cerrarLaberinto();
  return true;
}

void Tform9::DXDrawKeyDown(int key) {
  if (key == Qt::Key_Escape) cerrarLaberinto();
}

void Tform9::FormMouseWheel(int) {
  if (SobreLupa || SobreMapa || SobreSalida) return;
  DXDrawClick();
}

void Tform9::IrAlMenuPrincipal() {
  DXDraw->hide();
  DXTimer->setEnabled(false);
  DXDrawFinalize();
  hide();
  IndicadorVuelta = 0;
  MostrarMenuPrincipal();
  DXDraw->setCursor(Qt::ArrowCursor);
}

void Tform9::CortinillaSalida(std::function<void()> alTerminar) {
  DXTimer->setEnabled(false);
  // The background the wipe sweeps in is made the first time a wipe needs it.
  if (DXDIB1.isNull() && ImagenParte.reservado()) {
    DXDIB1 = QImage(1024, 768, QImage::Format_RGB32);
    MosaicoFondo(DXDIB1, *ImagenParte);
  }
  if (DXDraw->CanDraw()) FondoLaberinto = DXDIB1;
  AnchoCortinilla = AltoCortinilla = 1;
  FinCortinilla = std::move(alTerminar);
  TimerCortinilla->setEnabled(true);
}

void Tform9::PasoCortinilla() {
  if (!isVisible()) {  // the maze was left meanwhile: nothing more to sweep
    TimerCortinilla->setEnabled(false);
    FinCortinilla = nullptr;
    return;
  }
  if (DXDraw->CanDraw() && !FondoLaberinto.isNull()) {
    QPainter p(&DXDraw->Surface());
    p.drawImage(QRect(0, 768 - AltoCortinilla, AnchoCortinilla, AltoCortinilla), FondoLaberinto);
    p.end();
    DXDraw->Flip();
  }
  // The width grows on every pass, drawn or not, so the wipe always ends.
  const int d = DivisorCortinilla(RitmoCortinilla);
  AnchoCortinilla += 65 / d;
  AltoCortinilla += 50 / d;
  if (AnchoCortinilla < 1024) return;
  TimerCortinilla->setEnabled(false);
  auto fin = std::move(FinCortinilla);
  FinCortinilla = nullptr;
  if (fin) fin();
}

// A section is prepared as the main menu's door of the same number prepares it, shown, and
// the maze stops and hides.
void Tform9::entrarEnSeccion(void (*entrada)(Origen)) {
  entrada(Origen::Menu);
  DXTimer->setEnabled(false);
  hide();
}

void Tform9::LabelCarrerasClick() { entrarEnSeccion(EntrarEnGrados); }
void Tform9::LabelCatClick() { entrarEnSeccion(EntrarEnCatalogo); }
void Tform9::LabelFpSClick() { entrarEnSeccion(EntrarEnSuperior); }
void Tform9::LabelItiClick() { entrarEnSeccion(EntrarEnItinerarios); }
// The first time in a run the window opens as the wizard opens it: the flight brings its
// buttons in. Later visits open it at once.
void Tform9::LabelFPMClick() {
  if (VueloFPMHecho) {
    entrarEnSeccion(EntrarEnMedio);
    return;
  }
  VueloFPMHecho = true;
  entrarEnSeccion([](Origen) { EntrarEnMedio(Origen::Asistente); });
}

void Tform9::LabelFPipClick() { entrarEnSeccion(EntrarEnIniPro); }
void Tform9::LabelProfeClick() { entrarEnSeccion(EntrarEnProfesiones); }
void Tform9::LabelCuesBClick() { entrarEnSeccion(EntrarEnConsejo); }
void Tform9::LabelCuesEClick() { entrarEnSeccion(EntrarEnCuestionarioItinerarios); }
void Tform9::LabelDejarClick() { entrarEnSeccion(EntrarEnCertificados); }
