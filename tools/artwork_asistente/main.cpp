// Draws the wizard's arrows: a 31 x 31 right-pointing arrow for each path (warm for
// ESO, blue for Bachillerato), on a transparent background, into the folder given as
// the only argument.
//
//   sendara_artwork_asistente <folder>

#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

struct Colores {
  QColor claro, oscuro, borde;
};

// The arrow's outline: a shaft on the left, a head on the right, corners rounded by the
// pen's round join.
QPainterPath contorno() {
  QPainterPath p;
  p.moveTo(3, 11);
  p.lineTo(15, 11);
  p.lineTo(15, 4);
  p.lineTo(28, 15.5);
  p.lineTo(15, 27);
  p.lineTo(15, 20);
  p.lineTo(3, 20);
  p.closeSubpath();
  return p;
}

QImage flecha(const Colores& c) {
  QImage img(31, 31, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath forma = contorno();
  // Soft shadow one pixel down and right.
  p.translate(1.2, 1.2);
  p.fillPath(forma, QColor(0, 0, 0, 70));
  p.translate(-1.2, -1.2);
  QLinearGradient g(0, 4, 0, 27);
  g.setColorAt(0.0, c.claro);
  g.setColorAt(1.0, c.oscuro);
  p.fillPath(forma, g);
  p.setPen(QPen(c.borde, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(forma);
  // A highlight along the upper edge of the shaft.
  p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
  p.drawLine(QPointF(4.5, 12.6), QPointF(14.5, 12.6));
  p.end();
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // no text is drawn: no window system needed
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <carpeta>\n", argv[0]);
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(carpeta)) {
    std::fprintf(stderr, "no se puede crear %s\n", argv[1]);
    return 1;
  }
  const Colores eso{QColor(255, 196, 90), QColor(226, 92, 20), QColor(140, 50, 10)};
  const Colores bachi{QColor(120, 190, 255), QColor(25, 90, 200), QColor(10, 40, 110)};
  bool ok = flecha(eso).save(carpeta + QStringLiteral("/flecha_eso.png"));
  ok = flecha(bachi).save(carpeta + QStringLiteral("/flecha_bachi.png")) && ok;
  if (!ok) {
    std::fprintf(stderr, "no se pudieron escribir los dibujos\n");
    return 1;
  }
  return 0;
}
