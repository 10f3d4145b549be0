#pragma once
// The maze's plan shared by its files: where the doors and their signs stand, in design
// coordinates (a sprite's world place is two thirds of them), and the rounding of world
// places to whole pixels.

#include <cmath>

namespace laberinto {

// Halves go to the even neighbour, as the figure's position is rounded.
inline int redondear(double v) { return int(std::nearbyint(v)); }

inline bool entre(int v, int desde, int hasta) { return v >= desde && v <= hasta; }

// Door pictures and signs, design coordinates, left to right.
constexpr int kPuertasArribaX[7] = {0, -782, -487, -182, 407, 704, 1007};
constexpr int kPuertasArribaY = -1331;
constexpr int kPuertasMediaX[4] = {0, -185, 110, 410};
constexpr int kPuertasMediaY = -808;
constexpr int kRotulosArribaX[7] = {0, -853, -535, -248, 337, 663, 953};
constexpr int kRotulosMediaX[4] = {0, -235, 50, 340};

}  // namespace laberinto
