#pragma once
// The maze start screen of the maze edition: a figure walks a hall of walls, statues,
// torches and signed doors; a click sends it walking, a double click on a door sends it
// through into a section of the program; the magnifier, the mini-map and the hall's
// bottom-right corner lead to the main menu, the exit door and the bottom-left corner to
// the quit question. Everything is drawn by the sprite engine of platform/sprites.h on a
// 1024 x 768 surface that fills the screen; the frame timer runs every 33 ms while the
// maze is shown, and sleeps through the ticks that would draw nothing while it stands
// still (a pointer move, click or key wakes it).
//
// The maze's state is unit-level, as the frame handler, the figure's move and the clicks
// share it; FormCreate sets it to its start.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "data/enlace.h"
#include "platform/formbase.h"
#include "platform/sprites.h"
#include "platform/timer.h"
#include "vcl_edition/laberinto_plano.h"

enum class Origen;

// Colours of the maze's texts ($00BBGGRR).
constexpr TColor ColorTextoRotulo = 0x00800000;  // navy over the black shadow
constexpr TColor ColorPlata = 0x00C0C0C0;        // the title's shadow

// The figure's top-left corner on the screen while the camera follows it.
constexpr int kFiguraPantallaX = 476;
constexpr int kFiguraPantallaY = 300;

// The maze's state.
extern int PosJugadorX, PosJugadorY;
extern int DestinoX, DestinoY;
extern int RatonX, RatonY;
extern int DistanciaX, DistanciaY;
extern int AnguloClic;
extern bool AndaArriba, AndaAbajo, AndaDerecha, AndaIzquierda;
// The figure walks in some direction.
inline bool Andando() { return AndaArriba || AndaAbajo || AndaDerecha || AndaIzquierda; }
extern int ContadorPaso;
extern int ContadorAnillo;
extern bool AnilloVivo;
extern bool Introduccion;
extern int PasoIntro;
extern bool TituloVisible;
extern bool EnZonaSalida, ZonaSalidaAtendida;
extern bool EnZonaMenu, ZonaMenuAtendida;
extern bool EnZonaCertificados, ZonaCertificadosAtendida;
extern bool SobrePuertaArriba[7], SobrePuertaMedia[4];      // [1..6], [1..3]
extern bool PuertaArribaElegida[7], PuertaMediaElegida[4];  // [1..6], [1..3]
extern bool EntrandoArriba, EntrandoMedia;
extern bool SaliendoArriba, SaliendoMedia;
extern bool PuertaCruzada;
extern bool SobreLupa, SobreSalida, SobreMapa;
extern bool ParpadeoDiana;
extern int ContadorDiana;
extern QString LineasBocadillo[5];  // [1..4]
extern double PasoMovimiento;
extern int CuentaMovimiento;
extern int RitmoCortinilla;

// The speed constants by the processor's clock in MHz: pixels per move unit, move units
// per frame, pace of the exit wipe.
struct VelocidadLaberinto {
  double paso;
  int cuenta;
  int cortinilla;
};
VelocidadLaberinto VelocidadPorReloj(int mhz);
// The processor's clock in whole MHz, read from the system without timing anything: the
// nominal frequency of cpufreq (base, else the highest), else the highest "cpu MHz" of
// /proc/cpuinfo, else 2000.
int RelojProcesador();
// The highest "cpu MHz" of a /proc/cpuinfo text, rounded; 0 when there is none.
int MhzDeCpuinfo(const QByteArray& cpuinfo);
// A cpufreq frequency file's kHz in whole MHz; 0 when it is not a number.
int MhzDeCpufreq(const QByteArray& khz);
// The exit wipe's divisor for a wipe pace.
int DivisorCortinilla(int ritmo);

// The two picture collections of the data folder: segdxg1.DXG and vector.DXG.
QString RutaColeccionFigura();
QString RutaColeccionEscenario();
// Loads both collections (once); false with the message to show when one is missing
// or damaged.
bool CargarColeccionesLaberinto(QString* mensaje);
// Forgets the loaded collections (tests, and before loading a different data folder).
void OlvidarColeccionesLaberinto();

class Tform9;

// The walking figure.
class TPlayerSprite : public platform::ImageSprite {
 public:
  TPlayerSprite(platform::SpriteEngine* e, Tform9* maze) : ImageSprite(e), laberinto_(maze) {}
  void DoMove(int n) override { Mover(n); }
  void Mover(int n);

 private:
  Tform9* laberinto_;
};

// The target ring left where the pupil clicked. Its pictures (circ1 to circ6) move on with
// the frames, drawn or not: a ring the camera has carried off the screen ends on time all
// the same.
class TSeleccionSprite : public platform::ImageSprite {
 public:
  TSeleccionSprite(platform::SpriteEngine* e, Tform9* maze) : ImageSprite(e), laberinto_(maze) {}
  void DoDraw(QPainter& p, int x, int y) override { Dibujar(p, x, y); }
  void Dibujar(QPainter& p, int x, int y);
  // One frame of its life, once the frame is drawn: its picture by ContadorAnillo, the
  // counter on by 5, and at 170 its end (AnilloVivo false).
  void Vivir();

 private:
  Tform9* laberinto_;
};

// A torch.
class TPlayer : public platform::ImageSprite {
 public:
  using ImageSprite::ImageSprite;
};

// A sign that draws its words with its picture, so whatever passes over the sign passes
// over its words too. Each word is centred on the sign plus its offset, in black and again
// one pixel higher in navy, in the sans face (CaraSans) of AjusteFuente + Puntos.
class TRotuloSprite : public platform::ImageSprite {
 public:
  struct Texto {
    QString texto;
    int dx, dy;
  };
  TRotuloSprite(platform::SpriteEngine* e, Tform9* maze, int puntos)
      : ImageSprite(e), Puntos(puntos), laberinto_(maze) {}
  int Puntos;
  QList<Texto> Textos;
  void DoDraw(QPainter& p, int x, int y) override;
  // What the sign covers in world coordinates: its picture and the words that stand out of
  // it (measured once: signs do not move).
  QRectF Area() const;
  // Its picture and its words, from the corner it is drawn at, with a pixel or two for the
  // rounding of the words' place.
  QRect Contorno() const override { return Area().translated(-X, -Y).toAlignedRect().adjusted(-2, -2, 2, 2); }

 private:
  Tform9* laberinto_;
  mutable QRectF area_;
};

// The speech bubble: its picture and its four lines (LineasBocadillo).
class TBocadilloSprite : public platform::ImageSprite {
 public:
  using ImageSprite::ImageSprite;
  void DoDraw(QPainter& p, int x, int y) override;
};

// The figure's Z: over every wall and sign it passes, under the bubble and the head-up
// display; while it walks through a door, under the wall pieces of that door's row, so it
// goes in and comes out of the door.
constexpr int kZFigura = 8;
constexpr int kZFiguraEnPuerta = 4;

class Tform9 : public platform::FormBase {
  Q_OBJECT
 public:
  Tform9();
  ~Tform9() override;
  void FormCreate() override;

  // Components.
  platform::SuperficieSprites* DXDraw = nullptr;
  platform::Timer* DXTimer = nullptr;
  // Paces the exit wipe at one pass per screen frame.
  platform::Timer* TimerCortinilla = nullptr;
  platform::SpriteEngine* DXSpriteEngine = nullptr;
  const platform::ColeccionImagenes* ImageList = nullptr;
  const platform::ColeccionImagenes* ImageList2 = nullptr;
  QImage DXDIB1;  // the 1024 x 768 background picture, made when the exit wipe first needs it
  bool MovimientoFijo = false;
  // Door 5 has brought the intermediate-level window in with its flight in this run.
  bool VueloFPMHecho = false;

  // Handlers.
  void DXDrawInitialize();
  void DXDrawFinalize();
  void DXDrawClick();
  void DXDrawDblClick();
  void DXDrawKeyDown(int key);
  // One tick of the frame timer.
  void DXTimerTimer();
  // The ticks the frame timer slept through that were due by now, run as they would have
  // run, and the timer back on its pace (before the pupil's pointer, click or key counts).
  void despertar();
  // How many of the next ticks will draw nothing: 0 unless the maze is still (nothing
  // walks, no ring, nothing about to happen, nothing set that waits to be drawn); then
  // the ticks before the next torch picture or blink of the mini-map's mark.
  int ticksSinCambio() const;
  void DXTimerActivate();
  void FormMouseWheel(int delta);

  // The sections behind the doors and zones.
  void LabelCarrerasClick();
  void LabelCatClick();
  void LabelFpSClick();
  void LabelItiClick();
  void LabelFPMClick();
  void LabelFPipClick();
  void LabelProfeClick();
  void LabelCuesBClick();
  void LabelCuesEClick();
  void LabelDejarClick();

  void IrAlMenuPrincipal();
  // Starts the exit wipe: the maze stops and the background sweeps in from the bottom-left
  // corner, one pass a frame; alTerminar runs once it has covered the screen.
  void CortinillaSalida(std::function<void()> alTerminar = {});
  bool EnCortinilla() const { return TimerCortinilla->Enabled(); }

  // Picture lookups (names compared without regard to case); nullptr when missing.
  const platform::ImagenColeccion* Imagen(const QString& nombre) const;
  const platform::ImagenColeccion* Imagen2(const QString& nombre) const;

  // Sprites the figure's move and the frame handler place or read.
  TPlayerSprite* Jugador = nullptr;
  TBocadilloSprite* Bocadillo = nullptr;
  platform::ImageSprite* MarcoMapa = nullptr;
  platform::ImageSprite* Lupa = nullptr;
  platform::ImageSprite* Diana = nullptr;
  platform::ImageSprite* PuertaSalida = nullptr;
  platform::ImageSprite* Banda = nullptr;
  platform::ImageSprite* ParedArriba = nullptr;  // the top row's wall piece at design (325, -1462)
  platform::ImageSprite* ParedMedia = nullptr;   // the middle row's at design (-868, -939)
  platform::ImageSprite* PuertasArriba[7] = {};  // [1..6]
  platform::ImageSprite* PuertasMedia[4] = {};   // [1..3]

  // The pointer on the 1024 x 768 surface.
  int CursorX() const;
  int CursorY() const;
  // Whether the pointer's world place (RatonX, RatonY) is over the mini-map, the magnifier
  // or the exit door.
  void mirarMandos();
  int TextoCentradoX(const platform::ImageSprite* rotulo, const QString& texto, const QFontMetrics& fm) const;
  int TextoCentradoY(const platform::ImageSprite* rotulo, const QString& texto, const QFontMetrics& fm) const;

  // Draws on the surface what changed since the frame drawn before (everything when
  // `todo`): the sprites, then the texts over them; returns the part drawn, empty when
  // nothing changed. The frame timer shows that part.
  QRegion pintarFotograma(bool todo = false);

  // The picture a figure or door shows now (tests and the screen agree on it).
  static QString NombreImagen(const platform::ImageSprite* s);
  // Every sign of the maze.
  const QList<TRotuloSprite*>& Rotulos() const { return todosLosRotulos_; }
  // Places the bubble beside the figure standing at (x, y): right of its head where that
  // covers no sign, else the nearest place up or down the figure's right side that covers none.
  void ColocarBocadillo(double x, double y);
  // The figure, double-clicked on a door of the top row (`arriba`) or the middle row, walks
  // to the middle of the stretch from which that door takes it in: out of the doorway it was
  // walking through, if any, onto the floors' lines, through a passage of the middle wall
  // when the door is on the other corridor, and last along the door's corridor.
  void CaminarHaciaLaPuerta(const platform::ImageSprite* puerta, bool arriba);
  // The legs of that walk not yet walked, the one under way first; the door takes the
  // figure in only once it is on the last, along the door's corridor.
  std::vector<laberinto::Etapa> RutaPuerta;
  // Sets the figure on the next leg not yet walked: its target and its direction.
  void SeguirRutaPuerta();
  // A click anywhere but on the door being walked to gives that door up: the route is
  // dropped and the door closes; a figure already stepping into it walks back out first,
  // the door open until it is out.
  void DejarLaPuerta();
  // Sets the figure walking towards (DestinoX, DestinoY) as a click there sends it: straight
  // up or down within 20 degrees of the vertical, sideways beyond 70, diagonally between.
  void AndarAlDestino();
  // A click made while the figure walks through a doorway waits until it is out: the figure
  // walks straight out of the door, then to the click's target.
  bool DestinoTrasLaPuerta = false;

 protected:
  void FormShow() override;
  void FormActivate() override;
  bool FormCloseQuery() override;
  bool FormKeyDown(int key, Qt::KeyboardModifiers mods) override;

 private:
  void crearComponentes();
  void conectar();
  // The frame timer's handler: the ticks slept through, this one, and a sleep through the
  // ticks that will draw nothing.
  void pasoTemporizador();
  void mostrarLaberinto();
  void ocuparPantalla();
  void MosaicoFondo(QImage& destino, const QImage& imagen);
  platform::ImageSprite* PonerSprite(const QString& nombre, double x, double y, int z);
  platform::ImageSprite* PonerSprite2(const QString& nombre, double x, double y, int z);
  platform::ImageSprite* poner(const platform::ImagenColeccion* imagen, double x, double y, int z);
  void crearSprites();
  void dibujarTextos(QPainter& p);
  QString textosPintados_;
  void abrirPuertaCruzada();
  void entrarEnSeccion(void (*entrada)(Origen));
  void cerrarLaberinto();
  void PasoCortinilla();
  int AnchoCortinilla = 1, AltoCortinilla = 1;
  std::function<void()> FinCortinilla;

  // A sign with its words.
  TRotuloSprite* PonerRotulo(const QString& nombre, double x, double y, int z, int puntos,
                             std::initializer_list<TRotuloSprite::Texto> textos);
  QList<TRotuloSprite*> todosLosRotulos_;
  QPointF clicEnMundo_{-1e9, -1e9};  // the last click's world point
  QImage FondoLaberinto;
  // The caption texts the maze draws, copied at creation.
  QHash<int, QString> textos_;
  QString texto(int n) const { return textos_.value(n); }
};

extern Tform9* form9;
