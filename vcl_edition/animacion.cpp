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

// Halves go to the even neighbour, as the figure's position is rounded.
// One pass of the exit wipe per screen frame (79 passes, about 1.3 s).
constexpr int kIntervaloCortinilla = 16;

int redondear(double v) { return int(std::nearbyint(v)); }

bool entre(int v, int desde, int hasta) { return v >= desde && v <= hasta; }

QByteArray leerFichero(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.read(1 << 20) : QByteArray();
}

// Door pictures and signs, design coordinates, left to right.
constexpr int kPuertasArribaX[7] = {0, -782, -487, -182, 407, 704, 1007};
constexpr int kPuertasArribaY = -1331;
constexpr int kPuertasMediaX[4] = {0, -185, 110, 410};
constexpr int kPuertasMediaY = -808;
constexpr int kRotulosArribaX[7] = {0, -853, -535, -248, 337, 663, 953};
constexpr int kRotulosMediaX[4] = {0, -235, 50, 340};
// The sign text above each door.
constexpr int kTextoPuertaArriba[7] = {0, 299, 103, 47, 21, 113, 263};
constexpr int kTextoMedia1[4] = {0, 53, 622, 53};
constexpr int kTextoMedia2[4] = {0, 88, 623, 44};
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
  DXTimer->OnTimer = [this] { DXTimerTimer(); };
  TimerCortinilla->OnTimer = [this] { PasoCortinilla(); };
}

const platform::ImagenColeccion* Tform9::Imagen(const QString& nombre) const {
  return ImageList ? ImageList->find(nombre) : nullptr;
}

const platform::ImagenColeccion* Tform9::Imagen2(const QString& nombre) const {
  return ImageList2 ? ImageList2->find(nombre) : nullptr;
}

QString Tform9::NombreImagen(const platform::ImageSprite* s) {
  return s && s->Image() ? s->Image()->nombre : QString();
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
  // Background picture for the exit wipe.
  DXDIB1 = QImage(1024, 768, QImage::Format_ARGB32_Premultiplied);
  MosaicoFondo(DXDIB1, *ImagenParte);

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

void Tform9::MosaicoFondo(QImage& destino, const QImage& imagen) {
  destino.fill(Qt::black);
  if (imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0) return;
  QPainter p(&destino);
  for (int y = 0; y < destino.height(); y += imagen.height())
    for (int x = 0; x < destino.width(); x += imagen.width()) p.drawImage(x, y, imagen);
}

platform::ImageSprite* Tform9::poner(const platform::ImagenColeccion* imagen, double x, double y, int z) {
  auto* s = new platform::ImageSprite(DXSpriteEngine);
  s->setImage(imagen);
  s->X = x / 3 * 2;
  s->Y = y / 3 * 2;
  s->setZ(z);
  return s;
}

platform::ImageSprite* Tform9::PonerSprite(const QString& nombre, double x, double y, int z) {
  return poner(Imagen(nombre), x, y, z);
}

platform::ImageSprite* Tform9::PonerSprite2(const QString& nombre, double x, double y, int z) {
  return poner(Imagen2(nombre), x, y, z);
}

void Tform9::crearSprites() {
  DXSpriteEngine->clear();
  auto* fondo = new platform::BackgroundSprite(DXSpriteEngine);
  fondo->setImage(Imagen2(QStringLiteral("background")));
  fondo->setZ(-2);

  Jugador = new TPlayerSprite(DXSpriteEngine, this);
  Jugador->setImage(Imagen(QStringLiteral("mandown01")));
  Jugador->X = 20;
  Jugador->Y = 10;
  Jugador->setZ(2);

  using P = std::pair<int, int>;
  auto fila = [this](const char* nombre, int z, std::initializer_list<P> lugares) {
    platform::ImageSprite* ultimo = nullptr;
    for (const P& l : lugares) ultimo = PonerSprite2(QLatin1String(nombre), l.first, l.second, z);
    return ultimo;
  };
  // The walls, row by row from the top.
  fila("paredEx", 0, {{68, -1462}, {-1125, -1462}, {1250, -1462}});
  fila("lateral1", 5, {{-1249, -1462}, {130, -1462}, {1457, -1462}});
  fila("lateral2", -1, {{-1249, -1043}, {1457, -1043}});
  fila("lateral2", 4, {{130, -1195}});
  fila("paredUp", 4, {{-868, -1462}});
  ParedArriba = fila("paredUp", 4, {{325, -1462}});
  fila("pared", 0, {{-868, -1332}, {325, -1332}});

  fila("paredEx", 0, {{68, -939}, {-1125, -939}, {-1382, -939}, {1261, -939}, {1518, -939}});
  fila("lateral1", 5, {{-1470, -939}, {-770, -939}, {990, -939}});
  fila("lateral2", -1, {{-1470, -520}, {-770, -520}, {990, -520}});
  fila("lateralPaso", 4, {{68, -939}});
  ParedMedia = fila("paredUp", 4, {{-868, -939}});
  fila("paredUp", 4, {{325, -939}});
  fila("pared", 0, {{-868, -809}, {325, -809}});

  fila("paredEx", 3, {{-1171, -416}, {-914, -416}, {-657, -416}, {536, -416}, {793, -416}, {1050, -416}, {1307, -416},
                      {1564, -416}});
  fila("lateral1", 5, {{-430, -416}, {400, -416}});
  fila("lateral2", -1, {{-430, 3}, {400, 3}});
  fila("paredUp", 4, {{-400, -415}});
  fila("pared", 0, {{-400, -285}});

  fila("paredEx", 4, {{-1284, 107}, {-1027, 107}, {-770, 107}, {-513, 107}, {-256, 107}, {1, 107}, {258, 107},
                      {515, 107}, {772, 107}});

  for (int k = 1; k <= 3; ++k) PuertasMedia[k] = PonerSprite2(QStringLiteral("puertaB"), kPuertasMediaX[k], kPuertasMediaY, 2);
  fila("faraon1", 4, {{-1070, -680}, {600, -150}});
  fila("faraon2", 4, {{1280, -750}, {-750, -220}});
  for (int k = 1; k <= 6; ++k)
    PuertasArriba[k] = PonerSprite2(QStringLiteral("puertab"), kPuertasArribaX[k], kPuertasArribaY, 2);

  rotulos_.grandeArriba = PonerSprite2(QStringLiteral("rotulos"), -17, -1207, 6);
  rotulos_.grandeHall = PonerSprite2(QStringLiteral("rotulos"), -160, -470, 5);
  rotulos_.salida = PonerSprite2(QStringLiteral("rotulo1"), -340, 70, 5);
  rotulos_.estatuaDer = PonerSprite2(QStringLiteral("rotulo1"), 855, -700, 5);
  rotulos_.menu = PonerSprite2(QStringLiteral("rotulo2"), 380, 70, 5);
  rotulos_.estatuaIzq = PonerSprite2(QStringLiteral("rotulo2"), -610, -700, 6);
  rotulos_.derechaArriba = PonerSprite2(QStringLiteral("rotulo2"), 1090, -990, 7);

  Lupa = PonerSprite(QStringLiteral("lupa"), -200, -1127, 3);
  MarcoMapa = PonerSprite2(QStringLiteral("zoomC"), -200, -1127, 3);
  Diana = PonerSprite(QStringLiteral("diana"), -200, -1127, 5);
  PuertaSalida = PonerSprite(QStringLiteral("puertaS"), -200, -1187, -1);

  for (int k = 1; k <= 6; ++k) rotulos_.arriba[k] = PonerSprite2(QStringLiteral("tabla1"), kRotulosArribaX[k], -1385, 5);
  for (int k = 1; k <= 3; ++k) rotulos_.medias[k] = PonerSprite2(QStringLiteral("tabla1"), kRotulosMediaX[k], -855, 5);
  rotulos_.ladoIzquierdo = PonerSprite2(QStringLiteral("tabla1"), -530, -850, 5);
  rotulos_.ladoDerecho = PonerSprite2(QStringLiteral("tabla1"), 667, -850, 5);
  rotulos_.hall = PonerSprite2(QStringLiteral("tabla1"), -60, -340, 5);

  Bocadillo = PonerSprite2(QStringLiteral("bocadillo"), 1030, -1376, 8);
  Banda = PonerSprite2(QStringLiteral("zoom"), -1700, -1700, 3);

  const double antorchas[6][2] = {{-300, -250}, {370, -250}, {-400, -600}, {410, -600}, {-380, -950}, {410, -950}};
  for (const auto& a : antorchas) {
    auto* t = new TPlayer(DXSpriteEngine);
    t->setImage(Imagen2(QStringLiteral("antorcha")));
    t->X = a[0];
    t->Y = a[1];
    t->setZ(6);
    t->AnimCount = t->Image() ? t->Image()->patrones() : 0;
    t->AnimLooped = true;
    t->AnimSpeed = 0.005;
  }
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

// ---------------------------------------------------------------------------
// The figure's move
// ---------------------------------------------------------------------------

void TPlayerSprite::Mover(int n) {
  Tform9* f = laberinto_;
  ImageSprite::DoMove(n);
  PosJugadorX = redondear(X);
  PosJugadorY = redondear(Y);
  const int px = PosJugadorX;
  const int py = PosJugadorY;
  auto imagen = [&](const QString& nombre) { setImage(f->Imagen(nombre)); };
  auto parar = [&](bool& direccion, const char* primera) {
    if (!direccion) return;
    direccion = false;
    imagen(QLatin1String(primera));
  };
  auto pararArriba = [&] { parar(AndaArriba, "manup01"); };
  auto pararAbajo = [&] { parar(AndaAbajo, "mandown01"); };
  auto pararDerecha = [&] { parar(AndaDerecha, "mander01"); };
  auto pararIzquierda = [&] { parar(AndaIzquierda, "manizq01"); };

  // Walls of every move.
  if (px <= -546) pararIzquierda();
  if (px >= -13 && Y <= -897) pararDerecha();
  if (Y >= -663 && Y <= -200 && px <= -313) pararIzquierda();
  if (px >= 580 && Y >= -549 && Y <= -200) pararDerecha();
  if (entre(py, -417, -124) && (px <= -3 || px >= 60)) py <= -200 ? pararAbajo() : pararArriba();
  if (entre(py, -766, -473) && (px <= -330 || px >= 551 || entre(px, -247, 468))) py <= -549 ? pararAbajo() : pararArriba();
  if (py <= -822) py <= -898 ? pararAbajo() : pararArriba();

  // Zones: each acts once per visit.
  EnZonaCertificados = px >= 740;
  EnZonaSalida = X < -120 && Y > -100;
  EnZonaMenu = X > 200 && Y > -100;
  if (!EnZonaCertificados) ZonaCertificadosAtendida = false;
  if (!EnZonaSalida) ZonaSalidaAtendida = false;
  if (!EnZonaMenu) ZonaMenuAtendida = false;

  // The bubble's words by where the figure stands.
  for (int k = 1; k <= 4; ++k) LineasBocadillo[k].clear();
  if (f->Bocadillo) f->Bocadillo->Visible = false;
  auto decir = [&](const QString& a, const QString& b, const QString& c, const QString& d) {
    if (f->Bocadillo) f->Bocadillo->Visible = true;
    LineasBocadillo[1] = a;
    LineasBocadillo[2] = b;
    LineasBocadillo[3] = c;
    LineasBocadillo[4] = d;
  };
  if (py >= -173) decir(txt[38], txt[448], txt[449], txt[640]);
  if (entre(py, -520, -390) && entre(px, -70, 200)) decir(txt[450], txt[451], txt[452], txt[453]);
  if (entre(py, -850, -600) && (entre(px, -450, -250) || entre(px, 400, 600)))
    decir(txt[454], txt[455], txt[456], txt[414]);
  if (px > 1200)
    decir(QStringLiteral("    Estas perdido..."), QStringLiteral("    ¡¡¡¡  Vuelve  !!!!"),
          QStringLiteral("    Es mejor seguir "), QStringLiteral("    estudiando."));

  if (Introduccion) {
    if (f->Bocadillo) {
      f->Bocadillo->X = X + 60;
      f->Bocadillo->Y = Y - 30;
    }
    Y -= PasoIntro;
    if (Y < -167) Introduccion = false;
    imagen(QStringLiteral("manup01"));
  } else {
    // Walls of the walk after the opening.
    if (entre(py, -313, -127)) {
      if (px <= 0) pararIzquierda();
      if (px >= 57) pararDerecha();
    }
    if (entre(py, -662, -499)) {
      if (entre(px, -254, -241)) pararDerecha();
      if (entre(px, 471, 484)) pararIzquierda();
      if (px >= 548) pararDerecha();
    }
    if (entre(py, -1011, -825) && entre(px, -454, -441)) pararDerecha();
    if (py >= -200) {
      if (px <= -153) pararIzquierda();
      if (px >= 227) pararDerecha();
    }
    if (py >= 53) AndaAbajo = false;

    // Arrival at the clicked target.
    const bool vertical = AndaArriba || AndaAbajo;
    const bool horizontal = AndaDerecha || AndaIzquierda;
    const bool llegaX = px >= DestinoX - 10;
    const bool llegaXIzq = px <= DestinoX - 10;
    const bool llegaArriba = py <= DestinoY - 30;
    const bool llegaAbajo = py >= DestinoY - 30;
    if (AndaArriba && !horizontal) {
      if (llegaArriba) pararArriba();
    } else if (AndaAbajo && !horizontal) {
      if (llegaAbajo) pararAbajo();
    } else if (AndaIzquierda && !vertical) {
      if (llegaXIzq) pararIzquierda();
    } else if (AndaDerecha && !vertical) {
      if (llegaX) pararDerecha();
    } else if (AndaArriba && AndaDerecha) {
      if (llegaX && llegaArriba) {
        AndaArriba = AndaDerecha = false;
        imagen(QStringLiteral("manupder01"));
      }
    } else if (AndaArriba && AndaIzquierda) {
      if (llegaXIzq && llegaArriba) {
        AndaArriba = AndaIzquierda = false;
        imagen(QStringLiteral("manupizq01"));
      }
    } else if (AndaAbajo && AndaDerecha) {
      if (llegaX && llegaAbajo) {
        AndaAbajo = AndaDerecha = false;
        imagen(QStringLiteral("mandoder01"));
      }
    } else if (AndaAbajo && AndaIzquierda) {
      if (llegaXIzq && llegaAbajo) {
        AndaAbajo = AndaIzquierda = false;
        imagen(QStringLiteral("mandoizq01"));
      }
    }

    // Doors: walking in and back out; these run after the walls, so a walk into a door
    // goes through the wall that would stop it.
    const auto* abierta = f->Imagen2(QStringLiteral("puer3"));
    auto abrirElegidas = [&](platform::ImageSprite* const* puertas, const bool* elegidas, int cuantas) {
      for (int k = 1; k <= cuantas; ++k)
        if (elegidas[k] && puertas[k]) puertas[k]->setImage(abierta);
    };
    const platform::ImageSprite* arriba1 = f->PuertasArriba[1];
    const platform::ImageSprite* media1 = f->PuertasMedia[1];
    if (EntrandoArriba && arriba1) {
      for (int k = 1; k <= 6; ++k) {
        const platform::ImageSprite* p = f->PuertasArriba[k];
        if (!PuertaArribaElegida[k] || !p || !(px > p->X && px < p->X + p->Width - 50)) continue;
        AndaArriba = true;
        AndaDerecha = AndaIzquierda = false;
        abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
        if (py < arriba1->Y - 150) {
          EntrandoArriba = false;
          PuertaCruzada = true;
        }
        break;
      }
    }
    if (SaliendoArriba && arriba1) {
      if (py < arriba1->Y + 100) {
        AndaArriba = false;
        AndaAbajo = true;
        abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
      } else {
        for (bool& e : PuertaArribaElegida) e = false;
        SaliendoArriba = false;
      }
    }
    if (EntrandoMedia && media1 && py < media1->Y + media1->Height && RatonX > px - 70 && RatonX < px + 70) {
      bool bajoPuerta = false;
      for (int k = 1; k <= 3; ++k) {
        const platform::ImageSprite* p = f->PuertasMedia[k];
        if (p && px > p->X && px < p->X + p->Width - 50) bajoPuerta = true;
      }
      if (bajoPuerta) {
        AndaArriba = true;
        AndaDerecha = AndaIzquierda = false;
        abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
        if (py < media1->Y - 150) {
          EntrandoMedia = false;
          PuertaCruzada = true;
        }
      }
    }
    if (SaliendoMedia && media1) {
      if (py < media1->Y + 100) {
        AndaArriba = false;
        AndaAbajo = true;
        abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
      } else {
        for (bool& e : PuertaMediaElegida) e = false;
        SaliendoMedia = false;
      }
    }

    // The step, with the walking pictures.
    const double d = n * PasoMovimiento;
    const char* familia = nullptr;
    if (AndaArriba && !AndaDerecha && !AndaIzquierda) {
      Y -= d;
      familia = "manup";
    } else if (AndaArriba && AndaDerecha) {
      Y -= d;
      X += d;
      familia = "manupder";
    } else if (AndaArriba && AndaIzquierda) {
      Y -= d;
      X -= d;
      familia = "manupizq";
    } else if (AndaAbajo && !AndaDerecha && !AndaIzquierda) {
      Y += d;
      familia = "mandown";
    } else if (AndaAbajo && AndaDerecha) {
      Y += d;
      X += d;
      familia = "mandoder";
    } else if (AndaAbajo && AndaIzquierda) {
      Y += d;
      X -= d;
      familia = "mandoizq";
    } else if (AndaDerecha) {
      X += d;
      familia = "mander";
    } else if (AndaIzquierda) {
      X -= d;
      familia = "manizq";
    }
    if (familia) {
      if (ContadorPaso >= 10 && ContadorPaso <= 64 && (ContadorPaso - 4) % 6 == 0)
        imagen(QStringLiteral("%1%2").arg(QLatin1String(familia)).arg((ContadorPaso - 4) / 6, 2, 10, QLatin1Char('0')));
      ContadorPaso += 2;
      if (ContadorPaso > 68) ContadorPaso = 10;
    }

    // Head-up display: mini-map, magnifier, exit door and the figure's mark.
    if (f->MarcoMapa && f->Lupa && f->PuertaSalida && f->Diana) {
      platform::ImageSprite* m = f->MarcoMapa;
      m->X = X - 482;
      m->Y = Y + 348;
      m->setZ(9);
      f->Lupa->X = m->X + m->Width;
      f->Lupa->Y = m->Y;
      f->Lupa->setZ(10);
      f->PuertaSalida->X = m->X + m->Width;
      f->PuertaSalida->Y = m->Y + f->Lupa->Height - 1;
      f->PuertaSalida->setZ(10);
      f->Diana->X = m->X + 30 + X / 24;
      f->Diana->Y = m->Y + 70 + Y / 18;
      f->Diana->setZ(10);
    }
    // The band that hides what lies above the doors.
    const platform::ImageSprite* pared = EntrandoMedia ? f->ParedMedia : f->ParedArriba;
    if (f->Banda && pared) {
      f->Banda->X = X - 374;
      f->Banda->Y = redondear(pared->Y - f->Banda->Height + 10);
    }
    if (EntrandoArriba) abrirElegidas(f->PuertasArriba, PuertaArribaElegida, 6);
    if (EntrandoMedia) abrirElegidas(f->PuertasMedia, PuertaMediaElegida, 3);
    if (f->Bocadillo) {
      f->Bocadillo->X = X + 60;
      f->Bocadillo->Y = Y - 30;
    }
  }

  // The camera keeps the figure in the middle of the screen.
  platform::SpriteEngine* e = engine();
  e->EngineX = e->Width / 2 - X - Width / 2;
  e->EngineY = e->Height / 2 - Y - Height / 2;
}

// ---------------------------------------------------------------------------
// The frame, the pointer, the clicks
// ---------------------------------------------------------------------------

int Tform9::CursorX() const { return DXDraw->cursorPos().x(); }
int Tform9::CursorY() const { return DXDraw->cursorPos().y(); }

int Tform9::TextoCentradoX(const platform::ImageSprite* r, const QString& t, const QFontMetrics& fm) const {
  return redondear(r->X) + r->Width / 2 - redondear(Jugador->X) - fm.horizontalAdvance(t) / 2 + kFiguraPantallaX;
}

int Tform9::TextoCentradoY(const platform::ImageSprite* r, const QString& t, const QFontMetrics& fm) const {
  (void)t;
  return redondear(r->Y) + r->Height / 2 - redondear(Jugador->Y) - fm.height() / 2 + kFiguraPantallaY;
}

namespace {

// Text at (x, y) as its top-left corner.
void escribir(QPainter& p, int x, int y, const QString& t, const QColor& color) {
  p.setPen(color);
  p.drawText(x, y + p.fontMetrics().ascent(), t);
}

QFont fuente(int puntos, bool negrita = false) {
  // The maze draws its words in Arial (its metric twin where Arial is not installed).
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(std::max(1, puntos));
  f.setBold(negrita);
  return f;
}

}  // namespace

void Tform9::dibujarTextos(QPainter& p) {
  const QColor negro(Qt::black);
  const QColor marino = platform::tcolor(ColorTextoRotulo);
  // A text placed by its sign's centre plus an offset, in black, then in navy one pixel up.
  auto rotulo = [&](const platform::ImageSprite* r, const QString& t, int dx, int dy) {
    if (!r || t.isEmpty()) return;
    const QFontMetrics fm = p.fontMetrics();
    const int x = TextoCentradoX(r, t, fm) + dx;
    const int y = TextoCentradoY(r, t, fm) + dy;
    escribir(p, x, y, t, negro);
    escribir(p, x, y - 1, t, marino);
  };
  const int a = AjusteFuente + 13;
  const int b = AjusteFuente + 12;
  p.setFont(fuente(a));
  rotulo(rotulos_.grandeHall, texto(42), -50, -19);
  rotulo(rotulos_.grandeHall, texto(88), -50, 2);
  rotulo(rotulos_.grandeHall, texto(42), 55, -19);
  rotulo(rotulos_.grandeHall, texto(44), 55, 2);
  p.setFont(fuente(b));
  rotulo(rotulos_.derechaArriba, texto(587), -3, -12);
  rotulo(rotulos_.derechaArriba, texto(588), -3, 5);
  p.setFont(fuente(a));
  rotulo(rotulos_.grandeArriba, texto(42), -55, -21);
  rotulo(rotulos_.grandeArriba, texto(88), -55, 2);
  rotulo(rotulos_.grandeArriba, texto(42), 50, -21);
  rotulo(rotulos_.grandeArriba, texto(44), 50, 2);
  for (int k : {1, 3, 2}) {
    rotulo(rotulos_.medias[k], texto(kTextoMedia1[k]), k == 2 ? 0 : 4, -6);
    rotulo(rotulos_.medias[k], texto(kTextoMedia2[k]), 0, 10);
  }
  rotulo(rotulos_.ladoDerecho, texto(79) + QLatin1Char(' ') + texto(2), 0, 0);
  rotulo(rotulos_.ladoIzquierdo, texto(79), 0, 0);
  for (int k = 1; k <= 6; ++k) rotulo(rotulos_.arriba[k], texto(kTextoPuertaArriba[k]), k == 1 ? 4 : 0, 0);
  rotulo(rotulos_.salida, texto(54), 0, -6);
  p.setFont(fuente(b));
  rotulo(rotulos_.menu, texto(6), 0, -6);
  p.setFont(fuente(a));
  rotulo(rotulos_.hall, texto(304), 0, 0);
  p.setFont(fuente(b));
  rotulo(rotulos_.estatuaIzq, texto(511), 3, -6);
  rotulo(rotulos_.estatuaDer, texto(511), 3, -6);

  p.setFont(fuente(AjusteFuente + 10));
  for (int k = 1; k <= 4; ++k) escribir(p, 567, 285 + 12 * (k - 1), LineasBocadillo[k], negro);

  if (TituloVisible) {
    const QColor plata = platform::tcolor(ColorPlata);
    const int s = AjusteFuente + 22;
    p.setFont(fuente(s, true));
    const int l = int(NombreCentro.size());
    const int corrimiento = s / 6 > 0 ? l * s / (s / 6) : 0;
    escribir(p, 500 - corrimiento, 665, NombreCentro, plata);
    escribir(p, 498 - corrimiento, 663, NombreCentro, marino);
    p.setFont(fuente(AjusteFuente + 48, true));
    const QString curso = QString::fromLatin1(kCurso);
    escribir(p, 400, 560, curso, plata);
    escribir(p, 398, 556, curso, marino);
  }
}

void Tform9::DXTimerTimer() {
  if (!DXDraw->CanDraw() || !Jugador) return;
  DXSpriteEngine->Move(CuentaMovimiento);
  DXSpriteEngine->Dead();
  QImage& superficie = DXDraw->Surface();
  superficie.fill(Qt::black);
  {
    QPainter p(&superficie);
    DXSpriteEngine->Draw(p);
    RatonX = redondear(Jugador->X) + CursorX() - kFiguraPantallaX;
    RatonY = redondear(Jugador->Y) + CursorY() - kFiguraPantallaY;
    DistanciaX = std::abs(CursorX() - 512);
    DistanciaY = std::abs(CursorY() - 384);
    dibujarTextos(p);
  }
  if (Introduccion) {
    DXDraw->Flip();
    AndaArriba = true;
    Jugador->Mover(10);
    return;
  }
  Diana->setImage(Imagen(ParpadeoDiana ? QStringLiteral("diana") : QStringLiteral("diana2")));
  if (++ContadorDiana > 10) {
    ContadorDiana = 0;
    ParpadeoDiana = !ParpadeoDiana;
  }
  if (EnZonaCertificados && !ZonaCertificadosAtendida) {
    AndaDerecha = false;
    Jugador->setImage(Imagen(QStringLiteral("manizq01")));
    EnZonaCertificados = false;
    ZonaCertificadosAtendida = true;
    LabelDejarClick();
  }
  if (EnZonaSalida && !ZonaSalidaAtendida) {
    EnZonaSalida = false;
    ZonaSalidaAtendida = true;
    cerrarLaberinto();
    return;
  }
  if (EnZonaMenu && !ZonaMenuAtendida) {
    EnZonaMenu = false;
    ZonaMenuAtendida = true;
    IrAlMenuPrincipal();
  }
  bool algoEncima = SobreLupa || SobreSalida;
  for (int k = 1; k <= 6; ++k) algoEncima = algoEncima || SobrePuertaArriba[k];
  for (int k = 1; k <= 3; ++k) algoEncima = algoEncima || SobrePuertaMedia[k];
  if (!algoEncima) DXDraw->setCursor(Qt::ArrowCursor);
  auto dentro = [](const platform::ImageSprite* s) {
    return s && RatonX >= s->X && RatonX <= s->X + s->Width && RatonY >= s->Y && RatonY <= s->Y + s->Height;
  };
  SobreMapa = RatonX <= Lupa->X && RatonY >= Lupa->Y;
  if (SobreMapa) DXDraw->setCursor(Qt::PointingHandCursor);
  SobreLupa = dentro(Lupa);
  Lupa->setImage(Imagen(SobreLupa ? QStringLiteral("lupa2") : QStringLiteral("lupa")));
  if (SobreLupa) DXDraw->setCursor(Qt::PointingHandCursor);
  SobreSalida = dentro(PuertaSalida);
  PuertaSalida->setImage(Imagen(SobreSalida ? QStringLiteral("puertaS2") : QStringLiteral("puertaS")));
  if (SobreSalida) DXDraw->setCursor(Qt::PointingHandCursor);
  const auto* encima = Imagen(QStringLiteral("puerta22"));
  auto puerta = [&](platform::ImageSprite* s, bool& sobre, const char* propia) {
    sobre = dentro(s);
    s->setImage(sobre ? encima : Imagen2(QLatin1String(propia)));
    if (sobre) DXDraw->setCursor(Qt::PointingHandCursor);
  };
  for (int k = 1; k <= 3; ++k) puerta(PuertasMedia[k], SobrePuertaMedia[k], "puertaB");
  for (int k = 1; k <= 6; ++k) puerta(PuertasArriba[k], SobrePuertaArriba[k], "puertab");
  if (PuertaCruzada) abrirPuertaCruzada();
  DXDraw->Flip();
}

void Tform9::abrirPuertaCruzada() {
  PuertaCruzada = false;
  for (int k : {1, 3, 2})
    if (PuertaMediaElegida[k]) {
      switch (k) {
        case 1: LabelCuesBClick(); break;
        case 2: LabelProfeClick(); break;
        default: LabelCuesEClick(); break;
      }
      SaliendoMedia = true;
    }
  for (int k = 1; k <= 6; ++k)
    if (PuertaArribaElegida[k]) {
      switch (k) {
        case 1: LabelCarrerasClick(); break;
        case 2: LabelCatClick(); break;
        case 3: LabelFpSClick(); break;
        case 4: LabelItiClick(); break;
        case 5: LabelFPMClick(); break;
        default: LabelFPipClick(); break;
      }
      SaliendoArriba = true;
    }
}

void Tform9::DXDrawClick() {
  if (!Jugador || EnCortinilla()) return;
  TituloVisible = false;
  if (SobreSalida) {
    cerrarLaberinto();
    return;
  }
  if (SobreLupa || SobreMapa) {
    CortinillaSalida([this] { IrAlMenuPrincipal(); });
    return;
  }
  DestinoX = CursorX() - 512 + PosJugadorX;
  DestinoY = CursorY() - 384 + PosJugadorY;
  AndaArriba = AndaAbajo = AndaDerecha = AndaIzquierda = false;

  AnilloVivo = false;
  auto* anillo = new TSeleccionSprite(DXSpriteEngine, this);
  anillo->setImage(Imagen(QStringLiteral("circ1")));
  AnilloVivo = true;
  ContadorAnillo = 10;
  anillo->X = Jugador->X + CursorX() - 490;
  anillo->Y = Jugador->Y + CursorY() - 340;
  anillo->setZ(2);
  if (DXDraw->CanDraw()) {
    QPainter p(&DXDraw->Surface());
    anillo->Dibujar(p, redondear(anillo->X + DXSpriteEngine->EngineX), redondear(anillo->Y + DXSpriteEngine->EngineY));
  }

  // The angle is taken from where the pointer is now, not where the last frame saw it.
  DistanciaX = std::abs(CursorX() - 512);
  DistanciaY = std::abs(CursorY() - 384);
  if (DistanciaY != 0) AnguloClic = std::abs(redondear(std::atan(double(DistanciaX) / DistanciaY) * 57));
  auto rumbo = [&](bool& vertical) {
    if (AnguloClic < 20) {
      vertical = true;
    } else if (AnguloClic > 70) {
      if (DestinoX > PosJugadorX) AndaDerecha = true;
      if (DestinoX < PosJugadorX) AndaIzquierda = true;
    } else {
      vertical = true;
      if (DestinoX > PosJugadorX) AndaDerecha = true;
      if (DestinoX < PosJugadorX) AndaIzquierda = true;
    }
  };
  if (DestinoY > PosJugadorY) rumbo(AndaAbajo);
  if (DestinoY < PosJugadorY) rumbo(AndaArriba);

  if (AndaArriba) {
    Jugador->setImage(Imagen(QStringLiteral("manup01")));
    Jugador->Mover(10);
  }
  if (AndaAbajo) {
    Jugador->setImage(Imagen(QStringLiteral("mandown01")));
    Jugador->Mover(10);
  }
  if (AndaDerecha) {
    Jugador->setImage(Imagen(QStringLiteral("mander01")));
    Jugador->Mover(10);
  }
  if (AndaIzquierda) {
    Jugador->setImage(Imagen(QStringLiteral("manizq01")));
    Jugador->Mover(10);
  }
  Jugador->setZ(3);
}

void Tform9::DXDrawDblClick() {
  if (!Jugador || EnCortinilla()) return;
  for (int k = 1; k <= 3; ++k)
    if (SobrePuertaMedia[k]) {
      PuertaMediaElegida[k] = true;
      EntrandoMedia = true;
    }
  for (int k = 1; k <= 6; ++k)
    if (SobrePuertaArriba[k]) {
      PuertaArribaElegida[k] = true;
      EntrandoArriba = true;
    }
  Jugador->setZ(4);
}

void TSeleccionSprite::Dibujar(QPainter& p, int x, int y) {
  ImageSprite::DoDraw(p, x, y);
  static const char* const anillos[] = {"circ1", "circ2", "circ3", "circ4", "circ5", "circ6"};
  if (ContadorAnillo >= 110 && ContadorAnillo <= 160 && ContadorAnillo % 10 == 0)
    setImage(laberinto_->Imagen(QLatin1String(anillos[(ContadorAnillo - 110) / 10])));
  ContadorAnillo += 5;
  if (ContadorAnillo >= 170) {
    Dead();
    AnilloVivo = false;
  }
}
