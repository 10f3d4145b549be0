/*
 * Paints the tool's fixed-size pictures with QPainter into opaque RGB32 images and returns them by
 * value. Each public Dibujar function starts a fresh canvas through Lienzo and draws layers back
 * to front, so later fills cover earlier ones. Suave, Motivo and Oscurecer are small painting
 * helpers shared by those functions, and the colours come from the paleta namespace. Ruido hashes
 * integer coordinates to a repeatable value, and RuidoPeriodico smooths it on a wrapping grid so
 * the floor grain matches across tile edges. The functions share no state and can be called in any
 * order.
 */
#include "dibujos.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

using namespace paleta;

namespace {

// Format_RGB32 has no alpha channel, so every picture starts opaque and translucent brushes blend
// onto the background colour.
QImage Lienzo(int w, int h, QColor fondo) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fondo);
  return img;
}

void Suave(QPainter& p) { p.setRenderHint(QPainter::Antialiasing, true); }

// Periodic value noise: a grid of `celda` pixels whose corner values wrap at `periodo`.
double RuidoPeriodico(double x, double y, int celda, int periodo, int semilla) {
  // Cells per period. celda must divide periodo and n must be above zero, or the % n below divides
  // by zero; for example, (16, 128) gives n = 8.
  const int n = periodo / celda;
  const double u = x / celda, v = y / celda;
  // floor rather than truncation keeps negative coordinates in the cell to their left.
  const int i = int(std::floor(u)), j = int(std::floor(v));
  const double fu = u - i, fv = v - j;
  // Double modulo maps any index into [0, n), for example a = -1, n = 8 gives 7. Index n therefore
  // reads the same corner as index 0, which makes the noise at x = periodo equal the noise at x =
  // 0.
  const auto valor = [&](int a, int b) { return Ruido(((a % n) + n) % n, ((b % n) + n) % n, semilla); };
  // Smoothstep 3f² − 2f³ has zero slope at the cell edges, so neighbouring cells join without
  // creases; for example, f = 0.5 gives 0.5.
  const double su = fu * fu * (3 - 2 * fu), sv = fv * fv * (3 - 2 * fv);
  // Bilinear blend of the four corner values: first along x on both rows, then between the rows
  // along y.
  const double a = valor(i, j) * (1 - su) + valor(i + 1, j) * su;
  const double b = valor(i, j + 1) * (1 - su) + valor(i + 1, j + 1) * su;
  return a * (1 - sv) + b * sv;
}

// Scales each channel by f. Since fromRgbF is given no alpha, the result is opaque whatever c's
// alpha was.
QColor Oscurecer(QColor c, double f) { return QColor::fromRgbF(c.redF() * f, c.greenF() * f, c.blueF() * f); }

}  // namespace

// quint32 arithmetic wraps modulo 2^32, so negative inputs and overflowing products are well
// defined. Each input has its own odd multiplier so that swapping x and y gives a different value,
// and the same inputs always give the same value.
double Ruido(int x, int y, int semilla) {
  quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(semilla) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps the low 24 bits and divides by 2^24, so the result lies in [0, 1) in steps of
  // 1/16777216; the largest value is 0xffffff / 0x1000000, which is below 1.
  return (h & 0xffffff) / double(0x1000000);
}

// 128 x 128 cream tile with noise grain and a diamond lattice, built to repeat seamlessly both
// ways.
QImage DibujarSuelo() {
  const int t = 128;
  QImage img = Lienzo(t, t, crema);
  // Paper grain: two octaves of periodic noise, a few levels of brightness either way.
  for (int y = 0; y < t; ++y)
    for (int x = 0; x < t; ++x) {
      // Coarse cells of 16 and fine cells of 4, both with period 128, so the tile repeats. The
      // weights sum to 1, so after subtracting 0.5, n lies in [-0.5, 0.5).
      const double n = 0.65 * RuidoPeriodico(x, y, 16, t, 1) + 0.35 * RuidoPeriodico(x, y, 4, t, 2) - 0.5;
      // Per-pixel grain in [-1, 1). It is not periodic, but since each pixel is independent no
      // seam can show.
      const double g = (Ruido(x, y, 3) - 0.5) * 2.0;
      // The shift stays within about ±5 levels; for example, n = 0.3, g = -0.4 gives lround(2.3) =
      // 2.
      const int d = int(std::lround(n * 9 + g));
      const QColor c = crema;
      // Red moves by only half the shift (integer division truncates toward zero, so d = -3 gives
      // -1), and clamp keeps every channel in 0..255.
      img.setPixelColor(x, y, QColor(std::clamp(c.red() + d / 2, 0, 255), std::clamp(c.green() + d, 0, 255),
                                     std::clamp(c.blue() + d, 0, 255)));
    }
  // A faint diamond lattice with small dots where the lines cross.
  QPainter p(&img);
  Suave(p);
  // Alpha 70 keeps the lattice faint over the grain.
  p.setPen(QPen(QColor(236, 214, 172, 70), 1.2));
  // Both line families have slope ±1 and are 64 apart, and k runs from -2 to 2 so that lines
  // starting left or right of the tile still cross it. Since 64 divides 128, the pattern continues
  // across tile joins.
  for (int k = -2; k <= 2; ++k) {
    p.drawLine(QPointF(k * 64 - 64, 0), QPointF(k * 64 + 64, t));
    // The two families cross at (64i, 64j) and at (64i + 32, 64j + 32), which are exactly where
    // the dots below are placed.
    p.drawLine(QPointF(k * 64 + 64 + 64, 0), QPointF(k * 64, t));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(232, 206, 160, 90));
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i) {
      // i and j reach 2, so dots also sit on x = 128 and y = 128; their halves there meet the
      // halves at 0 on the next tile.
      p.drawEllipse(QPointF(i * 64, j * 64), 2.2, 2.2);
      p.drawEllipse(QPointF(i * 64 + 32, j * 64 + 32), 2.2, 2.2);
    }
  return img;
}

namespace {
// The motif shared by the frame strips: a cream dot and a small gold diamond.
void Motivo(QPainter& p, QPointF c, bool rombo) {
  // Motivo sets its own pen and brush, so the caller's brush is changed afterwards.
  p.setPen(Qt::NoPen);
  if (rombo) {
    p.setBrush(dorado);
    QPolygonF d;
    // A diamond with a half-diagonal of 4, listed top, right, bottom, left.
    d << c + QPointF(0, -4) << c + QPointF(4, 0) << c + QPointF(0, 4) << c + QPointF(-4, 0);
    p.drawPolygon(d);
  } else {
    p.setBrush(cremaClaro);
    p.drawEllipse(c, 2.6, 2.6);
  }
}
}  // namespace

QImage DibujarMarco() {
  // The 23-pixel strip is mirrored about x = 11.5: navy at 0–1 and 21–22, edge shades at 2–3 and
  // 19–20, gold lines at 5 and 17.
  QImage img = Lienzo(23, 64, azul);
  QPainter p(&img);
  p.fillRect(0, 0, 2, 64, marino);
  p.fillRect(21, 0, 2, 64, marino);
  p.fillRect(2, 0, 2, 64, QColor(96, 146, 214));  // light edge
  p.fillRect(19, 0, 2, 64, QColor(58, 102, 176));  // shaded edge
  p.fillRect(5, 0, 1, 64, dorado);
  p.fillRect(17, 0, 1, 64, dorado);
  // Antialiasing is turned on only after the pixel-aligned fills, for the round motifs.
  Suave(p);
  Motivo(p, QPointF(11.5, 16), false);
  // The motifs are 32 apart, and 48 + 32 = 80 = 16 + 64, so the spacing carries on across vertical
  // tile joins.
  Motivo(p, QPointF(11.5, 48), true);
  return img;
}

QImage DibujarMarcoAr() {
  QImage img = Lienzo(1024, 50, azul);
  QPainter p(&img);
  p.fillRect(0, 0, 1024, 3, marino);
  p.fillRect(0, 3, 1024, 2, QColor(96, 146, 214));
  // A soft lighter wave across the band.
  Suave(p);
  QPainterPath ola;
  ola.moveTo(0, 40);
  // Six whole sine periods over 1024 pixels, so the wave starts and ends at y = 33. x steps by 4
  // and includes 1024, and the crest stays between rows 29 and 37.
  for (int x = 0; x <= 1024; x += 4) ola.lineTo(x, 33 + 4 * std::sin(x / 1024.0 * 2 * M_PI * 6));
  // Closing down to row 40 fills the area between the wave and the gold line.
  ola.lineTo(1024, 40);
  ola.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(82, 134, 206));
  p.drawPath(ola);
  // The horizontal bands below are filled with antialiasing off, and Suave turns it back on for
  // the motifs.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(0, 40, 1024, 2, dorado);
  p.fillRect(0, 42, 1024, 5, marino);
  p.fillRect(0, 47, 1024, 3, QColor(28, 44, 92));
  Suave(p);
  // x runs 16, 48, …, 1008, which gives 32 motifs. Odd k gives a diamond, so they alternate
  // starting with a dot. The +0.5 centres each motif on a pixel.
  for (int x = 16, k = 0; x < 1024; x += 32, ++k) Motivo(p, QPointF(x + 0.5, 19.5), k % 2 == 1);
  return img;
}

// The figure (56 x 168) walks into the door with its feet on the floor line; the menu's
// labels lie over the wall above the doors.
QImage DibujarParte() {
  // techo, zocalo and suelo are row positions: the ceiling's lower edge, the dado rail, and the
  // floor line where the figure's feet rest.
  const int w = 175, h = 305;
  const int techo = 20, zocalo = 222, suelo = 291;
  const QColor pared(250, 228, 186), paredBaja(238, 204, 154);
  QImage img = Lienzo(w, h, pared);
  QPainter p(&img);
  // Storey slab and ceiling.
  p.fillRect(0, 0, w, 3, QColor(150, 128, 104));
  // Ceiling fill covers rows 3–17, and the next line shades rows 18–19.
  p.fillRect(0, 3, w, techo - 5, QColor(226, 210, 182));
  p.fillRect(0, techo - 2, w, 2, QColor(200, 180, 148));
  // Lower wall, rail, skirting and floor boards.
  p.fillRect(0, zocalo, w, suelo - zocalo, paredBaja);
  // The rail occupies rows 218–221, just above the lower wall that starts at zocalo, with a
  // one-row highlight on top.
  p.fillRect(0, zocalo - 4, w, 4, madera);
  p.fillRect(0, zocalo - 4, w, 1, QColor(206, 146, 92));
  p.fillRect(0, suelo - 5, w, 5, maderaOscura);
  p.fillRect(0, suelo, w, h - suelo, QColor(194, 144, 98));
  p.fillRect(0, suelo, w, 2, QColor(214, 168, 120));
  // Two board seams, at rows 297 and 302.
  for (int k = 0; k < 2; ++k) p.fillRect(0, suelo + 6 + 5 * k, w, 1, QColor(172, 124, 84));
  for (int k = 0; k < 4; ++k) {
    // Joint positions wrap at the tile width: k = 0..3 gives x = 0, 73, 106 and 179 % 175 = 4. Odd
    // k are set 5 rows lower, giving a staggered look.
    const int x = (k * 53 + (k % 2) * 20) % w;
    p.fillRect(x, suelo + 2 + 5 * (k % 2), 1, 4, QColor(172, 124, 84));
  }
  Suave(p);
  // Things on the tile's edges are drawn at x = 0 and x = w so that the tiles join.
  for (int borde : {0, w}) {
    // Ceiling lamp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 200, 110));
    // Translucent glow around the lamp, drawn first so the shade covers its top.
    p.drawEllipse(QPointF(borde, techo + 14), 24, 9);
    p.setBrush(QColor(120, 110, 100));
    p.drawRect(QRectF(borde - 1, techo - 2, 2, 6));
    p.setBrush(dorado);
    QPainterPath lampara;
    lampara.moveTo(borde - 11, techo + 12);
    // Dome-shaped shade 22 wide; closeSubpath draws its flat bottom edge.
    lampara.cubicTo(borde - 10, techo + 2, borde + 10, techo + 2, borde + 11, techo + 12);
    lampara.closeSubpath();
    p.drawPath(lampara);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(borde, techo + 12), 5, 2.5);
    // Notice board with coloured notes.
    const QRectF tablon(borde - 17, 132, 34, 44);
    p.setBrush(maderaOscura);
    p.drawRoundedRect(tablon, 3, 3);
    p.setBrush(QColor(214, 166, 110));
    p.drawRoundedRect(tablon.adjusted(3, 3, -3, -3), 2, 2);
    const QColor notas[] = {QColor(255, 246, 150), QColor(170, 214, 240), QColor(250, 180, 186), QColor(190, 228, 170)};
    const QRectF hojas[] = {{borde - 12.0, 138, 10, 12}, {borde + 1.0, 137, 11, 10}, {borde - 11.0, 154, 11, 11},
                            {borde + 2.0, 151, 9, 14}};
    for (int k = 0; k < 4; ++k) {
      p.setBrush(notas[k]);
      p.drawRect(hojas[k]);
      p.setBrush(coral);
      // Pin centred 2 pixels below the top edge of each note.
      p.drawEllipse(hojas[k].center() + QPointF(0, -hojas[k].height() / 2 + 2), 1.3, 1.3);
    }
  }
  // The door: frame, leaf with two panels and a window, handle, a step of shadow.
  const double dx0 = 53, dx1 = 122, dy0 = suelo - 168;  // the 168-pixel figure fits the opening
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 28));
  // The shadow is the frame rectangle shifted by 3 right and down and cut 3 shorter so it also
  // ends at the floor line.
  p.drawRect(QRectF(dx0 - 6 + 3, dy0 - 6 + 3, dx1 - dx0 + 12, suelo - dy0 + 3));
  p.setBrush(madera);
  // The frame extends 6 pixels past the opening on the sides and top, and its bottom sits on
  // suelo.
  p.drawRoundedRect(QRectF(dx0 - 6, dy0 - 6, dx1 - dx0 + 12, suelo - dy0 + 6), 3, 3);
  p.setBrush(QColor(206, 146, 92));
  p.drawRect(QRectF(dx0 - 6, dy0 - 6, dx1 - dx0 + 12, 2));
  const QColor hoja(84, 156, 170), hojaClara(112, 182, 192), hojaOscura(64, 128, 142);
  p.setBrush(hoja);
  p.drawRect(QRectF(dx0, dy0, dx1 - dx0, suelo - dy0));
  p.setBrush(hojaOscura);
  // A darker strip 3 wide down the leaf's left edge.
  p.drawRect(QRectF(dx0, dy0, 3, suelo - dy0));
  // Window.
  p.setBrush(QColor(236, 246, 252));
  p.drawRoundedRect(QRectF(dx0 + 14, dy0 + 12, dx1 - dx0 - 28, 38), 4, 4);
  p.setBrush(azulClaro);
  // The glass is inset 2 pixels inside the white surround.
  p.drawRoundedRect(QRectF(dx0 + 16, dy0 + 14, dx1 - dx0 - 32, 34), 3, 3);
  p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(dx0 + 22, dy0 + 36), QPointF(dx0 + 34, dy0 + 22));
  p.setPen(Qt::NoPen);
  // Panels.
  for (const QRectF& r : {QRectF(dx0 + 10, dy0 + 62, dx1 - dx0 - 20, 40), QRectF(dx0 + 10, dy0 + 112, dx1 - dx0 - 20, 44)}) {
    p.setBrush(hojaOscura);
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(hojaClara);
    p.drawRoundedRect(r.adjusted(2, 2, 0, 0), 3, 3);
    p.setBrush(hoja);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 2, 2);
  }
  // Handle.
  p.setBrush(QColor(150, 110, 40));
  // The backplate is 12 pixels in from the leaf's right edge; the knob and its highlight are
  // centred on it.
  p.drawRoundedRect(QRectF(dx1 - 12, dy0 + 96, 5, 16), 2, 2);
  p.setBrush(dorado);
  p.drawEllipse(QPointF(dx1 - 9.5, dy0 + 104), 4, 4);
  p.setBrush(QColor(255, 236, 170));
  p.drawEllipse(QPointF(dx1 - 10.5, dy0 + 102.5), 1.4, 1.4);
  // Door number plate above the window (no text: the menu writes the labels).
  p.setBrush(cremaClaro);
  // Centred on the opening at x = 87.5 − 8.
  p.drawRoundedRect(QRectF((dx0 + dx1) / 2 - 8, dy0 + 2, 16, 7), 2, 2);
  return img;
}

QImage DibujarChica() {
  // Head-and-shoulders bust on white, drawn back to front: hair, shirt, neck, collar, face,
  // fringe, bow, features.
  QImage img = Lienzo(70, 110, Qt::white);
  QPainter p(&img);
  Suave(p);
  p.setPen(Qt::NoPen);
  const QColor pelo(112, 66, 42), peloClaro(140, 88, 56), camiseta = coral;
  // Hair behind, down to the shoulders.
  QPainterPath melena;
  melena.moveTo(14, 44);
  melena.cubicTo(12, 14, 58, 14, 56, 44);
  melena.cubicTo(57, 62, 60, 74, 54, 80);
  melena.lineTo(16, 80);
  melena.cubicTo(10, 74, 13, 62, 14, 44);
  p.setBrush(pelo);
  p.drawPath(melena);
  // Shirt and collar.
  QPainterPath cuerpo;
  cuerpo.moveTo(4, 110);
  cuerpo.cubicTo(4, 84, 18, 74, 35, 74);
  cuerpo.cubicTo(52, 74, 66, 84, 66, 110);
  cuerpo.closeSubpath();
  p.setBrush(camiseta);
  p.drawPath(cuerpo);
  // Two darker vertical stripes on the shirt.
  p.setBrush(Oscurecer(camiseta, 0.86));
  p.drawRect(QRectF(17, 96, 2, 14));
  p.drawRect(QRectF(51, 96, 2, 14));
  // Neck and face.
  p.setBrush(Oscurecer(piel, 0.92));
  p.drawRoundedRect(QRectF(29, 58, 12, 20), 4, 4);
  p.setBrush(Qt::white);
  QPolygonF cuello;
  // V-shaped white collar drawn over the neck's lower end.
  cuello << QPointF(26, 75) << QPointF(35, 86) << QPointF(44, 75) << QPointF(41, 73) << QPointF(35, 80) << QPointF(29, 73);
  p.drawPolygon(cuello);
  p.setBrush(piel);
  // The face, drawn after the neck so it covers the neck's top.
  p.drawEllipse(QPointF(35, 44), 16.5, 19);
  p.drawEllipse(QPointF(18.5, 46), 3, 4);  // ears
  p.drawEllipse(QPointF(51.5, 46), 3, 4);
  // Fringe.
  QPainterPath flequillo;
  flequillo.moveTo(17, 42);
  flequillo.cubicTo(16, 22, 52, 18, 54, 40);
  flequillo.cubicTo(46, 36, 40, 30, 37, 26);
  flequillo.cubicTo(33, 33, 24, 38, 17, 42);
  p.setBrush(pelo);
  p.drawPath(flequillo);
  p.setBrush(peloClaro);
  p.drawEllipse(QPointF(28, 27), 5, 2);
  // Bow.
  p.setBrush(dorado);
  p.drawEllipse(QPointF(49, 25), 4.5, 3);
  p.drawEllipse(QPointF(56, 27), 4.5, 3);
  p.setBrush(Oscurecer(dorado, 0.85));
  p.drawEllipse(QPointF(52.5, 26), 2, 2);
  // Face details.
  p.setBrush(QColor(60, 40, 36));
  p.drawEllipse(QPointF(29, 45), 2.2, 2.7);
  p.drawEllipse(QPointF(41, 45), 2.2, 2.7);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(29.8, 44.1), 0.8, 0.8);
  p.drawEllipse(QPointF(41.8, 44.1), 0.8, 0.8);
  p.setBrush(QColor(244, 150, 150, 150));
  p.drawEllipse(QPointF(24.5, 51.5), 3.2, 2.2);
  p.drawEllipse(QPointF(45.5, 51.5), 3.2, 2.2);
  p.setPen(QPen(QColor(60, 40, 36), 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(26, 40), QPointF(31, 39.4));
  p.drawLine(QPointF(39, 39.4), QPointF(44, 40));
  p.setPen(QPen(QColor(180, 70, 70), 1.5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath sonrisa;
  sonrisa.moveTo(30, 53);
  sonrisa.quadTo(35, 58, 40, 53);
  // With NoBrush the smile is only stroked. The quadratic's lowest point is 0.25·53 + 0.5·58 +
  // 0.25·53 = 55.5.
  p.setBrush(Qt::NoBrush);
  p.drawPath(sonrisa);
  return img;
}

// Side view facing right: skids first, then tail, fin and tail rotor, and the cabin over the
// tail's root.
QImage DibujarHeli() {
  QImage img = Lienzo(90, 40, Qt::white);
  QPainter p(&img);
  Suave(p);
  const QColor cuerpo = dorado, sombra = Oscurecer(dorado, 0.82), oscuro(64, 70, 90);
  p.setPen(Qt::NoPen);
  // Skids.
  p.setBrush(oscuro);
  p.drawRect(QRectF(44, 29, 2, 6));
  p.drawRect(QRectF(66, 29, 2, 6));
  p.drawRoundedRect(QRectF(36, 34.5, 42, 2.5), 1.2, 1.2);
  p.drawEllipse(QPointF(78, 34.5), 2, 1.6);
  // Tail boom and fin.
  QPainterPath cola;
  cola.moveTo(40, 17);
  cola.lineTo(12, 19);
  cola.lineTo(12, 23);
  cola.lineTo(40, 26);
  cola.closeSubpath();
  p.setBrush(cuerpo);
  p.drawPath(cola);
  QPainterPath aleta;
  aleta.moveTo(16, 20);
  aleta.lineTo(7, 9);
  aleta.lineTo(4, 9);
  aleta.lineTo(8, 23);
  aleta.closeSubpath();
  p.setBrush(coral);
  p.drawPath(aleta);
  // Tail rotor.
  p.setBrush(QColor(170, 176, 190, 170));
  p.drawEllipse(QPointF(8, 13), 6, 6);
  p.setBrush(oscuro);
  p.drawEllipse(QPointF(8, 13), 1.5, 1.5);
  // Cabin.
  QPainterPath cabina;
  cabina.moveTo(36, 24);
  cabina.cubicTo(36, 10, 50, 8, 62, 8);
  cabina.cubicTo(76, 8, 85, 16, 85, 22);
  cabina.cubicTo(85, 28, 78, 31, 66, 31);
  cabina.lineTo(44, 31);
  cabina.cubicTo(39, 31, 36, 28, 36, 24);
  p.setBrush(cuerpo);
  p.drawPath(cabina);
  p.setBrush(sombra);
  p.drawRoundedRect(QRectF(40, 26, 40, 5), 2.5, 2.5);
  p.setBrush(coral);
  p.drawRect(QRectF(37, 21, 20, 3));
  // Window.
  QPainterPath ventana;
  ventana.moveTo(63, 11);
  ventana.cubicTo(73, 11, 81, 15, 82, 21);
  ventana.lineTo(63, 21);
  ventana.closeSubpath();
  p.setBrush(azulClaro);
  p.drawPath(ventana);
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawRoundedRect(QRectF(66, 13, 3, 6), 1.5, 1.5);
  p.setBrush(QColor(236, 246, 252));
  p.drawRoundedRect(QRectF(50, 12, 9, 9), 2, 2);
  // Mast and main rotor.
  p.setBrush(oscuro);
  p.drawRect(QRectF(59, 3.5, 3, 6));
  // The blade runs from x = 20 to 82, wider than the cabin.
  p.drawRoundedRect(QRectF(20, 2.5, 82 - 20, 2.4), 1.2, 1.2);
  p.drawEllipse(QPointF(60.5, 3.7), 3, 2);
  return img;
}

// Sign on white: a shadow offset by 2, a dark rim, a wooden frame, a cream face and four screws.
QImage DibujarRotulon() {
  QImage img = Lienzo(105, 45, Qt::white);
  QPainter p(&img);
  Suave(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawRoundedRect(QRectF(3, 3, 101, 41), 7, 7);
  p.setBrush(maderaOscura);
  p.drawRoundedRect(QRectF(1, 1, 101, 41), 7, 7);
  p.setBrush(madera);
  p.drawRoundedRect(QRectF(2.5, 2.5, 98, 38), 6, 6);
  p.setBrush(cremaClaro);
  p.drawRoundedRect(QRectF(6, 4.5, 91, 34), 4, 4);
  // The lighter strip spans rows 6–20. The cream rectangle then covers rows 13–21, so only the
  // strip's rounded top remains as a highlight.
  p.setBrush(QColor(255, 252, 242));
  p.drawRoundedRect(QRectF(8, 6, 87, 14), 3, 3);
  p.setBrush(cremaClaro);
  p.drawRect(QRectF(8, 13, 87, 8));
  // Screws in the frame's corners.
  for (QPointF c : {QPointF(6.5, 6.5), QPointF(96.5, 6.5), QPointF(6.5, 36.5), QPointF(96.5, 36.5)}) {
    p.setBrush(QColor(210, 200, 180));
    p.drawEllipse(c, 2, 2);
    p.setBrush(QColor(140, 120, 96));
    // A horizontal slot across each screw head.
    p.drawRect(QRectF(c.x() - 1.2, c.y() - 0.35, 2.4, 0.7));
  }
  return img;
}
