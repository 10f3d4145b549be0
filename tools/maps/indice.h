#pragma once
// Index images: one area number per pixel (0 = no area), the form every map takes
// before it becomes a picture and a mask.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct Indice {
  int ancho = 0, alto = 0;
  std::vector<int> v;

  Indice() = default;
  Indice(int w, int h, int valor = 0) : ancho(w), alto(h), v(std::size_t(w) * h, valor) {}
  bool dentro(int x, int y) const { return x >= 0 && y >= 0 && x < ancho && y < alto; }
  int& at(int x, int y) { return v[std::size_t(y) * ancho + x]; }
  int at(int x, int y) const { return v[std::size_t(y) * ancho + x]; }
  // Value at (x, y), `fuera` outside the image.
  int leer(int x, int y, int fuera = 0) const { return dentro(x, y) ? at(x, y) : fuera; }
};

constexpr int kFrontera = -1;  // source pixels of a drawn frontier line

// Gives every frontier pixel the area of a neighbouring pixel, growing the areas into the
// lines for at most `pasos` rounds; what is left becomes 0.
void RellenarFronteras(Indice& im, int pasos = 4);

// Affine placement of a source index image into a target: target pixel centre
// (x + 0.5, y + 0.5) maps to source ((x + 0.5 - ox) / sx, (y + 0.5 - oy) / sy).
struct Ajuste {
  double sx = 1, sy = 1, ox = 0, oy = 0;
  QPointF aDestino(QPointF fuente) const { return {fuente.x() * sx + ox, fuente.y() * sy + oy}; }
};

// Resamples `fuente` into a target of the given size: each target pixel takes the most
// frequent area under its footprint (no blending, so no new values appear). Only areas
// accepted by `filtro` are taken; the rest counts as 0.
// `zona`, when given, limits the work to that part of the target (the rest stays 0).
Indice Remuestrear(const Indice& fuente, int ancho, int alto, const Ajuste& a,
                   const std::function<bool(int)>& filtro = nullptr, QRect zona = QRect());

// Centroid of each area of the image (source pixel coordinates, pixel centres).
std::map<int, QPointF> Centroides(const Indice& im);

// Number of 4-connected pieces of each area.
std::map<int, int> Piezas(const Indice& im);

// Sizes (pixels) of the 4-connected pieces of each area, largest first.
std::map<int, std::vector<int>> TamanosPiezas(const Indice& im);

// Gives every piece of an area smaller than `minimo` pixels, and every piece but the
// largest when `unaPieza`, to the area it shares the longest edge with (0 when it
// touches nothing else).
void LimpiarPiezas(Indice& im, int minimo, bool unaPieza);

// Pairs of areas that touch (4-neighbourhood), each pair once with a < b.
std::set<std::pair<int, int>> Vecinos(const Indice& im);

// A colour per area such that touching areas differ, picked from `paleta` in order.
std::map<int, QColor> ColorearGrafo(const Indice& im, const std::vector<QColor>& paleta);

// The final mask and picture of a map. The mask is the index image with 1-pixel border
// lines cut out of it (value 0); the picture paints every area pixel of the mask with its
// area's fill, every border pixel with `borde` and the rest with `fondo`.
// Borders: between two areas the line lies on the upper/left area's side; along the
// outer edge it lies outside the areas, so that coasts do not eat small areas.
struct Mapa {
  Indice mascara;
  QImage imagen;
};
Mapa Dibujar(const Indice& im, const std::map<int, QColor>& relleno, QColor fondo, QColor borde,
             const std::vector<std::pair<QPoint, QPoint>>& lineasExtra = {});
