#pragma once
// The maze's plan shared by its files and its tests: where the doors and their signs stand,
// the walls that stop the figure, the zones that lead away and the places where the bubble
// speaks. Doors and signs are in design coordinates (a sprite's world place is two thirds
// of them); walls, zones and bubble places are in world coordinates of the figure's
// top-left corner.

#include <cmath>
#include <iterator>
#include <limits>

namespace laberinto {

// Halves go to the even neighbour, as the figure's position is rounded.
inline int redondear(double v) { return int(std::nearbyint(v)); }

// Door pictures and signs, design coordinates, left to right.
constexpr int kPuertasArribaX[7] = {0, -782, -487, -182, 407, 704, 1007};
constexpr int kPuertasArribaY = -1331;
constexpr int kPuertasMediaX[4] = {0, -185, 110, 410};
constexpr int kPuertasMediaY = -808;
constexpr int kRotulosArribaX[7] = {0, -853, -535, -248, 337, 663, 953};
constexpr int kRotulosMediaX[4] = {0, -235, 50, 340};
// The caption on each door's sign; the middle doors' signs have two lines.
constexpr int kTextoPuertaArriba[7] = {0, 299, 103, 47, 21, 113, 263};
constexpr int kTextoMedia1[4] = {0, 53, 622, 53};
constexpr int kTextoMedia2[4] = {0, 88, 623, 44};

// A door takes the figure in while the figure's corner stands strictly between the door's
// X and its X + width - kMargenPuerta.
constexpr int kMargenPuerta = 50;
template <typename Sprite>
bool BajoLaPuerta(int px, const Sprite* puerta) {
  return px > puerta->X && px < puerta->X + puerta->Width - kMargenPuerta;
}

// A stretch of one coordinate of the figure: both ends included, or both left out when
// `abierto`; tested on the place rounded to whole pixels, or on the exact place when
// `exacto`.
struct Tramo {
  double desde = -std::numeric_limits<double>::infinity();
  double hasta = std::numeric_limits<double>::infinity();
  bool exacto = false;
  bool abierto = false;
  constexpr bool contiene(double exacta, int redondeada) const {
    const double v = exacto ? exacta : redondeada;
    return abierto ? v > desde && v < hasta : v >= desde && v <= hasta;
  }
};
constexpr Tramo Todo{};
constexpr Tramo Hasta(double v) { return {.hasta = v}; }
constexpr Tramo Desde(double v) { return {.desde = v}; }
constexpr Tramo De(double desde, double hasta) { return {.desde = desde, .hasta = hasta}; }
constexpr Tramo Menor(double v) { return {.hasta = v, .abierto = true}; }
constexpr Tramo Mayor(double v) { return {.desde = v, .abierto = true}; }
constexpr Tramo Exacto(Tramo t) {
  t.exacto = true;
  return t;
}

// A place of the figure: both stretches hold.
struct Lugar {
  Tramo x, y;
  constexpr bool contiene(double x0, double y0, int px, int py) const {
    return x.contiene(x0, px) && y.contiene(y0, py);
  }
};

enum class Direccion { Arriba, Abajo, Derecha, Izquierda };

// A walk ends this far short of its target: a walk up or down once the figure's corner is
// kLlegadaY above the target's Y (down: at or below it), left or right once it is kLlegadaX
// left of the target's X (left: at or left of it).
constexpr int kLlegadaX = 10;
constexpr int kLlegadaY = 30;

// A wall: while the figure stands in `lugar` it cannot walk towards `para`; the walk stops
// and the figure shows the first picture of that direction (unless `conservaImagen`).
// Walls `trasIntro` hold only once the opening walk is over.
struct Muro {
  const char* nombre;
  Lugar lugar;
  Direccion para;
  bool trasIntro = false;
  bool conservaImagen = false;
};

// The floors between the walls, in world coordinates of the figure's corner: the hall, the
// passage up from it through the lower wall, the middle corridor, the two passages through the
// middle wall and the top corridor. The walls below are written in these terms; a walk to a
// door follows the floors.
// The lower wall's band, from the middle corridor's floor above it to the hall below it.
constexpr int kMuroBajoArriba = -417;
constexpr int kMuroBajoAbajo = -124;
constexpr Tramo kPasoDeLaSala = De(-2, 59);  // the passage through it
// The middle wall's band, from the top corridor's floor above it to the middle corridor's
// below it.
constexpr int kMuroMedioArriba = -766;
constexpr int kMuroMedioAbajo = -473;
// The middle wall's three pieces; the two passages through it lie between them.
constexpr Tramo kMuroMedioIzquierda = Hasta(-330);
constexpr Tramo kMuroMedioCentro = De(-247, 468);
constexpr Tramo kMuroMedioDerecha = Desde(551);
constexpr Tramo kPasosMedio[2] = {De(kMuroMedioIzquierda.hasta + 1, kMuroMedioCentro.desde - 1),
                                  De(kMuroMedioCentro.hasta + 1, kMuroMedioDerecha.desde - 1)};
// The passages' side walls end where the middle wall's pieces stop a walk down (-549): below
// lies the middle corridor's floor, along which the figure walks to its doors.
constexpr Tramo kLadosDeLosPasos = De(-662, -549);
constexpr int kPieMuroAlto = -822;      // the top wall's foot, the top corridor's far edge

// The lines a walk to a door follows: the middle of each floor.
constexpr int kLineaPasilloMedio = (kMuroMedioAbajo + kMuroBajoArriba) / 2;
constexpr int kLineaPasilloAlto = (kPieMuroAlto + kMuroMedioArriba) / 2;
constexpr int kLineaPasoDeLaSala = int(kPasoDeLaSala.desde + kPasoDeLaSala.hasta) / 2;
constexpr int LineaDelPaso(const Tramo& paso) { return int(paso.desde + paso.hasta) / 2; }

// In the order they are tested; where two stop the figure in one move, the later one's
// picture stays.
constexpr Muro kMuros[] = {
    {"borde_izquierdo", {Hasta(-546), Todo}, Direccion::Izquierda},
    {"tras_las_puertas_altas", {Desde(-13), Exacto(Hasta(-897))}, Direccion::Derecha},
    {"pasillo_bajo_izquierda", {Hasta(-313), Exacto(De(-663, -200))}, Direccion::Izquierda},
    {"pasillo_bajo_derecha", {Desde(580), Exacto(De(-549, -200))}, Direccion::Derecha},
    // The lower wall, crossed only through its passage.
    {"muro_bajo_izquierda_desde_arriba", {Hasta(kPasoDeLaSala.desde - 1), De(kMuroBajoArriba, -200)}, Direccion::Abajo},
    {"muro_bajo_derecha_desde_arriba", {Desde(kPasoDeLaSala.hasta + 1), De(kMuroBajoArriba, -200)}, Direccion::Abajo},
    {"muro_bajo_izquierda_desde_abajo", {Hasta(kPasoDeLaSala.desde - 1), De(-199, kMuroBajoAbajo)}, Direccion::Arriba},
    {"muro_bajo_derecha_desde_abajo", {Desde(kPasoDeLaSala.hasta + 1), De(-199, kMuroBajoAbajo)}, Direccion::Arriba},
    // The middle wall, crossed only through its passages.
    {"muro_medio_izquierda_desde_arriba", {kMuroMedioIzquierda, De(kMuroMedioArriba, -549)}, Direccion::Abajo},
    {"muro_medio_derecha_desde_arriba", {kMuroMedioDerecha, De(kMuroMedioArriba, -549)}, Direccion::Abajo},
    {"muro_medio_centro_desde_arriba", {kMuroMedioCentro, De(kMuroMedioArriba, -549)}, Direccion::Abajo},
    {"muro_medio_izquierda_desde_abajo", {kMuroMedioIzquierda, De(-548, kMuroMedioAbajo)}, Direccion::Arriba},
    {"muro_medio_derecha_desde_abajo", {kMuroMedioDerecha, De(-548, kMuroMedioAbajo)}, Direccion::Arriba},
    {"muro_medio_centro_desde_abajo", {kMuroMedioCentro, De(-548, kMuroMedioAbajo)}, Direccion::Arriba},
    // The top wall.
    {"muro_alto_desde_arriba", {Todo, Hasta(-898)}, Direccion::Abajo},
    {"muro_alto_desde_abajo", {Todo, De(-897, kPieMuroAlto)}, Direccion::Arriba},
    // After the opening walk.
    {"paso_izquierda", {Hasta(0), De(-313, -127)}, Direccion::Izquierda, true},
    {"paso_derecha", {Desde(57), De(-313, -127)}, Direccion::Derecha, true},
    {"pasillo_medio_derecha", {De(-254, -241), kLadosDeLosPasos}, Direccion::Derecha, true},
    {"pasillo_medio_izquierda", {De(471, 484), kLadosDeLosPasos}, Direccion::Izquierda, true},
    {"pasillo_medio_derecha_fondo", {Desde(548), kLadosDeLosPasos}, Direccion::Derecha, true},
    // Inside the top wall (above -898), not on the top corridor's floor that a walk up
    // reaches past the wall's foot.
    {"pasillo_alto_derecha", {De(-454, -441), De(-1011, -898)}, Direccion::Derecha, true},
    {"sala_izquierda", {Hasta(-153), Desde(-200)}, Direccion::Izquierda, true},
    {"sala_derecha", {Desde(227), Desde(-200)}, Direccion::Derecha, true},
    {"suelo_de_la_sala", {Todo, Desde(53)}, Direccion::Abajo, true, true},
};
constexpr int kNumMuros = int(std::size(kMuros));

// A leg of a walk to a door: towards `rumbo` until the figure's corner reaches `hasta` on
// that axis. A leg `porLaPuerta` takes the figure back out of the doorway it was walking
// through, past the walls as a walk through a door goes.
struct Etapa {
  Direccion rumbo;
  int hasta;
  bool porLaPuerta = false;
  constexpr bool hecha(int px, int py) const {
    switch (rumbo) {
      case Direccion::Arriba: return py <= hasta;
      case Direccion::Abajo: return py >= hasta;
      case Direccion::Derecha: return px >= hasta;
      case Direccion::Izquierda: return px <= hasta;
    }
    return true;
  }
};

// The zones that lead away, each acting once per visit.
constexpr Lugar kZonaCertificados{Desde(740), Todo};               // the right end
constexpr Lugar kZonaSalida{Exacto(Menor(-120)), Exacto(Mayor(-100))};  // the hall's bottom-left
constexpr Lugar kZonaMenu{Exacto(Mayor(200)), Exacto(Mayor(-100))};     // the hall's bottom-right

// Where the bubble speaks, and what; a later place replaces an earlier one's words.
enum class Aviso { Sala, Paso, Estatuas, Perdido };
struct LugarAviso {
  Lugar lugar;
  Aviso aviso;
};
constexpr LugarAviso kLugaresAviso[] = {
    {{Todo, Desde(-173)}, Aviso::Sala},
    {{De(-70, 200), De(-520, -390)}, Aviso::Paso},
    {{De(-450, -250), De(-850, -600)}, Aviso::Estatuas},
    {{De(400, 600), De(-850, -600)}, Aviso::Estatuas},
    {{Mayor(1200), Todo}, Aviso::Perdido},
};

}  // namespace laberinto
