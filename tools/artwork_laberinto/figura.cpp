// segdxg1.DXG: the walking figure in eight directions of ten frames, the target ring, the
// magnifier, the figure's mark on the mini-map, the exit door and the hovered door.

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tools/artwork_laberinto/laberinto_dibujos.h"
#include "tools/paleta.h"

namespace laberinto {

// Every maze picture starts here: an ARGB32 image cleared to transparent. Any pixel left unpainted
// stays see-through, which the wall openings rely on.
QImage Lienzo(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// The pattern width is the picture width divided by patrones (integer division), so patrones must
// be at least 1. For example, the 96-pixel torch with 4 patterns gives 24-pixel frames. The last
// two members are value-initialised.
platform::ImagenColeccion Imagen(const QString& nombre, const QImage& img, int patrones) {
  return platform::ImagenColeccion{nombre, img, img.width() / patrones, img.height(), {}, {}};
}

namespace {

// The figure: seen from the back (dy < 0), the front (dy > 0) or the side (dy == 0), facing
// right (dx > 0) or left (dx < 0); `fase` 0..9 is the walking frame.
QImage Figura(int dx, int dy, int fase) {
  QImage img = Lienzo(72, 168);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // s runs one sine period over the ten frames. For example, fase 0 gives 0, fase 2 ≈ 0.95, fase 5
  // gives 0 again, and fase 7 ≈ -0.95. The legs and arms scale it.
  const double s = std::sin(fase * 2 * M_PI / 10);
  const double cx = 36;
  const double pie = 164;
  // Shadow.
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QPointF(cx, pie), 20, 5);
  const bool lado = dy == 0;
  // Legs: a side view swings them forward and back, a front or back view lifts them.
  p.setBrush(paleta::marino);
  if (lado) {
    // In the side view the two legs move opposite ways by up to 9 pixels. The sign flips when
    // facing left so the swing follows the heading.
    const double paso = 9 * s * (dx > 0 ? 1 : -1);
    p.drawRoundedRect(QRectF(cx - 5 + paso, pie - 36, 10, 36), 4, 4);
    p.drawRoundedRect(QRectF(cx - 5 - paso, pie - 36, 10, 36), 4, 4);
  } else {
    // In front and back views, positive alza lifts the left leg and negative alza lifts the right,
    // so each leg rises in turn by up to 5 pixels. dx shifts both legs 3 pixels in the diagonal
    // directions.
    const double alza = 5 * s;
    p.drawRoundedRect(QRectF(cx - 13 + dx * 3, pie - 36 - std::max(0.0, alza), 11, 36), 4, 4);
    p.drawRoundedRect(QRectF(cx + 2 + dx * 3, pie - 36 - std::max(0.0, -alza), 11, 36), 4, 4);
  }
  // Body and backpack.
  p.setBrush(paleta::coral);
  p.drawRoundedRect(QRectF(cx - 16, pie - 80, 32, 48), 10, 10);
  // The backpack is drawn from behind and from the side, placed behind the heading in the side
  // view. It is not drawn at all from the front.
  if (dy < 0 || lado) {
    p.setBrush(paleta::dorado);
    const double mx = lado ? (dx > 0 ? cx - 22 : cx + 6) : cx - 11;
    p.drawRoundedRect(QRectF(mx, pie - 76, lado ? 16 : 22, 30), 5, 5);
  }
  // Arms swing against the legs.
  p.setBrush(paleta::piel);
  const double brazo = 6 * s;
  if (lado) {
    // The side view shows a single hand, moving against the heading by up to 6 pixels.
    p.drawEllipse(QPointF(cx + brazo * (dx > 0 ? -1 : 1), pie - 46), 5, 6);
  } else {
    p.drawEllipse(QPointF(cx - 20, pie - 48 + brazo), 5, 6);
    p.drawEllipse(QPointF(cx + 20, pie - 48 - brazo), 5, 6);
  }
  // Head and hair.
  const double hx = cx + dx * 3;
  p.setBrush(paleta::piel);
  p.drawEllipse(QPointF(hx, pie - 94), 14, 15);
  p.setBrush(paleta::pelo);
  // From behind, a hair ellipse covers the head. Otherwise a hair cap sits on top and eyes are
  // added: one eye 7*dx off centre in the side view, two eyes shifted 2*dx for the diagonals.
  if (dy < 0) {
    p.drawEllipse(QPointF(hx, pie - 97), 15, 13);
  } else {
    QPainterPath pelo;
    pelo.moveTo(hx - 15, pie - 94);
    pelo.cubicTo(hx - 15, pie - 116, hx + 15, pie - 116, hx + 15, pie - 94);
    pelo.lineTo(hx + 10, pie - 101);
    pelo.lineTo(hx - 10, pie - 101);
    pelo.closeSubpath();
    p.drawPath(pelo);
    p.setBrush(paleta::marino);
    if (lado) {
      p.drawEllipse(QPointF(hx + 7 * dx, pie - 92), 2, 2.5);
    } else {
      p.drawEllipse(QPointF(hx - 5 + dx * 2, pie - 92), 2, 2.5);
      p.drawEllipse(QPointF(hx + 5 + dx * 2, pie - 92), 2, 2.5);
    }
  }
  return img;
}

// k 0..5 widens the ring by 2 pixels per step and fades it by 35 alpha. For example, k 5 gives
// radius 14 and alpha 80. The ellipse is flattened 2.2 times and placed near the bottom, like a
// ring on the floor.
QImage Anillo(int k) {
  QImage img = Lienzo(28, 48);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QColor c = paleta::dorado;
  c.setAlpha(255 - k * 35);
  p.setPen(QPen(c, 3));
  p.setBrush(Qt::NoBrush);
  const double r = 4 + k * 2;
  p.drawEllipse(QPointF(14, 40), r, r / 2.2);
  return img;
}

// A 48 x 48 button with a magnifier. encima turns the plate from navy to gold.
QImage Lupa(bool encima) {
  QImage img = Lienzo(48, 48);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(encima ? paleta::dorado : paleta::marino);
  p.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);
  p.setPen(QPen(paleta::cremaClaro, 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(paleta::azulClaro);
  p.drawEllipse(QPointF(20, 20), 11, 11);
  p.drawLine(QPointF(28, 28), QPointF(39, 39));
  return img;
}

// A 10 x 10 dot with a white rim: coral when encendida, gold otherwise.
QImage Diana(bool encendida) {
  QImage img = Lienzo(10, 10);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(encendida ? paleta::coral : paleta::dorado);
  p.drawEllipse(QRectF(1, 1, 8, 8));
  return img;
}

// A 48 x 72 exit button showing a door with a half-dark leaf and an arrow pointing out. encima
// switches the plate to gold.
QImage SalidaPuerta(bool encima) {
  QImage img = Lienzo(48, 72);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(encima ? paleta::dorado : paleta::marino);
  p.drawRoundedRect(QRectF(1, 0, 46, 71), 8, 8);
  p.setBrush(paleta::coral);
  p.drawRoundedRect(QRectF(10, 10, 28, 52), 4, 4);
  p.setBrush(paleta::maderaOscura);
  p.drawRect(QRectF(10, 10, 12, 52));
  p.setBrush(paleta::dorado);
  p.drawEllipse(QPointF(33, 38), 2.5, 2.5);
  // The arrow out.
  p.setPen(QPen(paleta::cremaClaro, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(26, 22), QPointF(42, 22));
  p.drawLine(QPointF(37, 17), QPointF(42, 22));
  p.drawLine(QPointF(37, 27), QPointF(42, 22));
  return img;
}

}  // namespace

// A door of the long walls; `estado` 0 closed, 1 open, 2 under the pointer.
QImage Puerta(int estado);

// Eight directions of ten frames give 80 figure pictures named with a two-digit number, such as
// manup01..manup10, where frame k uses fase k-1. Six rings, circ1..circ6, follow.
QList<platform::ImagenColeccion> ColeccionFigura() {
  struct Direccion {
    const char* nombre;
    int dx, dy;
  };
  const Direccion direcciones[] = {{"manup", 0, -1},    {"mandown", 0, 1},   {"mander", 1, 0},
                                   {"manizq", -1, 0},   {"manupder", 1, -1}, {"manupizq", -1, -1},
                                   {"mandoder", 1, 1},  {"mandoizq", -1, 1}};
  QList<platform::ImagenColeccion> l;
  for (const Direccion& d : direcciones)
    for (int k = 1; k <= 10; ++k)
      l << Imagen(QStringLiteral("%1%2").arg(QLatin1String(d.nombre)).arg(k, 2, 10, QLatin1Char('0')),
                  Figura(d.dx, d.dy, k - 1));
  for (int k = 1; k <= 6; ++k) l << Imagen(QStringLiteral("circ%1").arg(k), Anillo(k - 1));
  l << Imagen(QStringLiteral("lupa"), Lupa(false)) << Imagen(QStringLiteral("lupa2"), Lupa(true));
  // diana takes the lit colour and diana2 the plain one, while lupa2 and puertaS2 are the
  // highlighted forms.
  l << Imagen(QStringLiteral("diana"), Diana(true)) << Imagen(QStringLiteral("diana2"), Diana(false));
  l << Imagen(QStringLiteral("puertaS"), SalidaPuerta(false)) << Imagen(QStringLiteral("puertaS2"), SalidaPuerta(true));
  // Drawn by Puerta from escenario.cpp, so it has the same size and shape as the doors in
  // vector.DXG.
  l << Imagen(QStringLiteral("puerta22"), Puerta(2));
  return l;
}

}  // namespace laberinto
