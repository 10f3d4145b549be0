// The zone map: a schematic of the Comunidad de Madrid. The outline is a simplified
// polygon of the region's border; the capital is drawn enlarged as a round shape in the
// middle, split among its seven zones; the rest of the region goes to the nearest of the
// other zones' towns, whose places are pushed outwards so that the enlarged capital does
// not swallow them.

#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "mapas.h"

namespace {

struct Zona {
  int numero;
  double lon, lat;  // the zone's main town (capital zones: see kZonasCapital)
  const char* nombre;
};

// Zones 1-7: the capital's districts in seven groups, placed by direction from the
// centre (degrees counter-clockwise from east, 0 = the central zone).
struct ZonaCapital {
  int numero;
  double angulo;
  const char* nombre;
};
const ZonaCapital kZonasCapital[] = {
    {1, -1, "Centro - Arganzuela - Retiro"},
    {2, 72, "Salamanca - Chamartín - Chamberí"},
    {3, 128, "Tetuán - Fuencarral - Moncloa"},
    {4, 215, "Latina - Carabanchel - Usera"},
    {5, 285, "Puente de Vallecas - Villa de Vallecas - Villaverde"},
    {6, 345, "Moratalaz - Vicálvaro - San Blas"},
    {7, 28, "Ciudad Lineal - Hortaleza - Barajas"},
};

// Zones 8-28: north 8-11, south 12-19, east 20-23, west 24-28.
const Zona kZonas[] = {
    {8, -3.63, 40.55, "Alcobendas - San Sebastián de los Reyes"},
    {9, -3.76, 40.64, "Tres Cantos - Colmenar Viejo"},
    {10, -3.51, 40.72, "Algete - Torrelaguna"},
    {11, -3.62, 40.98, "Sierra Norte"},
    {12, -3.73, 40.305, "Getafe"},
    {13, -3.765, 40.33, "Leganés"},
    {14, -3.825, 40.35, "Alcorcón"},
    {15, -3.865, 40.32, "Móstoles"},
    {16, -3.80, 40.28, "Fuenlabrada - Humanes"},
    {17, -3.76, 40.225, "Parla - Pinto"},
    {18, -3.66, 40.16, "Valdemoro - Ciempozuelos"},
    {19, -3.56, 40.03, "Aranjuez - Las Vegas"},
    {20, -3.33, 40.50, "Alcalá de Henares"},
    {21, -3.50, 40.45, "Torrejón de Ardoz - Coslada"},
    {22, -3.47, 40.31, "Rivas - Arganda del Rey"},
    {23, -3.22, 40.21, "Villarejo de Salvanés"},
    {24, -3.84, 40.42, "Pozuelo - Boadilla"},
    {25, -3.89, 40.49, "Las Rozas - Majadahonda"},
    {26, -4.03, 40.67, "Collado Villalba - Guadarrama"},
    {27, -4.12, 40.56, "El Escorial - Galapagar"},
    {28, -4.25, 40.34, "Navalcarnero - San Martín de Valdeiglesias"},
};

// The region's border, simplified (longitude, latitude), clockwise from the northern tip.
const double kContorno[][2] = {
    {-3.58, 41.16}, {-3.47, 41.13}, {-3.39, 41.06}, {-3.40, 40.97}, {-3.46, 40.89}, {-3.45, 40.80},
    {-3.42, 40.72}, {-3.38, 40.64}, {-3.29, 40.58}, {-3.19, 40.52}, {-3.15, 40.42}, {-3.08, 40.31},
    {-3.06, 40.19}, {-3.15, 40.11}, {-3.29, 40.06}, {-3.44, 40.01}, {-3.55, 39.89}, {-3.65, 39.93},
    {-3.71, 40.03}, {-3.79, 40.13}, {-3.91, 40.17}, {-4.04, 40.22}, {-4.19, 40.26}, {-4.34, 40.24},
    {-4.47, 40.27}, {-4.58, 40.32}, {-4.53, 40.38}, {-4.43, 40.45}, {-4.33, 40.54}, {-4.25, 40.62},
    {-4.17, 40.69}, {-4.06, 40.77}, {-3.96, 40.84}, {-3.86, 40.90}, {-3.78, 40.97}, {-3.70, 41.05},
    {-3.63, 41.12},
};

constexpr double kLonCentro = -3.7038, kLatCentro = 40.4168;  // Puerta del Sol
constexpr double kCosLat = 0.7612;                            // cos(40.45 degrees)
constexpr double kLonFoco = -3.76, kLatFoco = 40.30;

constexpr double kRadioCapital = 28;  // pixels

// Outline of the enlarged capital at angle t (radians): a round shape with a gentle wave.
double RadioCapital(double t) { return kRadioCapital * (1 + 0.07 * std::sin(3 * t + 0.4) + 0.04 * std::cos(5 * t)); }

}  // namespace

// Fisheye around the capital: a point at distance r from the centre moves to
// (m + 1) r / (m r / R + 1), which magnifies the middle m + 1 times and keeps distance R.
QPointF Ojo(QPointF p, double m, double radio) {
  const double r = std::hypot(p.x(), p.y());
  if (r <= 0 || r >= radio) return p;
  return p * ((m + 1) / (m * r / radio + 1));
}

bool MapaMadrid(MapaFuente& mapa, QStringList& informe, QString& error) {
  // Plain projection (pixels at 100 per degree, capital at the origin), then the fisheye,
  // then one scale and offset that fit the result into the picture with a margin.
  const auto plano = [](double lon, double lat) {
    return QPointF((lon - kLonCentro) * kCosLat * 100, -(lat - kLatCentro) * 100);
  };
  // The fisheye centres on the south of the capital, where the towns lie closest.
  const QPointF foco = plano(kLonFoco, kLatFoco);
  const double aumento = 2.0, alcance = 80;
  const auto ojo = [&](QPointF p) { return foco + Ojo(p - foco, aumento, alcance); };
  QPolygonF contorno;
  const int n = int(std::size(kContorno));
  for (int i = 0; i < n; ++i) {
    const QPointF a = plano(kContorno[i][0], kContorno[i][1]);
    const QPointF b = plano(kContorno[(i + 1) % n][0], kContorno[(i + 1) % n][1]);
    for (int k = 0; k < 20; ++k) contorno << ojo(a + (b - a) * (k / 20.0));
  }
  const QRectF caja = contorno.boundingRect();
  const double margen = 5;
  const double s = std::min((kAnchoMapas - 2 * margen) / caja.width(), (kAltoMapaCM - 2 * margen) / caja.height());
  const QPointF desplazamiento = QPointF(kAnchoMapas / 2.0, kAltoMapaCM / 2.0) - caja.center() * s;
  const auto final = [&](QPointF p) { return p * s + desplazamiento; };
  for (QPointF& p : contorno) p = final(p);
  const QPointF centro = final(ojo(QPointF(0, 0)));

  // Capital zones: a central disc and six sectors.
  std::vector<std::pair<int, QPointF>> semillasCapital;
  for (const auto& z : kZonasCapital) {
    if (z.angulo < 0) {
      semillasCapital.push_back({z.numero, centro});
    } else {
      const double t = z.angulo * std::numbers::pi / 180;
      semillasCapital.push_back({z.numero, centro + QPointF(std::cos(t), -std::sin(t)) * kRadioCapital * 0.72});
    }
  }
  // Other zones: their towns through the same fisheye, kept out of the capital's shape
  // and inside the outline.
  std::vector<std::pair<int, QPointF>> semillas;
  for (const auto& z : kZonas) {
    QPointF q = final(ojo(plano(z.lon, z.lat)));
    const QPointF d = q - centro;
    const double r = std::hypot(d.x(), d.y());
    if (r < kRadioCapital + 8) q = centro + d * ((kRadioCapital + 8) / r);
    for (int i = 0; i < 50 && !contorno.containsPoint(q, Qt::OddEvenFill); ++i) q = centro + (q - centro) * 0.97;
    semillas.push_back({z.numero, q});
  }

  Indice im(kAnchoMapas, kAltoMapaCM);
  for (int y = 0; y < im.alto; ++y)
    for (int x = 0; x < im.ancho; ++x) {
      const QPointF p(x + 0.5, y + 0.5);
      if (!contorno.containsPoint(p, Qt::OddEvenFill)) continue;
      const QPointF d = p - centro;
      const double t = std::atan2(-d.y(), d.x());
      const bool enCapital = std::hypot(d.x(), d.y()) <= RadioCapital(t);
      int mejor = 0;
      double dist = 1e18;
      if (enCapital) {
        // The central zone is a smaller disc; the ring goes to the nearest sector.
        if (std::hypot(d.x(), d.y()) <= RadioCapital(t) * 0.42) {
          mejor = 1;
        } else {
          for (const auto& [n, s] : semillasCapital) {
            if (n == 1) continue;
            const double e = std::hypot(p.x() - s.x(), p.y() - s.y());
            if (e < dist) dist = e, mejor = n;
          }
        }
      } else {
        for (const auto& [n, s] : semillas) {
          const double e = std::hypot(p.x() - s.x(), p.y() - s.y());
          if (e < dist) dist = e, mejor = n;
        }
      }
      im.at(x, y) = mejor;
    }

  // A zone's stray pieces (where its cell wraps round the capital) join a neighbour.
  LimpiarPiezas(im, 1, true);
  const auto piezas = Piezas(im);
  for (int k = 1; k <= 28; ++k)
    if (!piezas.count(k)) {
      error = QStringLiteral("zone %1 has no pixel").arg(k);
      return false;
    }
  QStringList varias;
  for (const auto& [w, n] : piezas)
    if (n > 1) varias << QStringLiteral("%1:%2").arg(w).arg(n);
  if (!varias.isEmpty()) {
    error = QStringLiteral("zones in several pieces: ") + varias.join(QLatin1Char(' '));
    return false;
  }
  informe << QStringLiteral("mapam: %1 pixels per degree at the edges, x%2 in the middle").arg(s * 100, 0, 'f', 1).arg(aumento + 1, 0, 'f', 1);

  mapa.indice = im;
  // The capital in warm tones, the rest of the region in greens and blues.
  Indice capital = im, resto = im;
  for (int& w : capital.v)
    if (w > 7) w = 0;
  for (int& w : resto.v)
    if (w <= 7) w = 0;
  mapa.relleno = ColorearGrafo(capital, {QColor(252, 196, 150), QColor(246, 170, 170), QColor(255, 222, 140),
                                         QColor(240, 186, 214)});
  const auto otros = ColorearGrafo(resto, {QColor(170, 216, 158), QColor(150, 202, 236), QColor(196, 226, 138),
                                           QColor(140, 208, 196), QColor(206, 190, 236), QColor(226, 232, 160)});
  mapa.relleno.insert(otros.begin(), otros.end());
  return true;
}

// Names of the zones, for the tool's listing.
QStringList NombresZonasMadrid() {
  QStringList r;
  for (const auto& z : kZonasCapital) r << QStringLiteral("%1 %2").arg(z.numero, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(z.nombre));
  for (const auto& z : kZonas) r << QStringLiteral("%1 %2").arg(z.numero, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(z.nombre));
  return r;
}
