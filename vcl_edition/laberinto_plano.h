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

// In the order they are tested; where two stop the figure in one move, the later one's
// picture stays.
constexpr Muro kMuros[] = {
    {"borde_izquierdo", {Hasta(-546), Todo}, Direccion::Izquierda},
    {"tras_las_puertas_altas", {Desde(-13), Exacto(Hasta(-897))}, Direccion::Derecha},
    {"pasillo_bajo_izquierda", {Hasta(-313), Exacto(De(-663, -200))}, Direccion::Izquierda},
    {"pasillo_bajo_derecha", {Desde(580), Exacto(De(-549, -200))}, Direccion::Derecha},
    // The lower wall, crossed only through its passage (X -2 to 59).
    {"muro_bajo_izquierda_desde_arriba", {Hasta(-3), De(-417, -200)}, Direccion::Abajo},
    {"muro_bajo_derecha_desde_arriba", {Desde(60), De(-417, -200)}, Direccion::Abajo},
    {"muro_bajo_izquierda_desde_abajo", {Hasta(-3), De(-199, -124)}, Direccion::Arriba},
    {"muro_bajo_derecha_desde_abajo", {Desde(60), De(-199, -124)}, Direccion::Arriba},
    // The middle wall, crossed only between its three pieces.
    {"muro_medio_izquierda_desde_arriba", {Hasta(-330), De(-766, -549)}, Direccion::Abajo},
    {"muro_medio_derecha_desde_arriba", {Desde(551), De(-766, -549)}, Direccion::Abajo},
    {"muro_medio_centro_desde_arriba", {De(-247, 468), De(-766, -549)}, Direccion::Abajo},
    {"muro_medio_izquierda_desde_abajo", {Hasta(-330), De(-548, -473)}, Direccion::Arriba},
    {"muro_medio_derecha_desde_abajo", {Desde(551), De(-548, -473)}, Direccion::Arriba},
    {"muro_medio_centro_desde_abajo", {De(-247, 468), De(-548, -473)}, Direccion::Arriba},
    // The top wall.
    {"muro_alto_desde_arriba", {Todo, Hasta(-898)}, Direccion::Abajo},
    {"muro_alto_desde_abajo", {Todo, De(-897, -822)}, Direccion::Arriba},
    // After the opening walk.
    {"paso_izquierda", {Hasta(0), De(-313, -127)}, Direccion::Izquierda, true},
    {"paso_derecha", {Desde(57), De(-313, -127)}, Direccion::Derecha, true},
    // The sides of the passages through the middle wall end where the wall does (-549):
    // below it lies the middle corridor's floor, along which the figure walks to its doors.
    {"pasillo_medio_derecha", {De(-254, -241), De(-662, -549)}, Direccion::Derecha, true},
    {"pasillo_medio_izquierda", {De(471, 484), De(-662, -549)}, Direccion::Izquierda, true},
    {"pasillo_medio_derecha_fondo", {Desde(548), De(-662, -549)}, Direccion::Derecha, true},
    // Inside the top wall (above -898), not on the top corridor's floor that a walk up
    // reaches past the wall's foot.
    {"pasillo_alto_derecha", {De(-454, -441), De(-1011, -898)}, Direccion::Derecha, true},
    {"sala_izquierda", {Hasta(-153), Desde(-200)}, Direccion::Izquierda, true},
    {"sala_derecha", {Desde(227), Desde(-200)}, Direccion::Derecha, true},
    {"suelo_de_la_sala", {Todo, Desde(53)}, Direccion::Abajo, true, true},
};
constexpr int kNumMuros = int(std::size(kMuros));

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
