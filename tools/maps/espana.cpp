// The region map: kgeography's map of the autonomous communities, placed so that every
// fixed region point falls inside its region, with the island groups as insets and the
// two autonomous cities as small shapes around their points.

#include <QDir>
#include <QPainter>
#include <cmath>

#include "kgm.h"
#include "mapas.h"

QColor ColorFondoMapa() { return QColor(242, 247, 250); }
QColor ColorBordeMapa() { return QColor(84, 96, 112); }

namespace {

constexpr int kBaleares = 4, kCanarias = 5, kCeuta = 18, kMelilla = 19;

// Region k = line k of the region list; names as kgeography spells them.
const std::map<QString, int>& NumerosRegiones() {
  static const std::map<QString, int> m = {
      {QStringLiteral("Andalucia"), 1},           {QStringLiteral("Aragon"), 2},
      {QStringLiteral("Asturias"), 3},            {QStringLiteral("Balearic Islands"), 4},
      {QStringLiteral("Canary Islands"), 5},      {QStringLiteral("Cantabria"), 6},
      {QStringLiteral("Castile-La Mancha"), 7},   {QStringLiteral("Castile and Leon"), 8},
      {QStringLiteral("Catalonia"), 9},           {QStringLiteral("Extremadura"), 10},
      {QStringLiteral("Galicia"), 11},            {QStringLiteral("La Rioja"), 12},
      {QStringLiteral("Madrid"), 13},             {QStringLiteral("Murcia"), 14},
      {QStringLiteral("Navarre"), 15},            {QStringLiteral("Valencian Community"), 16},
      {QStringLiteral("Basque Country"), 17},
  };
  return m;
}

const std::map<int, QColor>& ColoresRegiones() {
  static const std::map<int, QColor> m = {
      {1, QColor(170, 216, 158)},  {2, QColor(203, 190, 236)}, {3, QColor(150, 206, 232)},
      {4, QColor(244, 168, 186)},  {5, QColor(255, 212, 112)}, {6, QColor(250, 188, 200)},
      {7, QColor(250, 230, 158)},  {8, QColor(246, 204, 156)}, {9, QColor(192, 226, 128)},
      {10, QColor(236, 214, 150)}, {11, QColor(136, 204, 186)}, {12, QColor(228, 160, 204)},
      {13, QColor(238, 124, 112)}, {14, QColor(182, 172, 232)}, {15, QColor(128, 186, 232)},
      {16, QColor(250, 178, 118)}, {17, QColor(150, 214, 150)}, {18, QColor(236, 142, 168)},
      {19, QColor(196, 158, 226)},
  };
  return m;
}

// Value of the mask at a fixed region point once the borders are cut: the point must
// lie inside its area and not on the border line (the line takes an area pixel whose
// right or lower neighbour is another area, and never an area pixel next to the sea).
bool PuntoDentro(const Indice& im, int region) {
  const int x = kPuntosRegionX[region - 1] - 1, y = kPuntosRegionY[region - 1] - 1;
  if (im.leer(x, y) != region) return false;
  const int d = im.leer(x + 1, y), b = im.leer(x, y + 1);
  return !((d > 0 && d != region) || (b > 0 && b != region));
}

// Least-squares fit, per axis, of scale and offset from the regions' centroids to their
// fixed points (mainland regions only: the insets are placed apart).
Ajuste AjustarARegiones(const Indice& fuente) {
  const auto c = Centroides(fuente);
  double sx = 0, sxx = 0, sX = 0, sxX = 0, sy = 0, syy = 0, sY = 0, syY = 0;
  int n = 0;
  for (int k = 1; k <= 17; ++k) {
    if (k == kBaleares || k == kCanarias || !c.count(k)) continue;
    // Target pixel k's centre lies at (X - 0.5, Y - 0.5) in continuous coordinates.
    const double x = c.at(k).x(), y = c.at(k).y(), X = kPuntosRegionX[k - 1] - 0.5, Y = kPuntosRegionY[k - 1] - 0.5;
    sx += x, sxx += x * x, sX += X, sxX += x * X;
    sy += y, syy += y * y, sY += Y, syY += y * Y;
    ++n;
  }
  Ajuste a;
  a.sx = (n * sxX - sx * sX) / (n * sxx - sx * sx);
  a.ox = (sX - a.sx * sx) / n;
  a.sy = (n * syY - sy * sY) / (n * syy - sy * sy);
  a.oy = (sY - a.sy * sy) / n;
  return a;
}

// Places an island group: the group is taken with the mainland fit, grown by a factor
// as near `crecimiento` as possible and moved by the smallest shift that puts the
// region's point inside one of its islands, without touching any other area or leaving
// the picture.
bool ColocarIslas(const Indice& fuente, const Ajuste& base, int region, double crecimiento, Indice& mapa,
                  QStringList& informe, QRect* caja) {
  int minx = 1 << 30, miny = 1 << 30, maxx = -1, maxy = -1;
  for (int y = 0; y < fuente.alto; ++y)
    for (int x = 0; x < fuente.ancho; ++x)
      if (fuente.at(x, y) == region) {
        minx = std::min(minx, x), maxx = std::max(maxx, x);
        miny = std::min(miny, y), maxy = std::max(maxy, y);
      }
  if (maxx < 0) return false;
  const QPointF centroFuente((minx + maxx + 1) / 2.0, (miny + maxy + 1) / 2.0);
  const QPointF ancla = base.aDestino(centroFuente);
  const auto soloRegion = [region](int w) { return w == region; };
  // Every growth and shift is tried; the cheapest valid one wins (a growth 0.05 away
  // from the wanted one costs as much as a shift of two pixels).
  double mejorCoste = 1e9;
  Indice mejor;
  QString nota;
  for (int paso = 0; paso <= 20; ++paso) {
    const double g = 1.0 + 0.05 * paso;
    for (int dy = -12; dy <= 12; ++dy)
      for (int dx = -12; dx <= 12; ++dx) {
        const double coste = std::abs(g - crecimiento) * 40 + std::hypot(dx, dy);
        if (coste >= mejorCoste) continue;
        Ajuste a;
        a.sx = base.sx * g, a.sy = base.sy * g;
        a.ox = ancla.x() + dx - centroFuente.x() * a.sx;
        a.oy = ancla.y() + dy - centroFuente.y() * a.sy;
        const QPointF p0 = a.aDestino(QPointF(minx, miny)), p1 = a.aDestino(QPointF(maxx + 1, maxy + 1));
        const QRect zona = QRectF(p0, p1).toAlignedRect().adjusted(-2, -2, 2, 2);
        if (zona.left() < 0 || zona.top() < 0 || zona.right() >= mapa.ancho || zona.bottom() >= mapa.alto) continue;
        const Indice islas = Remuestrear(fuente, mapa.ancho, mapa.alto, a, soloRegion, zona);
        if (!PuntoDentro(islas, region)) continue;
        bool valido = true;
        for (int y = zona.top(); y <= zona.bottom() && valido; ++y)
          for (int x = zona.left(); x <= zona.right() && valido; ++x) {
            if (islas.at(x, y) != region) continue;
            for (int ey = -2; ey <= 2 && valido; ++ey)
              for (int ex = -2; ex <= 2 && valido; ++ex) {
                const int w = mapa.leer(x + ex, y + ey);
                if (w != 0 && w != region) valido = false;
              }
          }
        if (!valido) continue;
        mejorCoste = coste;
        mejor = islas;
        nota = QStringLiteral("region %1: islands grown x%2, moved (%3, %4)").arg(region).arg(g, 0, 'f', 2).arg(dx).arg(dy);
      }
  }
  if (mejor.v.empty()) return false;
  QRect r;
  for (int y = 0; y < mapa.alto; ++y)
    for (int x = 0; x < mapa.ancho; ++x)
      if (mejor.at(x, y) == region) {
        mapa.at(x, y) = region;
        r |= QRect(x, y, 1, 1);
      }
  informe << nota;
  if (caja) *caja = r;
  return true;
}

// A small round shape (radii in pixels) centred on the region's point.
void DibujarCiudad(Indice& mapa, int region, double rx, double ry) {
  const double cx = kPuntosRegionX[region - 1] - 0.5, cy = kPuntosRegionY[region - 1] - 0.5;
  for (int y = 0; y < mapa.alto; ++y)
    for (int x = 0; x < mapa.ancho; ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0 && mapa.at(x, y) == 0) mapa.at(x, y) = region;
    }
}

// The inset's frame: a line above and one left of the Canary Islands, out to the
// picture's edges, with the corner cut as far as needed to keep two pixels clear of the
// mainland.
std::vector<std::pair<QPoint, QPoint>> MarcoRecuadro(const Indice& im, QRect islas) {
  const int t = islas.top() - 4, l = islas.left() - 4;
  for (int c = 0; c < 40; ++c) {
    std::vector<std::pair<QPoint, QPoint>> lineas = {
        {QPoint(l + c, t), QPoint(kAnchoMapas - 1, t)},
        {QPoint(l, t + c), QPoint(l, kAltoMapa - 1)},
    };
    if (c > 0) lineas.push_back({QPoint(l, t + c), QPoint(l + c, t)});
    QImage capa(im.ancho, im.alto, QImage::Format_ARGB32);
    capa.fill(Qt::transparent);
    QPainter p(&capa);
    p.setPen(QPen(Qt::black, 1));
    for (const auto& [a, b] : lineas) p.drawLine(a, b);
    p.end();
    bool libre = true;
    for (int y = 0; y < im.alto && libre; ++y)
      for (int x = 0; x < im.ancho && libre; ++x) {
        if (qAlpha(capa.pixel(x, y)) == 0) continue;
        for (int dy = -2; dy <= 2 && libre; ++dy)
          for (int dx = -2; dx <= 2 && libre; ++dx)
            if (im.leer(x + dx, y + dy) != 0) libre = false;
      }
    if (libre) return lineas;
  }
  return {};
}

}  // namespace

bool MapaEspana(const QString& carpetaKgeography, MapaFuente& mapa, QStringList& informe, QString& error) {
  MapaKgm kgm;
  if (!LeerKgm(QDir(carpetaKgeography).filePath(QStringLiteral("spain.kgm")), kgm, error)) return false;
  Indice fuente;
  if (!IndiceDesdeKgm(kgm, NumerosRegiones(), {QStringLiteral("Frontier"), QStringLiteral("External frontier")},
                      fuente, error))
    return false;
  RellenarFronteras(fuente, 3);

  const Ajuste a = AjustarARegiones(fuente);
  informe << QStringLiteral("mapa: scale %1 x %2, offset (%3, %4)")
                 .arg(a.sx, 0, 'f', 3)
                 .arg(a.sy, 0, 'f', 3)
                 .arg(a.ox, 0, 'f', 1)
                 .arg(a.oy, 0, 'f', 1);
  Indice im = Remuestrear(fuente, kAnchoMapas, kAltoMapa, a,
                          [](int w) { return w != kBaleares && w != kCanarias; });

  // Mainland points that the plain fit misses are reported; the picture is then wrong.
  for (int k = 1; k <= 17; ++k) {
    if (k == kBaleares || k == kCanarias) continue;
    if (!PuntoDentro(im, k)) {
      error = QStringLiteral("the point of region %1 is not inside it").arg(k);
      return false;
    }
  }
  // The cities first, so that the island groups keep clear of them.
  DibujarCiudad(im, kCeuta, 4.2, 2.8);
  DibujarCiudad(im, kMelilla, 3.0, 3.4);
  if (!ColocarIslas(fuente, a, kBaleares, 1.1, im, informe, nullptr)) {
    error = QStringLiteral("no placement of the Balearic Islands holds their point");
    return false;
  }
  QRect cajaCanarias;
  if (!ColocarIslas(fuente, a, kCanarias, 1.3, im, informe, &cajaCanarias)) {
    error = QStringLiteral("no placement of the Canary Islands holds their point");
    return false;
  }
  for (int k = 1; k <= kRegiones; ++k)
    if (!PuntoDentro(im, k)) {
      error = QStringLiteral("the point of region %1 is not inside it").arg(k);
      return false;
    }

  mapa.indice = im;
  mapa.relleno = ColoresRegiones();
  mapa.lineas = MarcoRecuadro(im, cajaCanarias);
  const auto piezas = Piezas(im);
  QStringList p;
  for (const auto& [w, n] : piezas) p << QStringLiteral("%1:%2").arg(w).arg(n);
  informe << QStringLiteral("mapa pieces per region: ") + p.join(QLatin1Char(' '));
  return true;
}
