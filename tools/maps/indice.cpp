/*
 * Turns index images into other index images, measures and pictures. RellenarFronteras and
 * Remuestrear produce the area numbers. Centroides, Piezas, TamanosPiezas and Vecinos measure the
 * result. LimpiarPiezas and ColorearGrafo adjust it, and Dibujar makes the final mask and picture.
 * Piece work goes through Etiquetar, which labels 4-connected runs of one value. The four-entry
 * kDx/kDy tables give the right, left, down and up neighbours, in that order, to every pass that
 * looks at neighbours.
 */
#include "indice.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
const int kDx[4] = {1, -1, 0, 0};
const int kDy[4] = {0, 0, 1, -1};
}  // namespace

void RellenarFronteras(Indice& im, int pasos) {
  for (int paso = 0; paso < pasos; ++paso) {
    // Reads come from im and writes go to siguiente, so each round grows the areas by just one
    // pixel into the lines. Frontier pixels (negative) and pixels outside the image are never
    // counted as candidates.
    Indice siguiente = im;
    bool cambio = false;
    for (int y = 0; y < im.alto; ++y)
      for (int x = 0; x < im.ancho; ++x) {
        if (im.at(x, y) != kFrontera) continue;
        // The most frequent area among the 8 neighbours; ties go to the smaller number so
        // that the result does not depend on scan order.
        std::map<int, int> cuenta;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int w = im.leer(x + dx, y + dy, 0);
            if (w > 0) ++cuenta[w];
          }
        int mejor = 0, veces = 0;
        for (const auto& [w, n] : cuenta)
          if (n > veces) mejor = w, veces = n;
        if (mejor > 0) {
          siguiente.at(x, y) = mejor;
          cambio = true;
        }
      }
    // A round with no change means every remaining frontier pixel has no area neighbour, so
    // further rounds would change nothing either.
    im = std::move(siguiente);
    if (!cambio) break;
  }
  for (int& w : im.v)
    if (w == kFrontera) w = 0;
}

Indice Remuestrear(const Indice& fuente, int ancho, int alto, const Ajuste& a,
                   const std::function<bool(int)>& filtro, QRect zona) {
  Indice r(ancho, alto);
  // The footprint is one target pixel seen in source pixels. With sx = 0.5 (half size), hu = 1:
  // for u = 10.0, u0 = floor(9.5) = 9 and u1 = floor(10.5) = 10, so source pixels 9 and 10 vote.
  // With sx = 2, hu = 0.25: u = 10.3 gives u0 = u1 = 10, a single pixel.
  const double hu = 0.5 / a.sx, hv = 0.5 / a.sy;  // half footprint in source pixels
  zona = zona.isNull() ? QRect(0, 0, ancho, alto) : zona.intersected(QRect(0, 0, ancho, alto));
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x) {
      const double u = (x + 0.5 - a.ox) / a.sx, v = (y + 0.5 - a.oy) / a.sy;
      const int u0 = int(std::floor(u - hu + 0.5)), u1 = std::max(u0, int(std::floor(u + hu - 0.5)));
      const int v0 = int(std::floor(v - hv + 0.5)), v1 = std::max(v0, int(std::floor(v + hv - 0.5)));
      std::map<int, int> cuenta;
      for (int j = v0; j <= v1; ++j)
        for (int i = u0; i <= u1; ++i) {
          int w = fuente.leer(i, j, 0);
          if (filtro && !filtro(w)) w = 0;
          // 0 is counted like any area, so a target pixel mostly over sea or filtered areas
          // becomes 0.
          ++cuenta[w];
        }
      // Ties: the pixel under the centre wins if it is among the tied, else the area.
      int centro = fuente.leer(int(std::floor(u)), int(std::floor(v)), 0);
      if (filtro && !filtro(centro)) centro = 0;
      int mejor = 0, veces = -1;
      for (const auto& [w, n] : cuenta)
        if (n > veces || (n == veces && w == centro)) mejor = w, veces = n;
      r.at(x, y) = mejor;
    }
  return r;
}

std::map<int, QPointF> Centroides(const Indice& im) {
  std::map<int, std::pair<QPointF, long>> suma;
  for (int y = 0; y < im.alto; ++y)
    for (int x = 0; x < im.ancho; ++x) {
      const int w = im.at(x, y);
      if (w <= 0) continue;
      auto& s = suma[w];
      // Only pixels above 0 are summed, so frontier and empty pixels never move a centroid.
      s.first += QPointF(x + 0.5, y + 0.5);
      ++s.second;
    }
  std::map<int, QPointF> r;
  for (const auto& [w, s] : suma) r[w] = s.first / double(s.second);
  return r;
}

namespace {
// Labels the 4-connected pieces: piece id per pixel (-1 for 0 pixels), and each piece's
// area and size.
struct Etiquetas {
  std::vector<int> pieza;
  std::vector<std::pair<int, int>> info;  // (area, size)
};
Etiquetas Etiquetar(const Indice& im) {
  Etiquetas e;
  e.pieza.assign(im.v.size(), -1);
  // The explicit stack keeps large areas from needing deep recursion. Pixels are labelled when
  // pushed, so each is pushed once, and sizes are counted when popped.
  std::vector<std::pair<int, int>> pila;
  for (int y = 0; y < im.alto; ++y)
    for (int x = 0; x < im.ancho; ++x) {
      const int w = im.at(x, y);
      if (w <= 0 || e.pieza[std::size_t(y) * im.ancho + x] >= 0) continue;
      const int id = int(e.info.size());
      e.info.push_back({w, 0});
      pila.assign(1, {x, y});
      e.pieza[std::size_t(y) * im.ancho + x] = id;
      while (!pila.empty()) {
        auto [cx, cy] = pila.back();
        pila.pop_back();
        ++e.info[id].second;
        for (int k = 0; k < 4; ++k) {
          const int nx = cx + kDx[k], ny = cy + kDy[k];
          if (!im.dentro(nx, ny) || im.at(nx, ny) != w || e.pieza[std::size_t(ny) * im.ancho + nx] >= 0) continue;
          e.pieza[std::size_t(ny) * im.ancho + nx] = id;
          pila.push_back({nx, ny});
        }
      }
    }
  return e;
}
}  // namespace

std::map<int, std::vector<int>> TamanosPiezas(const Indice& im) {
  std::map<int, std::vector<int>> r;
  for (const auto& [w, n] : Etiquetar(im).info) r[w].push_back(n);
  // Reverse iterators make std::sort order each list from largest to smallest.
  for (auto& [w, l] : r) std::sort(l.rbegin(), l.rend());
  return r;
}

void LimpiarPiezas(Indice& im, int minimo, bool unaPieza) {
  const Etiquetas e = Etiquetar(im);
  std::map<int, int> mayor;  // area -> id of its largest piece
  for (int id = 0; id < int(e.info.size()); ++id) {
    const int w = e.info[id].first;
    // On equal sizes the piece met first in row-major scan order stays the largest.
    if (!mayor.count(w) || e.info[id].second > e.info[mayor[w]].second) mayor[w] = id;
  }
  std::vector<std::map<int, int>> contacto(e.info.size());
  for (int y = 0; y < im.alto; ++y)
    for (int x = 0; x < im.ancho; ++x) {
      const int id = e.pieza[std::size_t(y) * im.ancho + x];
      if (id < 0) continue;
      for (int k = 0; k < 4; ++k) {
        const int w = im.leer(x + kDx[k], y + kDy[k], 0);
        // Edges to 0 and to the outside of the image are counted too. They are skipped only when
        // choosing the new area below.
        if (w != e.info[id].first) ++contacto[id][w];
      }
    }
  // Every decision uses the labels and contacts of the image as it was before this pass, in a
  // single pass. Example: with minimo 10, a 3-pixel piece of area 5 touching area 2 on four edges
  // and area 7 on two becomes 2.
  for (std::size_t i = 0; i < im.v.size(); ++i) {
    const int id = e.pieza[i];
    if (id < 0) continue;
    const bool quitar = e.info[id].second < minimo || (unaPieza && mayor[e.info[id].first] != id);
    if (!quitar) continue;
    int mejor = 0, veces = -1;
    for (const auto& [w, n] : contacto[id])
      if (w > 0 && n > veces) mejor = w, veces = n;
    im.v[i] = mejor;
  }
}

std::map<int, int> Piezas(const Indice& im) {
  std::map<int, int> r;
  // Each labelled piece adds one to its area, so an area split in three gives 3.
  for (const auto& [w, n] : Etiquetar(im).info) ++r[w];
  return r;
}

std::set<std::pair<int, int>> Vecinos(const Indice& im) {
  std::set<std::pair<int, int>> r;
  for (int y = 0; y < im.alto; ++y)
    for (int x = 0; x < im.ancho; ++x) {
      const int a = im.at(x, y);
      if (a <= 0) continue;
      for (int k = 0; k < 4; k += 2) {  // right and down cover every pair
        const int b = im.leer(x + kDx[k], y + kDy[k], 0);
        if (b > 0 && b != a) r.insert({std::min(a, b), std::max(a, b)});
      }
    }
  return r;
}

std::map<int, QColor> ColorearGrafo(const Indice& im, const std::vector<QColor>& paleta) {
  std::set<int> areas;
  for (int w : im.v)
    if (w > 0) areas.insert(w);
  const auto pares = Vecinos(im);
  std::map<int, QColor> r;
  std::map<int, std::size_t> usado;  // area -> palette slot
  // Areas are coloured greedily in ascending number, and only neighbours already coloured forbid a
  // slot.
  for (int a : areas) {
    std::set<std::size_t> prohibido;
    for (const auto& [p, q] : pares) {
      if (p == a && usado.count(q)) prohibido.insert(usado[q]);
      if (q == a && usado.count(p)) prohibido.insert(usado[p]);
    }
    // Start the search at a different slot per area so that the colours spread evenly.
    std::size_t slot = std::size_t(a) % paleta.size();
    // If every slot is forbidden, the loop wraps back to the starting slot and the area shares a
    // colour with a neighbour. Example: area 9 with four colours starts at slot 1.
    for (std::size_t k = 0; k < paleta.size() && prohibido.count(slot); ++k) slot = (slot + 1) % paleta.size();
    usado[a] = slot;
    r[a] = paleta[slot];
  }
  return r;
}

Mapa Dibujar(const Indice& im, const std::map<int, QColor>& relleno, QColor fondo, QColor borde,
             const std::vector<std::pair<QPoint, QPoint>>& lineasExtra) {
  Mapa m;
  m.mascara = im;
  Indice esBorde(im.ancho, im.alto);
  for (int y = 0; y < im.alto; ++y)
    for (int x = 0; x < im.ancho; ++x) {
      const int a = im.at(x, y);
      if (a > 0) {
        // Neighbours outside the image read as 0 and make no line here. The outer edge is drawn on
        // the empty side by the else branch.
        const int d = im.leer(x + 1, y, 0), b = im.leer(x, y + 1, 0);
        if ((d > 0 && d != a) || (b > 0 && b != a)) esBorde.at(x, y) = 1;
      } else {
        for (int k = 0; k < 4; ++k)
          if (im.leer(x + kDx[k], y + kDy[k], 0) > 0) esBorde.at(x, y) = 1;
      }
    }
  // The mask is cut before the extra lines are added, so inset frames appear in the picture but
  // never change the mask.
  for (std::size_t i = 0; i < im.v.size(); ++i)
    if (esBorde.v[i]) m.mascara.v[i] = 0;

  m.imagen = QImage(im.ancho, im.alto, QImage::Format_RGB32);
  m.imagen.fill(fondo);
  if (!lineasExtra.empty()) {
    // Decorative lines (inset frames) go on background pixels only.
    QImage capa(im.ancho, im.alto, QImage::Format_ARGB32);
    capa.fill(Qt::transparent);
    QPainter p(&capa);
    // Without antialiasing the line pixels are fully opaque or fully transparent, so the alpha
    // test below picks exact 1-pixel lines.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(borde, 1));
    for (const auto& [a, b] : lineasExtra) p.drawLine(a, b);
    p.end();
    for (int y = 0; y < im.alto; ++y)
      for (int x = 0; x < im.ancho; ++x)
        if (qAlpha(capa.pixel(x, y)) > 0 && im.at(x, y) == 0) esBorde.at(x, y) = 1;
  }
  for (int y = 0; y < im.alto; ++y)
    for (int x = 0; x < im.ancho; ++x) {
      const int w = m.mascara.at(x, y);
      // relleno.at throws std::out_of_range when an area in the mask has no fill.
      if (w > 0) m.imagen.setPixelColor(x, y, relleno.at(w));
      else if (esBorde.at(x, y)) m.imagen.setPixelColor(x, y, borde);
    }
  return m;
}
