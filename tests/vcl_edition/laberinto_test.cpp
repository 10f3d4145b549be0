// The maze start screen: walls, zones, bubble, the opening walk, clicks and the door
// cycle, the camera, leaving for the main menu and the quit question, and start-up without
// its picture collections. On the manual clock, with the shipped collections; one test runs the
// frame timer on the real clock.

#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/edicion.h"
#include "data/enlace_medio.h"
#include "data/enlace.h"
#include "data/programa.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "shell/arranque.h"
#include "shell/principal.h"
#include "support/laberinto.h"
#include "support/nombre_caso.h"
#include "support/ventanas.h"
#include "vcl_edition/animacion.h"
#include "vcl_edition/laberinto_plano.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

namespace {

class Laberinto : public PruebaDeVentanas {
 protected:
  explicit Laberinto(bool relojManual = true) : PruebaDeVentanas(relojManual) {}
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    PonerColeccionesLaberinto(datos);
    EdicionPrograma = Edicion::Laberinto;
  }
  // The maze alone over the small data folder.
  void crearLaberinto() {
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    platform::App::instancia().createForm(form9);
    ASSERT_NE(form9->Jugador, nullptr);
    velocidadFija();
  }
  // Every window, the maze first.
  void crearTodo() {
    crearVentanas();
    ASSERT_NE(form9, nullptr);
    velocidadFija();
  }
  static void velocidadFija() {
    PasoMovimiento = 0.18;
    CuentaMovimiento = 28;
    RitmoCortinilla = 25;
  }
  // The clicks of these tests are written in surface points, so the surface must not be
  // scaled: the suites run on a 1024 x 768 screen (tests/offscreen-1024x768.json, set by
  // CTest); run alone, the test program needs the same QT_QPA_PLATFORM.
  void mostrar() {
    platform::App::instancia().mostrar(form9);
    ASSERT_EQ(form9->DXDraw->size(), QSize(1024, 768)) << "the maze's screen is not 1024 x 768";
  }
  static void frames(int n) { avanzar(33 * n); }
  // Ends the opening walk and puts the figure at (x, y), the camera on it.
  static void colocar(double x, double y) {
    Introduccion = false;
    form9->Jugador->X = x;
    form9->Jugador->Y = y;
    AndaArriba = AndaAbajo = AndaDerecha = AndaIzquierda = false;
    form9->Jugador->Mover(0);
  }
  // Where a world point is on the screen now.
  static QPoint enPantalla(double x, double y) {
    const auto* e = form9->DXSpriteEngine;
    return QPoint(int(x + e->EngineX), int(y + e->EngineY));
  }
  static QString figura() { return Tform9::NombreImagen(form9->Jugador); }

  // The pupil's way about the maze, through its mouse: from the end of the opening walk,
  // floor clicks, each (dx, dy) from the screen's centre where the figure stands, the
  // figure walking after each until it stops.
  static void llegarConClics(const std::vector<QPoint>& clics) {
    for (int k = 0; k < 200 && Introduccion; ++k) frames(1);
    ASSERT_FALSE(Introduccion);
    for (const QPoint& c : clics) {
      const QPoint en(512 + c.x(), 384 + c.y());
      QTest::mouseMove(form9->DXDraw, en);
      QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, en);
      for (int k = 0; k < 300 && Andando(); ++k) frames(1);
      ASSERT_FALSE(Andando());
    }
  }
  // The part of a door on the screen that a pointer can be on: above the head-up display's
  // row at the bottom, where a click leads to the main menu or the quit question.
  static QRect aLaVista(const platform::ImageSprite* puerta) {
    return QRect(enPantalla(puerta->X, puerta->Y), QSize(puerta->Width, puerta->Height))
        .intersected(QRect(0, 0, 1024, 648));
  }
  // A double click on a door as the pupil makes it: the pointer onto the door, which lights
  // it; the first press, a click that sends the figure towards the pointer; two frames later
  // the second press.
  static void dobleClicEnPuerta(const platform::ImageSprite* puerta) {
    dobleClicEnPuerta(puerta, aLaVista(puerta).center());
  }
  // The same at a given point of the screen on that door.
  static void dobleClicEnPuerta(const platform::ImageSprite* puerta, QPoint sobre) {
    QTest::mouseMove(form9->DXDraw, sobre);
    frames(1);
    ASSERT_EQ(Tform9::NombreImagen(puerta), QStringLiteral("puerta22"));
    QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, sobre);
    frames(2);
    QTest::mouseDClick(form9->DXDraw, Qt::LeftButton, {}, sobre);
  }
  // The frame on the surface is the one a full repaint of the same state draws.
  static bool comoEntera() {
    form9->pintarFotograma();
    const QImage parcial = form9->DXDraw->Surface().copy();
    form9->pintarFotograma(true);
    return parcial == form9->DXDraw->Surface();
  }
};

// The door of the top row (`arriba`) or of the middle row numbered k, and the window behind it.
platform::ImageSprite* PuertaDelLaberinto(bool arriba, int k) {
  return arriba ? form9->PuertasArriba[k] : form9->PuertasMedia[k];
}
platform::FormBase* VentanaTrasLaPuerta(bool arriba, int k) {
  platform::FormBase* const trasArriba[7] = {nullptr, Form1, FormCat, Form8, Form2, Form3, FIniPro};
  platform::FormBase* const trasMedia[4] = {nullptr, FormCon, profe, Form2};
  return arriba ? trasArriba[k] : trasMedia[k];
}
std::string NombrePuerta(bool arriba, int k) {
  return std::string(arriba ? "top door " : "middle door ") + std::to_string(k);
}

// --- Walls ------------------------------------------------------------------------------

using laberinto::Direccion;

// A walk into a wall of the maze's plan, named by the wall that must stop it.
struct Muro {
  const char* nombre;   // the wall of laberinto::kMuros
  double x, y;
  Direccion rumbo;
  int paraEn;           // the position on the walking axis when the direction goes off
  const char* imagen;   // the picture then; nullptr when the wall leaves it as it is
};
void PrintTo(const Muro& m, std::ostream* os) { *os << m.nombre; }

const laberinto::Muro* MuroDelPlano(const char* nombre) {
  for (const laberinto::Muro& m : laberinto::kMuros)
    if (QLatin1String(m.nombre) == QLatin1String(nombre)) return &m;
  return nullptr;
}

class Muros : public Laberinto, public ::testing::WithParamInterface<Muro> {};

TEST_P(Muros, CadaMuroParaSuDireccionEnSuCoordenada) {
  crearLaberinto();
  const Muro& m = GetParam();
  const laberinto::Muro* plano = MuroDelPlano(m.nombre);
  ASSERT_NE(plano, nullptr) << "no such wall in the plan";
  EXPECT_EQ(plano->para, m.rumbo);
  colocar(m.x, m.y);
  PasoMovimiento = 1;  // one pixel a move: the stop is exact
  DestinoX = m.rumbo == Direccion::Izquierda ? -100000 : 100000;
  DestinoY = m.rumbo == Direccion::Arriba ? -100000 : 100000;
  bool* anda = m.rumbo == Direccion::Arriba ? &AndaArriba
               : m.rumbo == Direccion::Abajo ? &AndaAbajo
               : m.rumbo == Direccion::Derecha ? &AndaDerecha
                                               : &AndaIzquierda;
  *anda = true;
  for (int k = 0; k < 3000 && *anda; ++k) form9->Jugador->Mover(1);
  ASSERT_FALSE(*anda) << "never stopped";
  const bool horizontal = m.rumbo == Direccion::Derecha || m.rumbo == Direccion::Izquierda;
  EXPECT_EQ(horizontal ? PosJugadorX : PosJugadorY, m.paraEn);
  EXPECT_TRUE(plano->lugar.contiene(form9->Jugador->X, form9->Jugador->Y, PosJugadorX, PosJugadorY))
      << "stopped by another wall";
  if (m.imagen) {
    EXPECT_EQ(figura(), QLatin1String(m.imagen));
  }
  // The camera keeps the figure's corner at the same screen point.
  EXPECT_EQ(enPantalla(form9->Jugador->X, form9->Jugador->Y), QPoint(kFiguraPantallaX, kFiguraPantallaY));
}

const Muro kCasosMuros[] = {
    {"sala_izquierda", 20, -100, Direccion::Izquierda, -153, "manizq01"},
    {"sala_derecha", 20, -100, Direccion::Derecha, 227, "mander01"},
    {"paso_izquierda", 30, -200, Direccion::Izquierda, 0, "manizq01"},
    {"paso_derecha", 30, -200, Direccion::Derecha, 57, "mander01"},
    {"muro_bajo_derecha_desde_abajo", 100, -100, Direccion::Arriba, -124, "manup01"},
    {"muro_bajo_izquierda_desde_abajo", -100, -100, Direccion::Arriba, -124, "manup01"},
    {"muro_bajo_derecha_desde_arriba", 100, -450, Direccion::Abajo, -417, "mandown01"},
    {"muro_bajo_izquierda_desde_arriba", -100, -450, Direccion::Abajo, -417, "mandown01"},
    {"muro_medio_centro_desde_abajo", 30, -100, Direccion::Arriba, -473, "manup01"},
    {"muro_medio_izquierda_desde_abajo", -400, -400, Direccion::Arriba, -473, "manup01"},
    {"muro_medio_derecha_desde_abajo", 600, -400, Direccion::Arriba, -473, "manup01"},
    {"muro_medio_centro_desde_arriba", 30, -800, Direccion::Abajo, -766, "mandown01"},
    {"muro_medio_izquierda_desde_arriba", -400, -800, Direccion::Abajo, -766, "mandown01"},
    {"muro_medio_derecha_desde_arriba", 600, -800, Direccion::Abajo, -766, "mandown01"},
    {"muro_alto_desde_abajo", 30, -800, Direccion::Arriba, -822, "manup01"},
    {"muro_alto_desde_arriba", 30, -950, Direccion::Abajo, -950, "mandown01"},
    {"tras_las_puertas_altas", -100, -950, Direccion::Derecha, -13, "mander01"},
    {"borde_izquierdo", -500, -850, Direccion::Izquierda, -546, "manizq01"},
    {"pasillo_bajo_derecha", 300, -400, Direccion::Derecha, 580, "mander01"},
    {"pasillo_bajo_izquierda", -200, -400, Direccion::Izquierda, -313, "manizq01"},
    {"pasillo_medio_derecha", -300, -550, Direccion::Derecha, -254, "mander01"},
    {"pasillo_medio_izquierda", 520, -550, Direccion::Izquierda, 484, "manizq01"},
    {"pasillo_medio_derecha_fondo", 500, -550, Direccion::Derecha, 548, "mander01"},
    {"pasillo_alto_derecha", -500, -900, Direccion::Derecha, -454, "mander01"},
    {"suelo_de_la_sala", 30, 0, Direccion::Abajo, 53, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Laberinto, Muros, ::testing::ValuesIn(kCasosMuros), NombrePorValor());

// Every wall of the plan is walked into by a case above.
TEST(PlanoLaberinto, CadaMuroTieneSuCaso) {
  for (const laberinto::Muro& m : laberinto::kMuros) {
    bool hay = false;
    for (const Muro& c : kCasosMuros) hay = hay || QLatin1String(c.nombre) == QLatin1String(m.nombre);
    EXPECT_TRUE(hay) << m.nombre;
  }
}

// --- Zones and bubble ---------------------------------------------------------------------

TEST_F(Laberinto, ElBocadilloDiceLoQueTocaDondeEstaLaFigura) {
  crearLaberinto();
  struct Caso {
    double x, y;
    QString primera;
    bool visible;
  };
  const Caso casos[] = {{20, 0, txt[38], true},
                        {0, -450, txt[450], true},
                        {-300, -700, txt[454], true},
                        {500, -700, txt[454], true},
                        {1201, -900, QStringLiteral("    Estas perdido..."), true},
                        {20, -300, QString(), false}};
  for (const Caso& c : casos) {
    colocar(c.x, c.y);
    EXPECT_EQ(LineasBocadillo[1], c.primera) << c.x << ", " << c.y;
    EXPECT_EQ(form9->Bocadillo->Visible, c.visible) << c.x << ", " << c.y;
  }
}

// Wherever the bubble speaks it covers no sign nor a sign's words, right of the figure; where
// no sign is near, at its usual place right of the figure's head.
TEST_F(Laberinto, ElBocadilloNoTapaNingunRotulo) {
  crearLaberinto();
  colocar(20, -100);
  EXPECT_EQ(QPointF(form9->Bocadillo->X, form9->Bocadillo->Y), QPointF(80, -130));
  struct Suelo {
    const char* nombre;
    int x0, x1, y0, y1;
  };
  // The floor where the bubble speaks: the hall, the middle corridor and the passage down
  // to the hall, the side passages by the statues and the top corridor beside them.
  const Suelo suelos[] = {{"sala", -153, 227, -173, 53},
                          {"pasillo_medio", -70, 200, -473, -417},
                          {"paso_a_la_sala", -2, 59, -417, -390},
                          {"paso_izquierdo", -329, -254, -766, -600},
                          {"pasillo_alto_izquierda", -450, -250, -822, -766},
                          {"paso_derecho", 469, 548, -766, -600},
                          {"pasillo_alto_derecha", 400, 600, -822, -766}};
  for (const Suelo& s : suelos) {
    int dice = 0;
    QStringList tapados;
    for (int x = s.x0; x <= s.x1; x += 6)
      for (int y = s.y0; y <= s.y1; y += 6) {
        colocar(x, y);
        if (!form9->Bocadillo->Visible) continue;
        ++dice;
        const platform::ImageSprite* b = form9->Bocadillo;
        EXPECT_EQ(b->X, x + 60);
        const QRectF r(b->X, b->Y, b->Width, b->Height);
        for (const TRotuloSprite* rotulo : form9->Rotulos())
          if (r.intersects(rotulo->Area())) tapados << QStringLiteral("(%1, %2)").arg(x).arg(y);
      }
    EXPECT_GT(dice, 0) << s.nombre;
    EXPECT_TRUE(tapados.isEmpty()) << s.nombre << ": " << tapados.mid(0, 5).join(QLatin1Char(' ')).toStdString();
  }
}

// The figure is drawn over the walls and signs it passes, the bubble over the figure: every
// opaque pixel of the figure's picture outside the bubble reaches the screen.
TEST_F(Laberinto, LaFiguraSeVeEnteraSobreMurosYRotulos) {
  crearLaberinto();
  mostrar();
  struct Caso {
    const char* nombre;
    double x, y;
  };
  const Caso casos[] = {{"pasillo_alto_sobre_el_muro_medio", -100, -770},
                        {"sala_ante_el_muro_de_abajo", 20, 50},
                        {"paso_sobre_el_rotulo_de_la_sala", 10, -280}};
  for (const Caso& c : casos) {
    colocar(c.x, c.y);
    form9->DXDraw->setCursorPos(QPoint(1000, 700));
    frames(1);
    const platform::ImageSprite* j = form9->Jugador;
    ASSERT_NE(j->Image(), nullptr);
    const QImage figura = j->Image()->imagen.copy(0, 0, j->Width, j->Height).convertToFormat(QImage::Format_ARGB32);
    const QImage pantalla = form9->DXDraw->Surface().convertToFormat(QImage::Format_ARGB32);
    const platform::ImageSprite* b = form9->Bocadillo;
    const QRect bocadillo = b->Visible ? QRect(enPantalla(b->X, b->Y), QSize(b->Width, b->Height)) : QRect();
    int opacos = 0, tapados = 0;
    for (int y = 0; y < figura.height(); ++y)
      for (int x = 0; x < figura.width(); ++x) {
        const QRgb f = figura.pixel(x, y);
        const QPoint en(kFiguraPantallaX + x, kFiguraPantallaY + y);
        if (qAlpha(f) != 255 || bocadillo.contains(en)) continue;
        ++opacos;
        if (pantalla.pixel(en) != f) ++tapados;
      }
    EXPECT_GT(opacos, 1000) << c.nombre;
    EXPECT_EQ(tapados, 0) << c.nombre;
  }
}

TEST_F(Laberinto, LasZonasSeMarcanYSeOlvidanAlSalir) {
  crearLaberinto();
  colocar(300, 0);
  EXPECT_TRUE(EnZonaMenu);
  ZonaMenuAtendida = true;
  colocar(300, -150);
  EXPECT_FALSE(EnZonaMenu);
  EXPECT_FALSE(ZonaMenuAtendida);
  colocar(-130, 0);
  EXPECT_TRUE(EnZonaSalida);
  colocar(740, -900);
  EXPECT_TRUE(EnZonaCertificados);
  colocar(739, -900);
  EXPECT_FALSE(EnZonaCertificados);
}

// --- The opening walk, the frame, the camera -----------------------------------------------

TEST_F(Laberinto, ElPaseoInicialSubeCuatroPixelesPorFrameHastaPasarElMuro) {
  crearLaberinto();
  EXPECT_EQ(form9->DXSpriteEngine->count(), 98);
  mostrar();
  EXPECT_TRUE(form9->DXTimer->Enabled());
  EXPECT_EQ(form9->DXTimer->Interval(), 33);
  frames(1);
  EXPECT_DOUBLE_EQ(form9->Jugador->Y, 6);
  EXPECT_DOUBLE_EQ(form9->Jugador->X, 20);
  EXPECT_TRUE(Introduccion);
  frames(60);
  EXPECT_FALSE(Introduccion);
  EXPECT_LT(form9->Jugador->Y, -167);
  EXPECT_GT(form9->Jugador->Y, -180);
  EXPECT_DOUBLE_EQ(form9->Jugador->X, 20);
  EXPECT_EQ(figura(), QStringLiteral("manup01"));
  EXPECT_FALSE(AndaArriba);  // the walk ends where it stands
  EXPECT_TRUE(TituloVisible);
  EXPECT_GT(form9->DXDraw->flips(), 40);
  EXPECT_EQ(enPantalla(form9->Jugador->X, form9->Jugador->Y), QPoint(kFiguraPantallaX, kFiguraPantallaY));
}

// A frame draws only what changed; the surface stays the frame a full draw would give:
// still (torches and the blinking mark), with a door and the magnifier lit and unlit, with
// the ring and a walk. Only frames in which something changed are shown anew.
TEST_F(Laberinto, LoQueCambiaSeRedibujaYLaSuperficieQuedaComoEntera) {
  crearLaberinto();
  mostrar();
  colocar(20, -100);
  frames(1);
  // A tick lights what the pointer is over after it drew: the next frame's part draws
  // that, and the surface must then be what a full draw gives.
  auto comoEntera = [](const char* paso) {
    form9->pintarFotograma();
    const QImage parcial = form9->DXDraw->Surface().copy();
    form9->pintarFotograma(true);
    EXPECT_TRUE(parcial == form9->DXDraw->Surface()) << paso;
  };
  const int antes = form9->DXDraw->flips();
  frames(33);
  const int quieto = form9->DXDraw->flips() - antes;
  EXPECT_GT(quieto, 0);  // the torches and the mark
  EXPECT_LT(quieto, 33);
  comoEntera("quieto");
  const QPoint puerta = enPantalla(form9->PuertasMedia[2]->X + 40, form9->PuertasMedia[2]->Y + 60);
  form9->DXDraw->setCursorPos(puerta);
  frames(2);
  EXPECT_EQ(Tform9::NombreImagen(form9->PuertasMedia[2]), QStringLiteral("puerta22"));
  comoEntera("puerta_encendida");
  form9->DXDraw->setCursorPos(QPoint(700, 450));
  frames(2);
  EXPECT_EQ(Tform9::NombreImagen(form9->PuertasMedia[2]), QStringLiteral("puertaB"));
  comoEntera("puerta_apagada");
  form9->DXDraw->setCursorPos(enPantalla(form9->Lupa->X + 10, form9->Lupa->Y + 10));
  frames(2);
  EXPECT_EQ(Tform9::NombreImagen(form9->Lupa), QStringLiteral("lupa2"));
  comoEntera("lupa");
  form9->DXDraw->setCursorPos(QPoint(700, 450));
  frames(1);
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(512 + 150, 384 + 10));
  frames(5);
  comoEntera("anillo_y_paseo");
  frames(40);
  EXPECT_FALSE(AnilloVivo);
  EXPECT_TRUE(form9->isVisible());
  comoEntera("llegada");
}

// Still, the frame timer fires only for the ticks that draw; a pointer move in the middle
// of its sleep brings back the tick on the usual pace, which lights the door under it.
TEST_F(Laberinto, QuietoSoloDespiertaParaLoQueDibujaYElPunteroLoDespierta) {
  crearLaberinto();
  mostrar();
  colocar(20, -400);
  QTest::mouseMove(form9->DXDraw, QPoint(700, 450));
  frames(3);
  int ticks = 0, sinDibujo = 0, flips = form9->DXDraw->flips();
  const auto conexion = QObject::connect(form9->DXTimer, &platform::Timer::timeout, form9, [&] {
    ++ticks;
    if (form9->DXDraw->flips() == flips) ++sinDibujo;
    flips = form9->DXDraw->flips();
  });
  frames(66);
  EXPECT_EQ(sinDibujo, 0);
  EXPECT_GT(ticks, 0);    // the torches and the mark go on
  EXPECT_LE(ticks, 22);   // about one tick in five draws
  ASSERT_TRUE(form9->DXTimer->dormido());
  while (platform::TimerClock::instancia().ahora() % 33 != 10) avanzar(1);
  const int antes = ticks;
  const QPoint puerta = enPantalla(form9->PuertasMedia[2]->X + 40, form9->PuertasMedia[2]->Y + 60);
  QTest::mouseMove(form9->DXDraw, puerta);
  ASSERT_EQ(form9->DXDraw->cursorPos(), puerta);
  EXPECT_FALSE(form9->DXTimer->dormido());
  avanzar(22);
  EXPECT_EQ(ticks, antes);
  avanzar(1);  // the next multiple of 33 ms
  EXPECT_EQ(ticks, antes + 1);
  EXPECT_EQ(Tform9::NombreImagen(form9->PuertasMedia[2]), QStringLiteral("puerta22"));
  frames(1);
  EXPECT_EQ(ticks, antes + 2);  // and the one that draws it
  QObject::disconnect(conexion);
}

// A timer that sleeps shows the frames that a tick every 33 ms shows, at the same moments:
// still, with the pointer moved and clicked between ticks, walking, and still again.
TEST_F(Laberinto, DormirNoCambiaNingunFotograma) {
  crearLaberinto();
  mostrar();
  auto recorrido = [](bool cadaTick) {
    form9->DXTimer->setEnabled(false);
    colocar(20, -400);
    TituloVisible = false;
    form9->Jugador->setImage(form9->Imagen(QStringLiteral("mandown01")));
    QTest::mouseMove(form9->DXDraw, QPoint(700, 450));
    form9->DXTimerTimer();
    form9->DXTimerTimer();
    for (platform::Sprite* s : form9->DXSpriteEngine->sprites())
      if (auto* i = dynamic_cast<platform::ImageSprite*>(s)) i->AnimPos = 0;
    ContadorDiana = 0;
    ParpadeoDiana = false;
    ContadorPaso = 10;
    form9->Diana->setImage(form9->Imagen(QStringLiteral("diana2")));
    form9->pintarFotograma(true);
    form9->DXTimer->setEnabled(!cadaTick);
    const QPoint puerta = enPantalla(form9->PuertasMedia[2]->X + 40, form9->PuertasMedia[2]->Y + 60);
    std::vector<size_t> fotogramas;
    for (int k = 1; k <= 150; ++k) {
      if (k == 20) {
        avanzar(12);
        QTest::mouseMove(form9->DXDraw, puerta);
        avanzar(21);
      } else if (k == 45) {
        avanzar(5);
        QTest::mouseMove(form9->DXDraw, QPoint(700, 450));
        avanzar(28);
      } else if (k == 70) {
        avanzar(20);
        QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(512 + 150, 384 + 10));
        avanzar(13);
      } else {
        avanzar(33);
      }
      if (cadaTick) form9->DXTimerTimer();
      const QImage& sup = form9->DXDraw->Surface();
      fotogramas.push_back(qHashBits(sup.constBits(), size_t(sup.sizeInBytes()), size_t(form9->Jugador->X * 100)));
    }
    return fotogramas;
  };
  const std::vector<size_t> cadaTick = recorrido(true);
  const std::vector<size_t> dormido = recorrido(false);
  ASSERT_FALSE(AndaDerecha);  // it walked and stopped
  int distinto = -1;
  for (size_t k = 0; k < cadaTick.size() && distinto < 0; ++k)
    if (cadaTick[k] != dormido[k]) distinto = int(k) + 1;
  EXPECT_EQ(distinto, -1) << "the first frame that differs";
}

// On the real clock (a QTimer, real time, the event loop): a still maze sleeps between the
// frames that draw; a pointer move in the middle of a sleep brings the next tick within the
// frame, and after a click the walk's frames come every 33 ms. Real time on a shared machine
// only ever comes late: the wake is the best of three tries, and the walk's pace is counted
// beside a plain 33 ms timer in the same event loop, which a busy machine delays alike.
class LaberintoEnTiempoReal : public Laberinto {
 protected:
  LaberintoEnTiempoReal() : Laberinto(false) {}
};

TEST_F(LaberintoEnTiempoReal, QuietoDuermeYElRatonLoDespiertaAlMomento) {
  crearLaberinto();
  mostrar();
  ASSERT_FALSE(platform::TimerClock::instancia().manual());
  colocar(20, -450);
  QTest::mouseMove(form9->DXDraw, QPoint(700, 450));
  QElapsedTimer reloj;
  reloj.start();
  std::vector<qint64> ticks;
  // Armed, the first tick that sends the timer to sleep for five ticks or more has the
  // pupil act 50 ms later, in the middle of that sleep.
  std::function<void()> accion;
  qint64 actuo = -1;
  size_t ticksAlActuar = 0;
  const auto conexion = QObject::connect(form9->DXTimer, &platform::Timer::timeout, form9, [&] {
    ticks.push_back(reloj.elapsed());
    if (!accion || !form9->DXTimer->dormido() || form9->ticksSinCambio() < 5) return;
    QTimer::singleShot(50, Qt::PreciseTimer, form9, [&, a = std::exchange(accion, nullptr)] {
      actuo = reloj.elapsed();
      ticksAlActuar = ticks.size();
      a();
    });
  });
  auto actuarDormido = [&](std::function<void()> a) {
    actuo = -1;
    accion = std::move(a);
    return QTest::qWaitFor([&] { return actuo >= 0 && ticks.size() > ticksAlActuar; }, 3000);
  };

  // Still: the torches and the mark go on, in a few ticks a second.
  QTest::qWait(150);
  const size_t quieto0 = ticks.size();
  const qint64 desde = reloj.elapsed();
  QTest::qWait(450);
  EXPECT_LT(double(ticks.size() - quieto0) * 33 / double(reloj.elapsed() - desde), 0.6)
      << "ticks per 33 ms of a still maze";

  // The pointer onto a door and away, in the middle of a sleep.
  const QPoint puerta = enPantalla(form9->PuertasMedia[2]->X + 40, form9->PuertasMedia[2]->Y + 60);
  qint64 despierta = 1000000;
  for (int intento = 0; intento < 3; ++intento) {
    const QPoint a = intento % 2 ? QPoint(700, 450) : puerta;
    ASSERT_TRUE(actuarDormido([&] { QTest::mouseMove(form9->DXDraw, a); })) << "never slept five ticks";
    despierta = std::min(despierta, ticks[ticksAlActuar] - actuo);
  }
  EXPECT_LT(despierta, 70) << "ms from a pointer move to the next tick";

  // A click: the figure walks, a tick every 33 ms.
  const double x0 = form9->Jugador->X;
  ASSERT_TRUE(
      actuarDormido([&] { QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(512 + 150, 384 + 10)); }));
  const size_t anda0 = ticks.size();
  int marcaPaso = 0;
  QTimer paso;
  paso.setTimerType(Qt::PreciseTimer);
  QObject::connect(&paso, &QTimer::timeout, [&] { ++marcaPaso; });
  paso.start(33);
  QTest::qWait(400);
  paso.stop();
  QObject::disconnect(conexion);
  const int andando = int(ticks.size() - anda0);
  EXPECT_LE(andando, marcaPaso * 3 / 2 + 2) << "walking ticks beside " << marcaPaso << " of a 33 ms timer";
  EXPECT_GE(andando, marcaPaso * 7 / 10) << "walking ticks beside " << marcaPaso << " of a 33 ms timer";
  EXPECT_GT(form9->Jugador->X, x0 + 20) << "the figure did not walk";
}

// --- Clicks -----------------------------------------------------------------------------

struct Clic {
  const char* nombre;
  int dx, dy;  // from the screen's centre
  int angulo;
  bool arriba, abajo, derecha, izquierda;
};
void PrintTo(const Clic& c, std::ostream* os) { *os << c.nombre; }

class Clics : public Laberinto, public ::testing::WithParamInterface<Clic> {};

TEST_P(Clics, ElClicFijaElDestinoYLaDireccion) {
  crearLaberinto();
  mostrar();
  colocar(20, -100);
  const Clic& c = GetParam();
  const int x0 = PosJugadorX, y0 = PosJugadorY;
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(512 + c.dx, 384 + c.dy));
  EXPECT_EQ(DestinoX, x0 + c.dx);
  EXPECT_EQ(DestinoY, y0 + c.dy);
  EXPECT_EQ(AnguloClic, c.angulo);
  EXPECT_EQ(AndaArriba, c.arriba);
  EXPECT_EQ(AndaAbajo, c.abajo);
  EXPECT_EQ(AndaDerecha, c.derecha);
  EXPECT_EQ(AndaIzquierda, c.izquierda);
  EXPECT_FALSE(TituloVisible);
  EXPECT_TRUE(AnilloVivo);
  EXPECT_EQ(form9->Jugador->Z(), kZFigura);  // a walk keeps the figure over walls and signs
}

INSTANTIATE_TEST_SUITE_P(Laberinto, Clics,
                         ::testing::Values(Clic{"fila_del_centro", 100, 0, 0, false, false, true, false},
                                           Clic{"derecha_y_algo_abajo", 100, 20, 78, false, false, true, false},
                                           Clic{"abajo_derecha", 50, 50, 45, false, true, true, false},
                                           Clic{"arriba", 5, -100, 3, true, false, false, false},
                                           Clic{"arriba_izquierda", -80, -60, 53, true, false, false, true}),
                         NombrePorValor());

TEST_F(Laberinto, ElAnilloViveTreintaYDosDibujosYLaFiguraLlegaAlDestino) {
  crearLaberinto();
  mostrar();
  colocar(20, -100);
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(512 + 150, 384 + 10));
  EXPECT_EQ(form9->DXSpriteEngine->count(), 99);
  frames(30);
  EXPECT_TRUE(AnilloVivo);
  frames(1);
  EXPECT_FALSE(AnilloVivo);
  frames(1);
  EXPECT_EQ(form9->DXSpriteEngine->count(), 98);
  EXPECT_FALSE(AndaDerecha);
  EXPECT_GE(PosJugadorX, DestinoX - 10);
  EXPECT_LT(PosJugadorX, DestinoX);
  EXPECT_EQ(figura(), QStringLiteral("mander01"));
}

// The rings still alive, and whether one of them is off the screen.
int AnillosVivos(bool* algunoFuera = nullptr) {
  int vivos = 0;
  const auto* e = form9->DXSpriteEngine;
  for (const platform::Sprite* s : e->sprites()) {
    if (!dynamic_cast<const TSeleccionSprite*>(s) || s->muerto()) continue;
    ++vivos;
    const QRect enPantalla = s->Contorno().translated(int(s->X + e->EngineX), int(s->Y + e->EngineY));
    if (algunoFuera && !enPantalla.intersects(QRect(0, 0, 1024, 768))) *algunoFuera = true;
  }
  return vivos;
}

// Two quick clicks far apart, 0.1 s between them: the figure turns back and the camera
// carries the first click's ring off the screen before it has played. Every ring ends when
// its time is up, on the screen or not: once the figure stands the maze rests, its timer
// asleep, its surface what a full repaint draws.
struct DosClics {
  const char* nombre;
  std::vector<QPoint> hasta;  // the floor clicks that take the figure there, from the start
  QPoint primero, segundo;    // on the screen
};
void PrintTo(const DosClics& c, std::ostream* os) { *os << c.nombre; }

class DosClicsLejos : public Laberinto, public ::testing::WithParamInterface<DosClics> {};

TEST_P(DosClicsLejos, CadaAnilloTerminaSeVeaONo) {
  const DosClics& c = GetParam();
  crearLaberinto();
  mostrar();
  ASSERT_NO_FATAL_FAILURE(llegarConClics(c.hasta));
  for (const QPoint& en : {c.primero, c.segundo}) {
    QTest::mouseMove(form9->DXDraw, en);
    QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, en);
    frames(3);
  }
  bool fuera = false;
  for (int f = 0; f < 300 && Andando(); ++f) {
    AnillosVivos(&fuera);
    frames(1);
  }
  ASSERT_FALSE(Andando());
  EXPECT_TRUE(fuera) << "no ring went off the screen";
  for (int f = 0; f < 90 && !form9->DXTimer->dormido(); ++f) frames(1);
  EXPECT_TRUE(form9->DXTimer->dormido()) << "the maze never rests";
  EXPECT_EQ(AnillosVivos(), 0);
  EXPECT_FALSE(AnilloVivo);
  EXPECT_TRUE(comoEntera());
}

INSTANTIATE_TEST_SUITE_P(Laberinto, DosClicsLejos,
                         ::testing::Values(
                             // Along the top corridor (up the left passage to it): its left
                             // edge, then its right side.
                             DosClics{"izquierda_y_derecha", {{0, -250}, {-309, 0}, {0, -400}}, {0, 384}, {1000, 384}},
                             // In the hall's passage: the screen's top, then its bottom.
                             DosClics{"arriba_y_abajo", {{0, -150}}, {512, 0}, {512, 640}}),
                         NombrePorValor());

// --- Doors --------------------------------------------------------------------------------

struct Puerta {
  const char* nombre;
  bool arriba;
  int k;
  platform::FormBase* (*ventana)();
};
void PrintTo(const Puerta& p, std::ostream* os) { *os << p.nombre; }

class Puertas : public Laberinto, public ::testing::WithParamInterface<Puerta> {};

TEST_P(Puertas, ElDobleClicLlevaLaFiguraDentroAbreSuVentanaYAlVolverSale) {
  crearTodo();
  mostrar();
  const Puerta& p = GetParam();
  platform::ImageSprite* puerta = p.arriba ? form9->PuertasArriba[p.k] : form9->PuertasMedia[p.k];
  colocar(puerta->X + 30, p.arriba ? -830 : -480);
  frames(1);
  const QPoint sobre = enPantalla(puerta->X + 40, puerta->Y + 60);
  form9->DXDraw->setCursorPos(sobre);
  frames(1);
  EXPECT_EQ(Tform9::NombreImagen(puerta), QStringLiteral("puerta22"));
  EXPECT_EQ(form9->DXDraw->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseDClick(form9->DXDraw, Qt::LeftButton, {}, sobre);
  EXPECT_TRUE(p.arriba ? EntrandoArriba : EntrandoMedia);
  platform::FormBase* ventana = p.ventana();
  ASSERT_NE(ventana, nullptr);
  for (int k = 0; k < 200 && !ventana->isVisible(); ++k) frames(1);
  ASSERT_TRUE(ventana->isVisible());
  EXPECT_FALSE(form9->isVisible());
  EXPECT_FALSE(form9->DXTimer->Enabled());
  EXPECT_TRUE(p.arriba ? SaliendoArriba : SaliendoMedia);
  EXPECT_LT(form9->Jugador->Y, puerta->Y - 150);

  // Back from the section, the pointer moved away meanwhile (its last event on the door):
  // the maze again, the door no longer lit nor the cursor a hand, and the figure walks out.
  form9->DXDraw->setCursorPos(enPantalla(puerta->X + 40, puerta->Y + 60));
  QCursor::setPos(form9->DXDraw->mapToGlobal(QPoint(form9->DXDraw->width() - 20, form9->DXDraw->height() - 20)));
  Programa().volverAInicio(ventana);
  EXPECT_FALSE(ventana->isVisible());
  ASSERT_TRUE(form9->isVisible());
  EXPECT_TRUE(form9->DXTimer->Enabled());
  frames(1);
  EXPECT_NE(Tform9::NombreImagen(puerta), QStringLiteral("puerta22"));
  EXPECT_EQ(form9->DXDraw->cursor().shape(), Qt::ArrowCursor);
  for (int k = 0; k < 200 && (SaliendoArriba || SaliendoMedia); ++k) frames(1);
  EXPECT_FALSE(SaliendoArriba || SaliendoMedia);
  EXPECT_GE(PosJugadorY, puerta->Y + 100);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(PuertaArribaElegida[k]);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(PuertaMediaElegida[k]);
}

INSTANTIATE_TEST_SUITE_P(
    Laberinto, Puertas,
    ::testing::Values(Puerta{"arriba1_grados", true, 1, []() -> platform::FormBase* { return Form1; }},
                      Puerta{"arriba2_catalogo", true, 2, []() -> platform::FormBase* { return FormCat; }},
                      Puerta{"arriba3_superior", true, 3, []() -> platform::FormBase* { return Form8; }},
                      Puerta{"arriba4_itinerarios", true, 4, []() -> platform::FormBase* { return Form2; }},
                      Puerta{"arriba5_medio", true, 5, []() -> platform::FormBase* { return Form3; }},
                      Puerta{"arriba6_inicial_y_basica", true, 6, []() -> platform::FormBase* { return FIniPro; }},
                      Puerta{"media1_consejo", false, 1, []() -> platform::FormBase* { return FormCon; }},
                      Puerta{"media2_profesiones", false, 2, []() -> platform::FormBase* { return profe; }},
                      Puerta{"media3_cuestionario_itinerarios", false, 3,
                             []() -> platform::FormBase* { return Form2; }}),
    NombrePorValor());

// A double click anywhere on a door sends the figure in, from wherever along its corridor it
// stands, and the pointer may leave the door meanwhile.
struct DobleClic {
  const char* nombre;
  bool arriba;
  int k;
  int dx;  // the click, from the door's left edge
};
void PrintTo(const DobleClic& c, std::ostream* os) { *os << c.nombre; }

class DoblesClics : public Laberinto, public ::testing::WithParamInterface<DobleClic> {};

TEST_P(DoblesClics, LaPuertaAbiertaDejaEntrarALaFigura) {
  crearLaberinto();
  mostrar();
  const DobleClic& c = GetParam();
  platform::ImageSprite* puerta = c.arriba ? form9->PuertasArriba[c.k] : form9->PuertasMedia[c.k];
  // In the door's corridor, left of the door unless the corridor ends there.
  const double x0 = puerta->X - 60 > -540 ? puerta->X - 60 : puerta->X + puerta->Width + 60;
  colocar(x0, c.arriba ? -790 : -450);
  const QPoint sobre = enPantalla(puerta->X + c.dx, puerta->Y + 60);
  form9->DXDraw->setCursorPos(sobre);
  frames(1);
  ASSERT_EQ(Tform9::NombreImagen(puerta), QStringLiteral("puerta22"));
  // A double click's first press is a click: it sends the figure towards the pointer, and
  // the camera follows it for a frame or two before the second press.
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, sobre);
  frames(2);
  QTest::mouseDClick(form9->DXDraw, Qt::LeftButton, {}, sobre);
  ASSERT_TRUE(c.arriba ? PuertaArribaElegida[c.k] : PuertaMediaElegida[c.k]);
  form9->DXDraw->setCursorPos(QPoint(1000, 700));  // the pointer goes elsewhere
  // The walk, move by move (the frames would open the section behind the door).
  int pasos = 0;
  for (; pasos < 400 && !PuertaCruzada; ++pasos) form9->Jugador->Mover(CuentaMovimiento);
  ASSERT_TRUE(PuertaCruzada) << "stands at " << PosJugadorX << ", " << PosJugadorY;
  EXPECT_GT(PosJugadorX, puerta->X);
  EXPECT_LT(PosJugadorX, puerta->X + puerta->Width - 50);
  EXPECT_EQ(form9->Jugador->Z(), kZFiguraEnPuerta);  // under the wall above the door
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(PuertaArribaElegida[k], c.arriba && k == c.k) << k;
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(PuertaMediaElegida[k], !c.arriba && k == c.k) << k;
}

std::vector<DobleClic> CasosDoblesClics() {
  std::vector<DobleClic> casos;
  static std::vector<std::string> nombres;
  nombres.reserve(27);
  for (bool arriba : {true, false})
    for (int k = 1; k <= (arriba ? 6 : 3); ++k)
      for (auto [lugar, dx] : {std::pair{"borde_izquierdo", 3}, std::pair{"centro", 73}, std::pair{"borde_derecho", 142}}) {
        nombres.push_back(std::string(arriba ? "arriba" : "media") + std::to_string(k) + "_" + lugar);
        casos.push_back({nombres.back().c_str(), arriba, k, dx});
      }
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Laberinto, DoblesClics, ::testing::ValuesIn(CasosDoblesClics()), NombrePorValor());

// A walk up into the foot of the right passage through the middle wall leaves the figure on
// the middle corridor's floor: the door beside it takes it in, through the pupil's clicks.
TEST_F(Laberinto, DesdeElPieDelPasoDerechoLaFiguraEntraEnLaPuertaDeAlLado) {
  crearTodo();
  mostrar();
  colocar(509, -450);
  QTest::mouseMove(form9->DXDraw, QPoint(1000, 700));
  // A floor click a little above the figure.
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(512, 344));
  for (int k = 0; k < 100 && AndaArriba; ++k) frames(1);
  ASSERT_FALSE(AndaArriba);
  ASSERT_GE(PosJugadorY, -548) << "not at the passage's foot";
  ASSERT_LE(PosJugadorY, -499) << "not at the passage's foot";
  platform::ImageSprite* puerta = form9->PuertasMedia[3];
  for (int dobles = 0; dobles < 2 && !Form2->isVisible(); ++dobles) {
    ASSERT_NO_FATAL_FAILURE(dobleClicEnPuerta(puerta, enPantalla(puerta->X + 73, puerta->Y + 60)));
    for (int k = 0; k < 200 && !Form2->isVisible(); ++k) frames(1);
  }
  EXPECT_TRUE(Form2->isVisible()) << "stands at " << PosJugadorX << ", " << PosJugadorY;
  EXPECT_TRUE(PuertaMediaElegida[3]);
}

// From the floor spots where a click leaves the figure, every door on the screen is reached
// through double clicks on it, as many as the pupil needs (each one's click walks the figure
// on), and a walk that stops short of its door ends there: the door is no longer being
// entered and the frame timer sleeps again.
struct Sitio {
  const char* nombre;
  double x, y;
};
void PrintTo(const Sitio& s, std::ostream* os) { *os << s.nombre; }

class Sitios : public Laberinto, public ::testing::WithParamInterface<Sitio> {
 protected:
  // The frames until the timer sleeps, as many as a still maze needs at most.
  static bool reposa() {
    for (int k = 0; k < 80 && !form9->DXTimer->dormido(); ++k) frames(1);
    return form9->DXTimer->dormido();
  }
};

TEST_P(Sitios, CadaPuertaALaVistaSeAlcanzaConDoblesClics) {
  crearLaberinto();
  mostrar();
  const Sitio& s = GetParam();
  const QRect pantalla(0, 0, 1024, 768);
  int vistas = 0;
  for (bool arriba : {false, true})
    for (int k = 1; k <= (arriba ? 6 : 3); ++k) {
      platform::ImageSprite* puerta = PuertaDelLaberinto(arriba, k);
      const std::string cual = NombrePuerta(arriba, k);
      colocar(s.x, s.y);
      QTest::mouseMove(form9->DXDraw, QPoint(1000, 700));
      ASSERT_TRUE(reposa()) << cual;
      auto aLaVista = [&] {
        return QRect(enPantalla(puerta->X, puerta->Y), QSize(puerta->Width, puerta->Height)).intersected(pantalla);
      };
      if (aLaVista().width() < 40 || aLaVista().height() < 40) continue;
      ++vistas;
      int dobles = 0;
      for (; dobles < 4 && !PuertaCruzada; ++dobles) {
        const QPoint sobre = aLaVista().center();
        ASSERT_NO_FATAL_FAILURE(dobleClicEnPuerta(puerta, sobre)) << cual;
        // The walk, move by move (the frames would open the section behind the door).
        for (int m = 0; m < 400 && !PuertaCruzada && (Andando() || EntrandoArriba || EntrandoMedia); ++m)
          form9->Jugador->Mover(CuentaMovimiento);
        if (PuertaCruzada) break;
        EXPECT_FALSE(EntrandoArriba || EntrandoMedia) << cual << ": the walk stopped at " << PosJugadorX << ", "
                                                      << PosJugadorY << " and never ended";
        EXPECT_TRUE(reposa()) << cual;
        if (::testing::Test::HasFailure()) break;
      }
      ASSERT_TRUE(PuertaCruzada) << cual << ": stands at " << PosJugadorX << ", " << PosJugadorY;
      EXPECT_TRUE(arriba ? PuertaArribaElegida[k] : PuertaMediaElegida[k]) << cual;
      // As if the section had been left at once, the figure back where it was.
      PuertaCruzada = EntrandoArriba = EntrandoMedia = false;
      for (bool& e : PuertaArribaElegida) e = false;
      for (bool& e : PuertaMediaElegida) e = false;
    }
  EXPECT_GT(vistas, 0);
}

// The middle corridor (the feet of the passages to the top corridor, the passage to the
// hall's head) and the top corridor (the passages' heads, and its top edge, which a walk up
// overshoots by a step).
INSTANTIATE_TEST_SUITE_P(Laberinto, Sitios,
                         ::testing::Values(Sitio{"pie_del_paso_derecho", 509, -520},
                                           Sitio{"pie_del_paso_izquierdo", -290, -520},
                                           Sitio{"pasillo_medio", 150, -450},
                                           Sitio{"cabeza_del_paso_a_la_sala", 20, -420},
                                           Sitio{"cabeza_del_paso_derecho", 509, -780},
                                           Sitio{"cabeza_del_paso_izquierdo", -290, -780},
                                           Sitio{"pasillo_alto_bajo_el_muro", -450, -826},
                                           Sitio{"pasillo_alto", 150, -790}),
                         NombrePorValor());

// From every floor spot the pupil's clicks leave the figure on (up the passage from the hall,
// in the hall away from that passage, along the middle corridor, at the foot, low, high and at
// the head of each passage through the middle wall, on top of the middle wall beside one, on
// the top corridor), the first double click on any door on the screen
// takes the figure through it: the section behind it opens. Back in the maze the figure
// walks out of the door and the maze rests, its timer asleep and its surface what a full
// repaint draws. Each door starts again from the maze's start, the spot reached by the same
// clicks.
struct SitioPorClics {
  const char* nombre;
  std::vector<QPoint> clics;   // from the end of the opening walk
  int xDesde, xHasta, yDesde, yHasta;  // where the clicks leave the figure's corner
};
void PrintTo(const SitioPorClics& s, std::ostream* os) { *os << s.nombre; }

class SitiosPorClics : public Laberinto, public ::testing::WithParamInterface<SitioPorClics> {
 protected:
  void irAlSitio() {
    const SitioPorClics& s = GetParam();
    crearTodo();
    mostrar();
    ASSERT_NO_FATAL_FAILURE(llegarConClics(s.clics));
    ASSERT_TRUE(PosJugadorX >= s.xDesde && PosJugadorX <= s.xHasta && PosJugadorY >= s.yDesde &&
                PosJugadorY <= s.yHasta)
        << "the clicks left the figure at " << PosJugadorX << ", " << PosJugadorY;
  }
};

TEST_P(SitiosPorClics, ElPrimerDobleClicLlevaLaFiguraPorCadaPuertaALaVista) {
  int vistas = 0;
  bool enElSitio = false;
  for (bool arriba : {false, true})
    for (int k = 1; k <= (arriba ? 6 : 3); ++k) {
      const std::string cual = NombrePuerta(arriba, k);
      if (!enElSitio) {
        if (form9) {
          DestruirVentanas();
          LiberarRecursos();
        }
        irAlSitio();
        if (::testing::Test::HasFatalFailure()) return;
        enElSitio = true;
      }
      const platform::ImageSprite* puerta = PuertaDelLaberinto(arriba, k);
      if (aLaVista(puerta).width() < 20 || aLaVista(puerta).height() < 20) continue;
      ++vistas;
      enElSitio = false;
      dobleClicEnPuerta(puerta);
      if (::testing::Test::HasFatalFailure()) return;
      platform::FormBase* ventana = VentanaTrasLaPuerta(arriba, k);
      // Where the door took the figure in: the place of the move that first walked it
      // through the door.
      std::optional<QPoint> entrada;
      for (int f = 0; f < 600 && !ventana->isVisible() && !form9->DXTimer->dormido(); ++f) {
        frames(1);
        if (!entrada && form9->Jugador->Z() == kZFiguraEnPuerta) entrada = QPoint(PosJugadorX, PosJugadorY);
      }
      if (!ventana->isVisible()) {
        ADD_FAILURE() << cual << ": not taken in; the walk ended at " << PosJugadorX << ", " << PosJugadorY;
        continue;
      }
      EXPECT_FALSE(form9->isVisible()) << cual;
      // From the floor of the door's own corridor (the top corridor from the top wall's foot
      // to the middle wall, the middle corridor from the middle wall's foot to the lower wall;
      // a walk up stopped at a wall's foot overshoots it by a step), under the door.
      ASSERT_TRUE(entrada.has_value()) << cual;
      const int sueloDesde = arriba ? -830 : -481, sueloHasta = arriba ? -766 : -417;
      EXPECT_TRUE(entrada->y() >= sueloDesde && entrada->y() <= sueloHasta) << cual << ": taken in at Y " << entrada->y();
      EXPECT_TRUE(laberinto::BajoLaPuerta(entrada->x(), puerta)) << cual << ": taken in at X " << entrada->x();
      Programa().volverAInicio(ventana);
      ASSERT_TRUE(form9->isVisible()) << cual;
      for (int f = 0; f < 300 && !form9->DXTimer->dormido(); ++f) frames(1);
      EXPECT_TRUE(form9->DXTimer->dormido()) << cual << ": the maze never rests";
      EXPECT_FALSE(SaliendoArriba || SaliendoMedia || EntrandoArriba || EntrandoMedia) << cual;
      EXPECT_TRUE(comoEntera()) << cual;
    }
  EXPECT_GT(vistas, 0);
}

// The clicks: up the passage from the hall, onto the middle corridor, along it to a passage
// through the middle wall (the right one's line is 509, the left one's -289) and up it.
const std::vector<QPoint> kAlPasilloMedio = {{0, -250}};
std::vector<QPoint> AlPaso(int dx, int arriba) { return {{0, -250}, {dx, 0}, {0, -arriba}}; }

INSTANTIATE_TEST_SUITE_P(
    Laberinto, SitiosPorClics,
    ::testing::Values(
        SitioPorClics{"paso_de_la_sala_al_empezar", {}, -2, 59, -180, -160},
        SitioPorClics{"paso_de_la_sala", {{0, -100}}, -2, 59, -320, -290},
        SitioPorClics{"pasillo_medio", kAlPasilloMedio, -2, 59, -473, -440},
        SitioPorClics{"pie_del_paso_derecho", AlPaso(489, 50), 469, 550, -548, -474},
        SitioPorClics{"paso_derecho_abajo", AlPaso(489, 110), 469, 550, -620, -549},
        SitioPorClics{"paso_derecho_arriba", AlPaso(489, 170), 469, 550, -662, -621},
        SitioPorClics{"cabeza_del_paso_derecho", AlPaso(489, 280), 469, 550, -766, -663},
        SitioPorClics{"pie_del_paso_izquierdo", AlPaso(-309, 50), -329, -248, -548, -474},
        SitioPorClics{"paso_izquierdo_abajo", AlPaso(-309, 110), -329, -248, -620, -549},
        SitioPorClics{"paso_izquierdo_arriba", AlPaso(-309, 170), -329, -248, -662, -621},
        SitioPorClics{"cabeza_del_paso_izquierdo", AlPaso(-309, 280), -329, -248, -766, -663},
        SitioPorClics{"pasillo_alto", AlPaso(489, 400), 469, 550, -830, -767},
        // Down into the hall, along it away from its passage's column, and up against the lower
        // wall, where the middle doors' feet show at the screen's top.
        SitioPorClics{"sala_a_la_derecha", {{0, 100}, {150, 0}, {0, -60}}, 150, 226, -130, -100},
        // Out of the left passage sideways above its side walls, onto the middle wall's centre.
        SitioPorClics{"sobre_el_muro_medio", {{0, -250}, {-309, 0}, {0, -230}, {150, 0}}, -200, -100, -766, -663}),
    NombrePorValor());

// Two doors double-clicked one after the other, 0.15 s apart, before the figure reaches the
// first: the second takes the first one's place, which closes again (only the second shows
// open while the figure walks), and the section that opens is the one behind the door the
// figure goes through.
struct DosPuertas {
  const char* nombre;
  std::vector<QPoint> clics;  // to where the figure stands
  bool arriba1;
  int k1;
  bool arriba2;
  int k2;
};
void PrintTo(const DosPuertas& d, std::ostream* os) { *os << d.nombre; }

class DosPuertasSeguidas : public Laberinto, public ::testing::WithParamInterface<DosPuertas> {};

TEST_P(DosPuertasSeguidas, LaSegundaOcupaElLugarDeLaPrimera) {
  const DosPuertas& d = GetParam();
  crearTodo();
  mostrar();
  ASSERT_NO_FATAL_FAILURE(llegarConClics(d.clics));
  const platform::ImageSprite* primera = PuertaDelLaberinto(d.arriba1, d.k1);
  const platform::ImageSprite* segunda = PuertaDelLaberinto(d.arriba2, d.k2);
  ASSERT_NO_FATAL_FAILURE(dobleClicEnPuerta(primera));
  frames(2);
  ASSERT_NO_FATAL_FAILURE(dobleClicEnPuerta(segunda));
  ASSERT_FALSE(PuertaCruzada);
  // The walk, move by move (a frame lights the door under the pointer over what the move set).
  int movimientos = 0;
  for (; movimientos < 600 && !PuertaCruzada && (Andando() || EntrandoArriba || EntrandoMedia); ++movimientos) {
    form9->Jugador->Mover(CuentaMovimiento);
    for (bool arriba : {false, true})
      for (int k = 1; k <= (arriba ? 6 : 3); ++k) {
        const bool esLaSegunda = arriba == d.arriba2 && k == d.k2;
        if (!esLaSegunda) {
          EXPECT_NE(Tform9::NombreImagen(PuertaDelLaberinto(arriba, k)), QStringLiteral("puer3"))
              << NombrePuerta(arriba, k) << " open at move " << movimientos;
        } else if (EntrandoArriba || EntrandoMedia) {
          EXPECT_EQ(Tform9::NombreImagen(segunda), QStringLiteral("puer3")) << "at move " << movimientos;
        }
      }
    if (::testing::Test::HasFailure()) break;
  }
  ASSERT_TRUE(PuertaCruzada) << "stands at " << PosJugadorX << ", " << PosJugadorY;
  EXPECT_TRUE(laberinto::BajoLaPuerta(PosJugadorX, segunda)) << "went in at " << PosJugadorX;
  frames(1);
  EXPECT_TRUE(VentanaTrasLaPuerta(d.arriba2, d.k2)->isVisible());
  EXPECT_FALSE(VentanaTrasLaPuerta(d.arriba1, d.k1)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Laberinto, DosPuertasSeguidas,
    ::testing::Values(DosPuertas{"grados_y_luego_fp_superior", AlPaso(-309, 400), true, 1, true, 3},
                      DosPuertas{"cuestionario_y_luego_fp_medio", AlPaso(489, 50), false, 3, true, 5},
                      DosPuertas{"fp_basica_y_luego_profesiones", AlPaso(489, 110), true, 6, false, 2}),
    NombrePorValor());

// A door double-clicked while the figure still walks out of the door it came back through:
// the first double click takes it through the new door.
TEST_F(Laberinto, LaPuertaElegidaAlSalirDeOtraLlevaLaFiguraPorElla) {
  crearTodo();
  mostrar();
  ASSERT_NO_FATAL_FAILURE(llegarConClics(AlPaso(-309, 400)));
  ASSERT_NO_FATAL_FAILURE(dobleClicEnPuerta(form9->PuertasArriba[1]));
  for (int k = 0; k < 600 && !Form1->isVisible(); ++k) frames(1);
  ASSERT_TRUE(Form1->isVisible());
  Programa().volverAInicio(Form1);
  frames(5);
  ASSERT_TRUE(SaliendoArriba);
  ASSERT_NO_FATAL_FAILURE(dobleClicEnPuerta(form9->PuertasArriba[3]));
  for (int k = 0; k < 600 && !Form8->isVisible() && !form9->DXTimer->dormido(); ++k) frames(1);
  EXPECT_TRUE(Form8->isVisible()) << "stands at " << PosJugadorX << ", " << PosJugadorY;
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(laberinto::BajoLaPuerta(PosJugadorX, form9->PuertasArriba[3])) << "went in at " << PosJugadorX;
}

// Whether the figure's corner at `a` stands in a doorway: under a door, in the stretch the
// door takes it in from, and between the depth at which the door takes it through and the
// line where a walk back out of the door ends. The move that finds the figure through has
// its step still to take, so it stands up to two steps deeper.
bool EnUnUmbral(QPointF a) {
  const int ax = laberinto::redondear(a.x()), ay = laberinto::redondear(a.y());
  const double paso = PasoMovimiento * CuentaMovimiento;
  for (bool arriba : {false, true})
    for (int k = 1; k <= (arriba ? 6 : 3); ++k) {
      const platform::ImageSprite* p = PuertaDelLaberinto(arriba, k);
      if (laberinto::BajoLaPuerta(ax, p) && ay >= p->Y - 150 - 2 * paso && ay < p->Y + 100) return true;
    }
  return false;
}

// The wall a move from `a` to `b` went through: one whose place held the figure at `a`, the
// move going the way that wall stops; empty when none. Walls are met before the step, and
// only a walk through a door (`porPuerta`, straight up or down within a doorway) goes past
// them. Inside the top wall, and inside the middle wall's centre piece below the tops of the
// passages' side walls, where the doorways are, no move goes sideways (a walk up stopped at a
// wall's foot overshoots it by a step).
std::string MuroCruzado(QPointF a, QPointF b, bool porPuerta) {
  using laberinto::Direccion;
  const int ax = laberinto::redondear(a.x()), ay = laberinto::redondear(a.y());
  const bool porElUmbral = porPuerta && b.x() == a.x() && EnUnUmbral(a);
  const bool deLado = b.x() != a.x();
  if (deLado && ay < laberinto::kPieMuroAlto - 8) return "inside the top wall";
  if (deLado && laberinto::kMuroMedioCentro.contiene(ax, ax) && ay > laberinto::kLadosDeLosPasos.desde &&
      ay < laberinto::kMuroMedioAbajo - 8)
    return "inside the middle wall";
  for (const laberinto::Muro& m : laberinto::kMuros) {
    if (!m.lugar.contiene(a.x(), a.y(), ax, ay)) continue;
    const bool hacia = m.para == Direccion::Arriba    ? b.y() < a.y()
                       : m.para == Direccion::Abajo   ? b.y() > a.y()
                       : m.para == Direccion::Derecha ? b.x() > a.x()
                                                      : b.x() < a.x();
    if (hacia && !porElUmbral) return m.nombre;
  }
  return {};
}

// The pupil changes course while the figure walks to a double-clicked door: on its way there,
// while it steps into the door, or, through it and back, while it walks out. A floor click
// gives the door up: the door closes, no section opens, and the figure walks to the clicked
// spot, out of the doorway first when it is in one, and rests there with the timer asleep
// soon after (the click's ring ends on time, even where the camera carries it off the screen
// unplayed). A double click on a door takes the figure through that door, and one on the door
// it is stepping into changes nothing: it never backs out. No move goes through a wall.
struct Desvio {
  const char* nombre;
  std::vector<QPoint> clics;  // to where the figure stands, from the end of the opening walk
  bool arriba;                // the door double-clicked there
  int k;
  bool volver;                // through it and back: the course changes as the figure walks out
  bool (*cuando)();           // the moment the course changes
  QPoint clic;                // a floor click then, from the screen's centre; with k2 > 0,
  bool arriba2;               // after a double click on this door, while the figure still
  int k2;                     // walks out of the doorway on its way there
  int xDesde, xHasta, yDesde, yHasta;  // where the floor click leaves the figure's corner
};
void PrintTo(const Desvio& d, std::ostream* os) { *os << d.nombre; }

class Desvios : public Laberinto, public ::testing::WithParamInterface<Desvio> {
 protected:
  // The next frame, the figure's move in it checked: through no wall, and, once it steps
  // into the door it walks to (unless a floor click gives the door up), never back out.
  void frame() {
    const QPointF antes(form9->Jugador->X, form9->Jugador->Y);
    entrando_ = entrando_ || ((EntrandoArriba || EntrandoMedia) && form9->Jugador->Z() == kZFiguraEnPuerta &&
                              form9->RutaPuerta.size() <= 1);
    frames(1);
    const QPointF ahora(form9->Jugador->X, form9->Jugador->Y);
    const std::string muro = MuroCruzado(antes, ahora, form9->Jugador->Z() == kZFiguraEnPuerta);
    EXPECT_EQ(muro, "") << "from " << antes.x() << ", " << antes.y() << " to " << ahora.x() << ", " << ahora.y();
    EXPECT_FALSE(entrando_ && ahora.y() > antes.y())
        << "backs out of the door from " << antes.y() << " to " << ahora.y();
  }
  bool entrando_ = false;
  bool algunaSeccion() {
    for (bool arriba : {false, true})
      for (int k = 1; k <= (arriba ? 6 : 3); ++k)
        if (VentanaTrasLaPuerta(arriba, k)->isVisible()) return true;
    return false;
  }
};

TEST_P(Desvios, UnClicDejaLaPuertaYUnDobleClicLlevaPorLaSuya) {
  const Desvio& d = GetParam();
  crearTodo();
  mostrar();
  ASSERT_NO_FATAL_FAILURE(llegarConClics(d.clics));
  const platform::ImageSprite* puerta = PuertaDelLaberinto(d.arriba, d.k);
  ASSERT_NO_FATAL_FAILURE(dobleClicEnPuerta(puerta));
  if (d.volver) {
    platform::FormBase* ventana = VentanaTrasLaPuerta(d.arriba, d.k);
    for (int f = 0; f < 600 && !ventana->isVisible(); ++f) frames(1);
    ASSERT_TRUE(ventana->isVisible()) << "stands at " << PosJugadorX << ", " << PosJugadorY;
    Programa().volverAInicio(ventana);
    ASSERT_TRUE(form9->isVisible());
  }
  for (int f = 0; f < 600 && !d.cuando() && !algunaSeccion() && !::testing::Test::HasFailure(); ++f) frame();
  ASSERT_TRUE(d.cuando()) << "stands at " << PosJugadorX << ", " << PosJugadorY;
  const bool clicAlSuelo = !d.clic.isNull();
  if (d.k2 > 0) {
    ASSERT_NO_FATAL_FAILURE(dobleClicEnPuerta(PuertaDelLaberinto(d.arriba2, d.k2)));
  }
  if (clicAlSuelo) {
    if (d.k2 > 0) {
      ASSERT_TRUE(form9->Jugador->Z() == kZFiguraEnPuerta && form9->RutaPuerta.size() > 1)
          << "not walking out of the doorway on the way to the other door; stands at " << PosJugadorX << ", "
          << PosJugadorY;
    }
    const QPoint en(512 + d.clic.x(), 384 + d.clic.y());
    QTest::mouseMove(form9->DXDraw, en);
    QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, en);
    entrando_ = false;
  }
  std::optional<QPoint> entrada;
  int quieta = 0;  // frames since the figure stopped
  for (int f = 0; f < 600 && !algunaSeccion() && !form9->DXTimer->dormido() && !::testing::Test::HasFailure(); ++f) {
    frame();
    quieta = Andando() ? 0 : quieta + 1;
    if (!entrada && (EntrandoArriba || EntrandoMedia) && form9->Jugador->Z() == kZFiguraEnPuerta &&
        form9->RutaPuerta.size() <= 1)
      entrada = QPoint(PosJugadorX, PosJugadorY);
  }
  if (!clicAlSuelo) {
    EXPECT_TRUE(VentanaTrasLaPuerta(d.arriba2, d.k2)->isVisible()) << "stands at " << PosJugadorX << ", " << PosJugadorY;
    ASSERT_TRUE(entrada.has_value());
    EXPECT_TRUE(laberinto::BajoLaPuerta(entrada->x(), PuertaDelLaberinto(d.arriba2, d.k2))) << "taken in at " << entrada->x();
    return;
  }
  EXPECT_FALSE(algunaSeccion()) << "a section opened";
  EXPECT_TRUE(form9->isVisible());
  EXPECT_TRUE(form9->DXTimer->dormido()) << "the maze never rests";
  EXPECT_LE(quieta, 60) << "frames the maze stayed awake with the figure standing";
  EXPECT_FALSE(AnilloVivo);
  EXPECT_TRUE(PosJugadorX >= d.xDesde && PosJugadorX <= d.xHasta && PosJugadorY >= d.yDesde && PosJugadorY <= d.yHasta)
      << "stands at " << PosJugadorX << ", " << PosJugadorY;
  EXPECT_FALSE(EntrandoArriba || EntrandoMedia || SaliendoArriba || SaliendoMedia);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(PuertaArribaElegida[k]) << k;
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(PuertaMediaElegida[k]) << k;
  EXPECT_TRUE(form9->RutaPuerta.empty());
  EXPECT_EQ(Tform9::NombreImagen(puerta).toLower(), QStringLiteral("puertab"));  // its own picture
  if (d.k2 > 0) {
    EXPECT_EQ(Tform9::NombreImagen(PuertaDelLaberinto(d.arriba2, d.k2)).toLower(), QStringLiteral("puertab"));
  }
  EXPECT_TRUE(comoEntera());
}

INSTANTIATE_TEST_SUITE_P(
    Laberinto, Desvios,
    ::testing::Values(
        // Up the hall's passage to the questionnaire, a click up-left onto the middle corridor.
        Desvio{"cuestionario_y_un_clic_al_pasillo_medio", {}, false, 3, false, [] { return PosJugadorY <= -330; },
               {-150, -200}, false, 0, -135, -110, -481, -465},
        // Up the right passage to the itineraries, a click up-right onto the top corridor.
        Desvio{"itinerarios_y_un_clic_al_pasillo_alto", AlPaso(489, 50), true, 4, false, [] { return PosJugadorY <= -600; },
               {150, -200}, false, 0, 640, 720, -830, -815},
        // Stepping into the questionnaire's door, a click back down the corridor.
        Desvio{"cuestionario_y_un_clic_al_entrar", kAlPasilloMedio, false, 3, false,
               [] { return EntrandoMedia && form9->Jugador->Z() == kZFiguraEnPuerta && PosJugadorY <= -520; },
               {-200, 60}, false, 0, -100, 200, -481, -417},
        // Back from the degrees, a click along the top corridor while the figure walks out.
        Desvio{"volver_de_grados_y_un_clic_al_pasillo_alto", AlPaso(-309, 400), true, 1, true,
               [] { return SaliendoArriba && PosJugadorY >= -1000; }, {250, 150}, false, 0, -400, -150, -830, -766},
        // Stepping into the itineraries' door, a second double click on it.
        Desvio{"itinerarios_y_otra_vez", AlPaso(489, 400), true, 4, false,
               [] { return EntrandoArriba && form9->Jugador->Z() == kZFiguraEnPuerta && PosJugadorY <= -900; }, {},
               true, 4, 0, 0, 0, 0},
        // Back from the degrees, the higher level's door while the figure walks out.
        Desvio{"volver_de_grados_y_fp_superior", AlPaso(-309, 400), true, 1, true,
               [] { return SaliendoArriba && PosJugadorY >= -1000; }, {}, true, 3, 0, 0, 0, 0},
        // Back from the degrees, the higher level's door while the figure walks out, and before
        // it is out a click along the top corridor: it walks on out of its door, not sideways.
        Desvio{"volver_de_grados_fp_superior_y_un_clic_al_pasillo_alto", AlPaso(-309, 400), true, 1, true,
               [] { return SaliendoArriba && PosJugadorY >= -1000; }, {250, 150}, true, 3, -400, -150, -830, -766},
        // Stepping into the degrees' door, a click on the black band at the screen's top: the
        // figure walks back out and the camera carries the ring off the screen unplayed.
        Desvio{"grados_y_un_clic_en_la_banda_al_entrar", AlPaso(-309, 400), true, 1, false,
               [] { return EntrandoArriba && form9->Jugador->Z() == kZFiguraEnPuerta && PosJugadorY <= -900; },
               {0, -379}, false, 0, -460, -400, -830, -766},
        // Back from the degrees, a click on the band while the figure walks out.
        Desvio{"volver_de_grados_y_un_clic_en_la_banda", AlPaso(-309, 400), true, 1, true,
               [] { return SaliendoArriba && PosJugadorY >= -1000; }, {0, -379}, false, 0, -460, -400, -830, -766}),
    NombrePorValor());

// A floor click level with the figure, on the screen's centre row, walks it sideways.
TEST_F(Laberinto, ElClicALaAlturaDeLaFiguraLaLlevaDeLado) {
  crearLaberinto();
  mostrar();
  colocar(0, -790);
  for (int dx : {150, -300}) {
    const int x0 = PosJugadorX;
    QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(512 + dx, 384));
    EXPECT_EQ(dx > 0 ? AndaDerecha : AndaIzquierda, true) << dx;
    frames(80);
    EXPECT_FALSE(Andando()) << dx;
    EXPECT_GE((PosJugadorX - x0) * (dx > 0 ? 1 : -1), std::abs(dx) - 15) << dx;  // stops 10 short, or a step
    EXPECT_EQ(PosJugadorY, -790) << dx;
  }
}

TEST_F(Laberinto, LaPuertaCincoTraeLaVentanaConSuVueloSoloLaPrimeraVez) {
  crearTodo();
  mostrar();
  ModoCuestionarioGM = 1;  // left set by an earlier questionnaire
  form9->LabelFPMClick();
  ASSERT_TRUE(Form3->isVisible());
  EXPECT_EQ(ModoCuestionarioGM, 0);
  EXPECT_TRUE(Form3->heli->Enabled());
  EXPECT_FALSE(Form3->botTit2->isVisible());
  avanzar(600);
  EXPECT_TRUE(Form3->botTit2->isVisible());
  EXPECT_FALSE(Form3->botSalir->isVisible());
  avanzar(600);
  EXPECT_TRUE(Form3->botSalir->isVisible());
  EXPECT_FALSE(Form3->heli->Enabled());

  Programa().volverAInicio(Form3);
  ASSERT_TRUE(form9->isVisible());
  form9->LabelFPMClick();
  ASSERT_TRUE(Form3->isVisible());
  EXPECT_FALSE(Form3->heli->Enabled());
  for (auto* b : {Form3->botTit2, Form3->botLug2, Form3->botSalir}) EXPECT_TRUE(b->isVisible());
}

// --- Zones acting, leaving, quitting --------------------------------------------------------

TEST_F(Laberinto, LaEsquinaDerechaLlevaAlMenuUnaVezPorVisita) {
  crearTodo();
  mostrar();
  colocar(300, 0);
  frames(1);
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(form9->isVisible());
  EXPECT_EQ(IndicadorVuelta, 0);
  EXPECT_FALSE(form9->DXDraw->CanDraw());
}

TEST_F(Laberinto, ElFinalDerechoAbreLosCertificadosYLaFiguraMiraAtras) {
  crearTodo();
  mostrar();
  colocar(760, -900);
  frames(1);
  EXPECT_TRUE(Certifica->isVisible());
  EXPECT_FALSE(form9->isVisible());
  EXPECT_EQ(figura(), QStringLiteral("manizq01"));
  EXPECT_TRUE(ZonaCertificadosAtendida);
  Programa().volverAInicio(Certifica);
  frames(3);
  EXPECT_FALSE(Certifica->isVisible());  // still in the zone: it does not open again
}

TEST_F(Laberinto, LaSalidaPreguntaYConNoSigueElLaberinto) {
  crearTodo();
  mostrar();
  falsos.respuestasModales << platform::mrNo;
  colocar(-140, 0);
  frames(3);
  EXPECT_EQ(falsos.modalesMostrados, 1);
  EXPECT_TRUE(form9->isVisible());
  EXPECT_TRUE(form9->DXTimer->Enabled());
  EXPECT_FALSE(platform::App::instancia().terminated());

  falsos.respuestasModales << platform::mrYes;
  QTest::keyClick(form9->DXDraw, Qt::Key_Escape);
  EXPECT_EQ(falsos.modalesMostrados, 2);
  EXPECT_TRUE(platform::App::instancia().terminated());
}

TEST_F(Laberinto, LaLupaBarreLaPantallaYLlevaAlMenu) {
  crearTodo();
  mostrar();
  colocar(20, -180);
  frames(1);
  const QPoint lupa = enPantalla(form9->Lupa->X + 10, form9->Lupa->Y + 10);
  form9->DXDraw->setCursorPos(lupa);
  frames(1);
  EXPECT_TRUE(SobreLupa);
  EXPECT_EQ(Tform9::NombreImagen(form9->Lupa), QStringLiteral("lupa2"));
  const int antes = form9->DXDraw->flips();
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, lupa);
  // The wipe, 13 pixels wider each screen frame (16 ms): 79 passes, about 1.3 s, the maze
  // standing still and deaf to clicks meanwhile.
  EXPECT_FALSE(form9->DXTimer->Enabled());
  avanzar(16 * 40);
  EXPECT_EQ(form9->DXDraw->flips() - antes, 40);
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, lupa);
  EXPECT_TRUE(form9->isVisible());
  avanzar(16 * 38);
  EXPECT_EQ(form9->DXDraw->flips() - antes, 78);
  EXPECT_FALSE(form0->isVisible());
  avanzar(16);
  EXPECT_EQ(form9->DXDraw->flips() - antes, 79);
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(form9->isVisible());
  EXPECT_EQ(IndicadorVuelta, 0);
}

// What a click is on comes from the click's own place: the pointer left the mini-map less
// than a frame before the click.
TEST_F(Laberinto, ElClicMiraDondeCaeYNoDondeEstuvoElPuntero) {
  crearTodo();
  mostrar();
  colocar(20, -180);
  form9->DXDraw->setCursorPos(QPoint(20, 740));
  frames(1);
  ASSERT_TRUE(SobreMapa);
  QTest::mouseClick(form9->DXDraw, Qt::LeftButton, {}, QPoint(512 + 150, 384 + 10));
  EXPECT_FALSE(form9->EnCortinilla());
  EXPECT_TRUE(form9->DXTimer->Enabled());
  EXPECT_TRUE(AnilloVivo);
  EXPECT_FALSE(SobreMapa);
}

TEST_F(Laberinto, LaCortinillaTerminaAunqueLaSuperficieNoPuedaDibujar) {
  crearLaberinto();
  mostrar();
  form9->DXDraw->Finalize();
  const int antes = form9->DXDraw->flips();
  bool terminada = false;
  form9->CortinillaSalida([&] { terminada = true; });
  avanzar(16 * 79);
  EXPECT_TRUE(terminada);
  EXPECT_FALSE(form9->EnCortinilla());
  EXPECT_EQ(form9->DXDraw->flips(), antes);
}

TEST(VelocidadLaberinto, CadaRelojCaeEnLaFilaQueEmpiezaPorEl) {
  struct Caso {
    int mhz;
    double paso;
    int cuenta, cortinilla;
  };
  for (const Caso& c : {Caso{399, 0.25, 66, 5}, Caso{400, 0.23, 45, 8}, Caso{600, 0.21, 33, 15},
                        Caso{800, 0.20, 28, 20}, Caso{1000, 0.18, 28, 25}, Caso{2999, 0.18, 28, 25},
                        Caso{3000, 0.17, 22, 30}}) {
    const VelocidadLaberinto v = VelocidadPorReloj(c.mhz);
    EXPECT_DOUBLE_EQ(v.paso, c.paso) << c.mhz;
    EXPECT_EQ(v.cuenta, c.cuenta) << c.mhz;
    EXPECT_EQ(v.cortinilla, c.cortinilla) << c.mhz;
  }
  EXPECT_EQ(DivisorCortinilla(30), 5);
  EXPECT_EQ(DivisorCortinilla(31), 10);
  EXPECT_EQ(DivisorCortinilla(0), 1);
}

// --- Start-up without the collections ---------------------------------------------------------

struct SinColeccion {
  const char* nombre;
  void (*estropear)(const DatosPrueba&);
  const char* mensaje;  // the start of the message
};
void PrintTo(const SinColeccion& s, std::ostream* os) { *os << s.nombre; }

class ArranqueSinColeccion : public Laberinto, public ::testing::WithParamInterface<SinColeccion> {};

TEST_P(ArranqueSinColeccion, AvisaYArrancaEnElMenu) {
  GetParam().estropear(datos);
  crearVentanas();
  EXPECT_EQ(form9, nullptr);
  EXPECT_EQ(platform::App::instancia().mainForm(), form0);
  EXPECT_EQ(IndicadorVuelta, 0);
  EXPECT_EQ(ErrorArranque, 0);
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes[0].startsWith(QString::fromUtf8(GetParam().mensaje))) << falsos.mensajes[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Laberinto, ArranqueSinColeccion,
    ::testing::Values(
        SinColeccion{"falta_segdxg1", [](const DatosPrueba& d) { d.borrar(QStringLiteral("segdxg1.DXG")); },
                     "Faltan ficheros ("},
        SinColeccion{"falta_vector", [](const DatosPrueba& d) { d.borrar(QStringLiteral("vector.DXG")); },
                     "Faltan ficheros ("},
        SinColeccion{"vector_cortado",
                     [](const DatosPrueba& d) {
                       d.escribir(QStringLiteral("vector.DXG"), LeerBytes(RutaEnviada("vector.DXG")).left(5000));
                     },
                     "No funcionará la animación."},
        SinColeccion{"segdxg1_sin_un_dibujo",
                     [](const DatosPrueba& d) {
                       platform::ColeccionImagenes c;
                       c.cargar(RutaEnviada("segdxg1.DXG"));
                       QList<platform::ImagenColeccion> l = c.imagenes();
                       l.removeIf([](const platform::ImagenColeccion& i) { return i.nombre == QLatin1String("circ4"); });
                       platform::ColeccionImagenes::guardar(d.ruta(QStringLiteral("segdxg1.DXG")), l);
                     },
                     "No funcionará la animación."}),
    NombrePorValor());

TEST_F(Laberinto, ConLasColeccionesArrancaEnElLaberintoYLaClasicaNo) {
  crearVentanas();
  EXPECT_EQ(platform::App::instancia().mainForm(), form9);
  EXPECT_EQ(IndicadorVuelta, 1);
  EXPECT_TRUE(falsos.mensajes.isEmpty());
  DestruirVentanas();
  LiberarRecursos();
  EdicionPrograma = Edicion::Clasica;
  crearVentanas();
  EXPECT_EQ(form9, nullptr);
  EXPECT_EQ(platform::App::instancia().mainForm(), form0);
}

// The maze is the only window its start builds before its first frame; the main menu
// waits with the module windows, and a way into it taken before they are built (the
// corner, reached by the frame timer alone) builds them first.
TEST_F(Laberinto, ElArranqueSoloHaceElLaberintoYElCaminoAlMenuHaceElResto) {
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CrearVentanasDeArranque());
  EXPECT_EQ(platform::App::instancia().forms().size(), 1u);
  EXPECT_EQ(platform::App::instancia().mainForm(), form9);
  EXPECT_EQ(form0, nullptr);
  EXPECT_EQ(VentanasPendientes(), 17);
  velocidadFija();
  mostrar();
  colocar(300, 0);
  frames(1);
  ASSERT_NE(form0, nullptr);
  EXPECT_TRUE(form0->isVisible());
  EXPECT_FALSE(form9->isVisible());
  EXPECT_EQ(VentanasPendientes(), 0);
}

// A picture only the main menu reads, missing: the maze is on screen first, then the
// menu's creation behind it tells the file once and the program ends there.
TEST_F(Laberinto, FaltaUnaImagenDelMenuSeAvisaTrasElLaberintoYTermina) {
  datos.borrar(QStringLiteral("rotulon.bmp"));
  IniciarEnlace(datos.programa());
  ASSERT_EQ(ErrorArranque, 0);
  QTimer vigia;  // ends the loop should the program not end by itself
  QObject::connect(&vigia, &QTimer::timeout, [] {
    if (VentanasPendientes() == 0) QCoreApplication::exit(0);
  });
  vigia.start(20);
  ArranquePrograma();
  ASSERT_NE(form9, nullptr);
  EXPECT_GT(form9->DXDraw->flips(), 0) << "the maze was not shown before the menu was built";
  ASSERT_EQ(falsos.mensajes.size(), 1) << falsos.mensajes.join("|").toStdString();
  EXPECT_TRUE(falsos.mensajes[0].contains(QStringLiteral("rotulon.bmp")));
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_TRUE(platform::App::instancia().terminated());
  EXPECT_GT(VentanasPendientes(), 0);
}

}  // namespace
