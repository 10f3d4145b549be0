#include "platform/imagestrip.h"

#include <QPainter>

#include "platform/canvas.h"

namespace platform {

ImageStrip::ImageStrip(int ancho, int alto, QObject* parent) : QObject(parent), ancho_(ancho), alto_(alto) {}

ImageStrip::ImageStrip(QObject* parent, const char* nombre, int ancho, int alto) : ImageStrip(ancho, alto, parent) {
  setObjectName(QString::fromLatin1(nombre));
}

int ImageStrip::anadirTira(const QImage& tira) {
  if (tira.isNull() || ancho_ <= 0 || alto_ <= 0) return 0;
  const QImage t = tira.convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int y = 0; y + alto_ <= t.height(); y += alto_)
    for (int x = 0; x + ancho_ <= t.width(); x += ancho_) {
      cuadros_.append(t.copy(x, y, ancho_, alto_));
      ++n;
    }
  return n;
}

bool ImageStrip::cargarTira(const QString& ruta) {
  QImage img;
  if (!img.load(ruta)) return false;
  return anadirTira(img) > 0;
}

void ImageStrip::anadir(const QImage& cuadro) {
  QImage c = cuadro.convertToFormat(QImage::Format_ARGB32);
  if (c.size() != QSize(ancho_, alto_))
    c = c.scaled(ancho_, alto_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  cuadros_.append(c);
}

QImage ImageStrip::frame(int i) const {
  if (i < 0 || i >= count()) return QImage();
  return cuadros_[i];
}

QImage ImageStrip::bitmap(int i) const {
  if (i < 0 || i >= count()) return QImage();
  QImage b(ancho_, alto_, QImage::Format_RGB32);
  b.fill(fondo_);
  QPainter p(&b);
  p.drawImage(0, 0, cuadros_[i]);
  return b;
}

void ImageStrip::draw(Canvas& lienzo, int x, int y, int i) const {
  if (i < 0 || i >= count()) return;
  lienzo.draw(x, y, cuadros_[i]);
}

}  // namespace platform
