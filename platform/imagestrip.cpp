/*
 * Keeps frames of one size, cut from strip pictures or added singly. Strips read from resource
 * paths are cut once per path and frame size into a static table shared by every list, and later
 * loads append those cached frames. The accessors check the index and give a null picture, or draw
 * nothing, when it is out of range.
 */
#include "platform/imagestrip.h"

#include <QHash>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/imagen.h"

namespace platform {

ImageStrip::ImageStrip(int ancho, int alto, QObject* parent) : QObject(parent), ancho_(ancho), alto_(alto) {}

ImageStrip::ImageStrip(QObject* parent, const char* nombre, int ancho, int alto) : ImageStrip(ancho, alto, parent) {
  setObjectName(QString::fromLatin1(nombre));
}

int ImageStrip::anadirTira(const QImage& tira) {
  // A null picture, or a frame size that is not positive, adds no frames.
  if (tira.isNull() || ancho_ <= 0 || alto_ <= 0) return 0;
  const QImage t = tira.convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  // With 16 x 16 frames and a 50 x 20 picture, only y 0 fits and x runs 0, 16, 32: three frames,
  // and the last 2 columns and 4 rows are dropped.
  for (int y = 0; y + alto_ <= t.height(); y += alto_)
    for (int x = 0; x + ancho_ <= t.width(); x += ancho_) {
      cuadros_.append(t.copy(x, y, ancho_, alto_));
      ++n;
    }
  return n;
}

namespace {

// The frames of the built-in strips (resources never change while the program runs), cut
// once per frame size: several windows load the same strips, and each gets the same frames,
// shared until one of them is changed.
struct ClaveTira {
  QString ruta;
  int ancho, alto;
  bool operator==(const ClaveTira&) const = default;
};
size_t qHash(const ClaveTira& c, size_t semilla = 0) { return qHashMulti(semilla, c.ruta, c.ancho, c.alto); }
QHash<ClaveTira, QVector<QImage>>& tirasCortadas() {
  static QHash<ClaveTira, QVector<QImage>> t;
  return t;
}

}  // namespace

bool ImageStrip::cargarTira(const QString& ruta) {
  // Only resource paths are cached; a file on disk is read and cut on every call.
  const bool recurso = ruta.startsWith(QLatin1String(":/"));
  const ClaveTira clave{ruta, ancho_, alto_};
  if (recurso) {
    const auto i = tirasCortadas().constFind(clave);
    if (i != tirasCortadas().constEnd()) {
      cuadros_ += *i;
      // A cached cut that gave no frames keeps returning false without reading again. A resource
      // that cannot be read is never cached, because the call returns before the insert.
      return !i->isEmpty();
    }
  }
  const QImage img = LeerImagen(ruta);
  if (img.isNull()) return false;
  const qsizetype antes = cuadros_.size();
  const int n = anadirTira(img);
  // Only the frames this call appended are stored, counted from the size before it.
  if (recurso) tirasCortadas().insert(clave, cuadros_.mid(antes));
  return n > 0;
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
  // The background is filled first, so the frame's transparent pixels show the list's background
  // colour.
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
