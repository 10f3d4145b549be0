// The splash cover: the program's name over a landscape where one path splits into
// several towards a school of higher studies, a town and a workshop, under a rising sun.
// The splash writes the centre's name across the picture at rows 132-156 and the course
// at x 215-281, rows 303-328: both lie on plain bands of this picture.

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "dibujos.h"

using namespace paleta;

namespace {

// Side of the square cover, in pixels.
constexpr int kLado = 500;
// Rows 124–164, which contain the rows the splash writes the centre's name in.
const QRectF kBandaCentro(0, 124, kLado, 40);       // centre's name
// x 190–306, rows 296–336, which contain the course text's area.
const QRectF kPlacaCurso(190, 296, 116, 40);        // course (its text is wider than the label)

// The shape starts off-canvas at bottom left, rises to y0, passes through each point, and ends
// off-canvas at bottom right, so everything below the ridge is filled. Each curve's controls sit
// at the horizontal midpoint at the previous and next heights, giving flat tangents at every
// point. The last point should lie past kLado to cover the right edge.
QPainterPath Colina(double y0, std::initializer_list<QPointF> puntos) {
  QPainterPath c;
  c.moveTo(-10, kLado + 10);
  c.lineTo(-10, y0);
  QPointF previo(-10, y0);
  for (const QPointF& q : puntos) {
    const double mx = (previo.x() + q.x()) / 2;
    c.cubicTo(mx, previo.y(), mx, q.y(), q.x(), q.y());
    previo = q;
  }
  c.lineTo(kLado + 10, kLado + 10);
  c.closeSubpath();
  return c;
}

// Nube sets only the brush; it uses the caller's pen, which is NoPen here. All offsets scale with
// s.
void Nube(QPainter& p, QPointF c, double s) {
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawEllipse(c + QPointF(-16 * s, 4 * s), 14 * s, 10 * s);
  p.drawEllipse(c + QPointF(0, -4 * s), 17 * s, 14 * s);
  p.drawEllipse(c + QPointF(17 * s, 3 * s), 13 * s, 10 * s);
  p.drawRoundedRect(QRectF(c.x() - 28 * s, c.y() + 2 * s, 56 * s, 12 * s), 6 * s, 6 * s);
}

// Trunk 14·s tall rising from base, crown centred 20·s above base, and a lighter highlight toward
// the upper left.
void Arbol(QPainter& p, QPointF base, double s, QColor copa) {
  p.setBrush(QColor(132, 88, 56));
  p.drawRoundedRect(QRectF(base.x() - 2 * s, base.y() - 14 * s, 4 * s, 14 * s), 1.5 * s, 1.5 * s);
  p.setBrush(copa);
  p.drawEllipse(QPointF(base.x(), base.y() - 20 * s), 10 * s, 11 * s);
  p.setBrush(copa.lighter(112));
  p.drawEllipse(QPointF(base.x() - 3 * s, base.y() - 24 * s), 4.5 * s, 4 * s);
}

// A school of higher studies: columns and a pediment.
void Facultad(QPainter& p, QPointF base, double s) {
  // Body 68·s by 30·s, a plinth and entablature, then a pediment rising to 52·s above base. The
  // columns are drawn last, over the body.
  const double x = base.x(), y = base.y();
  p.setBrush(QColor(246, 240, 226));
  p.drawRect(QRectF(x - 34 * s, y - 30 * s, 68 * s, 30 * s));
  p.setBrush(QColor(226, 214, 190));
  p.drawRect(QRectF(x - 38 * s, y - 4 * s, 76 * s, 4 * s));
  p.drawRect(QRectF(x - 36 * s, y - 34 * s, 72 * s, 4 * s));
  QPolygonF fronton;
  fronton << QPointF(x - 40 * s, y - 34 * s) << QPointF(x, y - 52 * s) << QPointF(x + 40 * s, y - 34 * s);
  p.setBrush(coral);
  p.drawPolygon(fronton);
  p.setBrush(QColor(250, 230, 200));
  p.drawEllipse(QPointF(x, y - 40 * s), 4 * s, 4 * s);
  p.setBrush(QColor(214, 200, 176));
  for (int k = 0; k < 5; ++k) p.drawRect(QRectF(x - 28 * s + k * 13 * s, y - 29 * s, 5 * s, 25 * s));
}

// A workshop with a saw-tooth roof and a gear on its front.
void Taller(QPainter& p, QPointF base, double s) {
  const double x = base.x(), y = base.y();
  p.setBrush(QColor(200, 216, 236));
  p.drawRect(QRectF(x - 32 * s, y - 26 * s, 64 * s, 26 * s));
  p.setBrush(azul);
  QPolygonF tejado;
  tejado << QPointF(x - 34 * s, y - 26 * s);
  // Four teeth, each 17·s wide. Each tooth rises to its peak at its left side and drops at its
  // right. The polygon closes back from x + 34·s to the first point along the wall top.
  for (int k = 0; k < 4; ++k) {
    tejado << QPointF(x - 34 * s + k * 17 * s, y - 38 * s) << QPointF(x - 34 * s + (k + 1) * 17 * s, y - 26 * s);
  }
  p.drawPolygon(tejado);
  p.setBrush(QColor(120, 130, 150));
  p.drawRect(QRectF(x + 18 * s, y - 50 * s, 7 * s, 16 * s));
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(x + 24 * s, y - 56 * s), 5 * s, 4 * s);
  p.drawEllipse(QPointF(x + 31 * s, y - 62 * s), 4 * s, 3.2 * s);
  // Gear.
  const QPointF c(x - 12 * s, y - 13 * s);
  p.setBrush(dorado);
  for (int k = 0; k < 8; ++k) {
    const double t = k * M_PI / 4;
    // save/translate/rotate places each tooth about the gear centre c; restore keeps rotations
    // from adding up and leaves later drawing unrotated. t·180/π is simply k·45 degrees.
    p.save();
    p.translate(c);
    p.rotate(t * 180 / M_PI);
    // Each tooth spans 5·s to 9·s from the centre, so it sticks out beyond the 6.5·s hub drawn
    // next.
    p.drawRect(QRectF(-2 * s, -9 * s, 4 * s, 4 * s));
    p.restore();
  }
  p.drawEllipse(c, 6.5 * s, 6.5 * s);
  p.setBrush(QColor(200, 216, 236));
  p.drawEllipse(c, 2.5 * s, 2.5 * s);
  p.setBrush(QColor(120, 150, 190));
  p.drawRect(QRectF(x + 2 * s, y - 16 * s, 12 * s, 16 * s));
}

// A few small houses: the town (jobs, everyday life).
void Pueblo(QPainter& p, QPointF base, double s) {
  const QColor paredes[] = {QColor(255, 246, 222), QColor(252, 226, 196), QColor(240, 240, 230)};
  const double anchos[] = {18, 22, 16}, altos[] = {16, 22, 14};
  // Houses run left to right from 30·s left of base, each 3·s after the previous one.
  double x = base.x() - 30 * s;
  for (int k = 0; k < 3; ++k) {
    const double w = anchos[k] * s, h = altos[k] * s;
    p.setBrush(paredes[k]);
    p.drawRect(QRectF(x, base.y() - h, w, h));
    QPolygonF techo;
    techo << QPointF(x - 2 * s, base.y() - h) << QPointF(x + w / 2, base.y() - h - 9 * s) << QPointF(x + w + 2 * s, base.y() - h);
    // Only the middle house gets a coral roof.
    p.setBrush(k == 1 ? coral : QColor(214, 110, 84));
    p.drawPolygon(techo);
    p.setBrush(azulClaro);
    p.drawRect(QRectF(x + w / 2 - 3 * s, base.y() - h + 4 * s, 6 * s, 5 * s));
    x += w + 3 * s;
  }
}

// One branch of the path, from `desde` to `hasta`, `ancho0` wide at the start.
void Rama(QPainter& p, QPointF desde, QPointF control, QPointF hasta, double ancho0, double ancho1) {
  QPainterPath eje;
  eje.moveTo(desde);
  eje.quadTo(control, hasta);
  QPainterPath borde1, borde2;
  // 41 samples along the centre line.
  const int n = 40;
  QPolygonF izquierda, derecha;
  for (int k = 0; k <= n; ++k) {
    const double t = double(k) / n;
    const QPointF q = eje.pointAtPercent(t);
    const double ang = eje.angleAtPercent(t) * M_PI / 180;
    // Qt measures the angle counterclockwise with y pointing down, so the tangent on screen is
    // (cos, −sin). (sin, cos) is perpendicular to it.
    const QPointF normal(std::sin(ang), std::cos(ang));
    // Half-width falls linearly along the branch; for example, with 150 and 46, t = 0.5 gives a =
    // 49, a width of 98.
    const double a = (ancho0 + (ancho1 - ancho0) * t) / 2;
    izquierda << q + normal * a;
    // The other edge is prepended, so the joined polygon goes out along one side and back along
    // the other without crossing itself.
    derecha.prepend(q - normal * a);
  }
  p.drawPolygon(izquierda + derecha);
}

}  // namespace

QImage DibujarPortada() {
  // The canvas is made directly rather than through Lienzo, with the same opaque format.
  QImage img(kLado, kLado, QImage::Format_RGB32);
  img.fill(azulClaro);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(Qt::NoPen);

  // Sky: two calm bands of blue, sun rising behind the far hills.
  p.fillRect(QRectF(0, 0, kLado, 120), QColor(190, 222, 246));
  p.setBrush(QColor(255, 236, 160, 120));
  // The sun is centred on the far hill's base height, 262, so the hills drawn afterwards hide its
  // lower part.
  p.drawEllipse(QPointF(250, 262), 92, 92);
  p.setBrush(QColor(255, 222, 120));
  p.drawEllipse(QPointF(250, 262), 62, 62);
  Nube(p, QPointF(82, 206), 1.0);
  Nube(p, QPointF(420, 190), 0.85);
  Nube(p, QPointF(360, 232), 0.55);

  // Far hills with the three destinations.
  p.setBrush(QColor(186, 222, 160));
  // Drawn before the buildings so they stand on it; the nearer hill at y 300 lies below them.
  p.drawPath(Colina(262, {{90, 244}, {200, 262}, {320, 250}, {430, 236}, {510, 252}}));
  Facultad(p, QPointF(96, 252), 0.9);
  Taller(p, QPointF(418, 245), 0.9);
  Pueblo(p, QPointF(190, 262), 0.9);
  p.setBrush(QColor(150, 204, 126));
  p.drawPath(Colina(300, {{70, 284}, {170, 296}, {250, 286}, {350, 300}, {460, 280}, {510, 290}}));

  // The path: one wide road from the front that splits into three.
  p.setBrush(QColor(246, 222, 168));
  // The main road starts below the bottom edge, narrows from 150 to 46, and ends near row 372.
  // Each branch starts around (250, 380), inside that end, so the joints don't show, and each ends
  // at one building.
  Rama(p, QPointF(250, 510), QPointF(236, 430), QPointF(250, 372), 150, 46);
  Rama(p, QPointF(246, 380), QPointF(170, 330), QPointF(104, 258), 40, 8);
  Rama(p, QPointF(254, 380), QPointF(330, 330), QPointF(410, 250), 40, 8);
  Rama(p, QPointF(250, 380), QPointF(252, 320), QPointF(196, 266), 34, 6);

  // Near hills on both sides of the road.
  p.setBrush(QColor(118, 186, 100));
  // The near hills are drawn after the road, so they cover its edges.
  QPainterPath izq;
  izq.moveTo(-10, 340);
  izq.cubicTo(60, 322, 130, 350, 168, 400);
  izq.cubicTo(186, 430, 176, 470, 160, 510);
  izq.lineTo(-10, 510);
  izq.closeSubpath();
  p.drawPath(izq);
  QPainterPath der;
  der.moveTo(510, 330);
  der.cubicTo(440, 318, 366, 350, 334, 400);
  der.cubicTo(318, 430, 324, 470, 340, 510);
  der.lineTo(510, 510);
  der.closeSubpath();
  p.drawPath(der);
  Arbol(p, QPointF(40, 352), 1.2, QColor(86, 160, 86));
  Arbol(p, QPointF(76, 366), 0.9, QColor(98, 172, 90));
  Arbol(p, QPointF(462, 346), 1.25, QColor(86, 160, 86));
  Arbol(p, QPointF(428, 362), 0.85, QColor(104, 176, 96));

  // Signpost at the fork: three boards pointing to the three paths.
  p.setBrush(QColor(132, 88, 56));
  p.drawRoundedRect(QRectF(342, 356, 7, 70), 2, 2);
  const struct {
    double y;
    QColor color;
    bool derecha;
  } tablas[] = {{360, coral, false}, {378, azul, true}, {396, verde, false}};
  for (const auto& t : tablas) {
    QPolygonF f;
    if (t.derecha)
      f << QPointF(338, t.y) << QPointF(376, t.y) << QPointF(384, t.y + 7) << QPointF(376, t.y + 14) << QPointF(338, t.y + 14);
    else
      f << QPointF(353, t.y) << QPointF(315, t.y) << QPointF(307, t.y + 7) << QPointF(315, t.y + 14) << QPointF(353, t.y + 14);
    p.setBrush(t.color);
    p.drawPolygon(f);
    p.setBrush(QColor(255, 255, 255, 120));
    // The smaller of the first two x values is the board's left end whichever way it points, so
    // the stripe starts 6 pixels inside it.
    p.drawRect(QRectF(std::min(f.at(0).x(), f.at(1).x()) + 6, t.y + 6, 22, 2));
  }

  // Foreground: books, a pencil and flowers in the grass.
  const struct {
    QRectF r;
    QColor c;
  } libros[] = {{{34, 448, 84, 16}, azul}, {{40, 432, 74, 16}, coral}, {{30, 416, 80, 16}, dorado}};
  for (const auto& l : libros) {
    p.setBrush(l.c);
    p.drawRoundedRect(l.r, 3, 3);
    p.setBrush(QColor(255, 250, 236));
    p.drawRect(QRectF(l.r.right() - 10, l.r.top() + 3, 7, l.r.height() - 6));
    p.setBrush(l.c.darker(118));
    p.drawRect(QRectF(l.r.left() + 10, l.r.top(), 4, l.r.height()));
  }
  p.save();
  p.translate(420, 452);
  // Pencil rotated −28° about (420, 452); save/restore keep the rotation from reaching later
  // drawing.
  p.rotate(-28);
  p.setBrush(dorado);
  p.drawRect(QRectF(-36, -6, 60, 12));
  p.setBrush(QColor(246, 214, 170));
  QPolygonF punta;
  punta << QPointF(24, -6) << QPointF(40, 0) << QPointF(24, 6);
  p.drawPolygon(punta);
  p.setBrush(QColor(60, 60, 70));
  QPolygonF mina;
  mina << QPointF(35, -2) << QPointF(40, 0) << QPointF(35, 2);
  p.drawPolygon(mina);
  p.setBrush(coral);
  p.drawRoundedRect(QRectF(-44, -6, 10, 12), 3, 3);
  p.restore();
  const QColor flores[] = {QColor(255, 255, 255), QColor(255, 214, 90), QColor(244, 150, 170)};
  for (int k = 0; k < 16; ++k) {
    const bool izquierda = k % 2 == 0;
    // Ruido with seed 7 gives the same positions on every run. Even k fall in a left strip (x
    // 20–150) and odd k in a right strip (x 350–480), with y in 396–492.
    const double x = izquierda ? 20 + Ruido(k, 1, 7) * 130 : 350 + Ruido(k, 2, 7) * 130;
    const double y = 396 + Ruido(k, 3, 7) * 96;
    // Left flowers that land on the books are skipped, so fewer than 16 may appear.
    if (izquierda && x < 125 && y > 405 && y < 470) continue;  // keep the books clear
    p.setBrush(flores[k % 3]);
    for (int h = 0; h < 5; ++h) {
      // Five petals 72° apart on a circle of radius 3.
      const double t = h * 2 * M_PI / 5;
      p.drawEllipse(QPointF(x + 3 * std::cos(t), y + 3 * std::sin(t)), 2.2, 2.2);
    }
    p.setBrush(QColor(250, 190, 60));
    p.drawEllipse(QPointF(x, y), 1.6, 1.6);
  }

  // Calm bands for the splash's texts: a ribbon across for the centre, a plaque for the
  // course.
  p.setBrush(QColor(36, 58, 120, 40));
  // The shadow is shifted 3 down and drawn first, so only its lower edge shows.
  p.drawRect(kBandaCentro.translated(0, 3));
  p.setBrush(cremaClaro);
  p.drawRect(kBandaCentro);
  p.setBrush(dorado);
  // Gold rows 124–127 and 161–164 lie inside the band, on its top and bottom edges.
  p.drawRect(QRectF(0, kBandaCentro.top(), kLado, 3));
  p.drawRect(QRectF(0, kBandaCentro.bottom() - 3, kLado, 3));
  p.setBrush(QColor(132, 88, 56));
  // The post hangs from the plaque's bottom (row 336), centred at x 248 like the plaque.
  p.drawRect(QRectF(244, kPlacaCurso.bottom(), 8, 22));
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawRoundedRect(kPlacaCurso.translated(2, 3), 8, 8);
  p.setBrush(marino);
  p.drawRoundedRect(kPlacaCurso, 8, 8);
  p.setBrush(cremaClaro);
  p.drawRoundedRect(kPlacaCurso.adjusted(3, 3, -3, -3), 6, 6);

  // Title.
  QFont f(QStringLiteral("URW Gothic"));
  f.setPixelSize(72);
  f.setWeight(QFont::DemiBold);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  QPainterPath titulo;
  // addText puts the baseline at y = 0, so the path's bounding box is used to centre the title on
  // (250, 64).
  titulo.addText(0, 0, f, QStringLiteral("Sendara"));
  const QRectF caja = titulo.boundingRect();
  titulo.translate(250 - caja.center().x(), 64 - caja.center().y());
  p.setBrush(QColor(255, 255, 255));
  // The 10-pixel round-joined white stroke forms a halo around the letters. The shadow and the
  // navy fill are then painted over it.
  p.setPen(QPen(QColor(255, 255, 255), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(titulo);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(36, 58, 120, 60));
  p.drawPath(titulo.translated(3, 4));
  p.setBrush(marino);
  p.drawPath(titulo);
  // A small path mark under the title: three dots and a dash, in the palette.
  const QColor marcas[] = {coral, dorado, verde, azul};
  for (int k = 0; k < 4; ++k) {
    p.setBrush(marcas[k]);
    // Four rounded bars 20 wide, 28 apart, spanning x 196–300.
    p.drawRoundedRect(QRectF(196 + k * 28, 104, 20, 6), 3, 3);
  }
  return img;
}
