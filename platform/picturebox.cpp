#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  canvas_ = std::make_unique<ImageCanvas>(&imagen_, [this] { cambiado(); });
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

PictureBox::~PictureBox() = default;

void PictureBox::setPicture(const QImage& imagen) {
  imagen_ = imagen;
  ajustarTamano();
  cambiado();
}

bool PictureBox::loadPicture(const QString& ruta) {
  QImage img;
  if (!img.load(ruta)) return false;
  setPicture(img);
  return true;
}

void PictureBox::clear() { setPicture(QImage()); }

Canvas& PictureBox::canvas() {
  if (imagen_.isNull() && width() > 0 && height() > 0) {
    imagen_ = QImage(width(), height(), QImage::Format_RGB32);
    imagen_.fill(Qt::white);
    transparenteValida_ = false;
  }
  return *canvas_;
}

void PictureBox::setStretch(bool on) {
  stretch_ = on;
  update();
}

void PictureBox::setCenter(bool on) {
  center_ = on;
  update();
}

void PictureBox::setTransparent(bool on) {
  transparent_ = on;
  cambiado();
}

void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  ajustarTamano();
}

void PictureBox::ajustarTamano() {
  if (autoSize_ && !imagen_.isNull()) resize(imagen_.size());
}

void PictureBox::cambiado() {
  transparenteValida_ = false;
  update();
}

void PictureBox::pintar(QPainter& p) const {
  if (imagen_.isNull()) return;
  const QImage* fuente = &imagen_;
  if (transparent_) {
    if (!transparenteValida_) {
      transparente_ = imagen_.convertToFormat(QImage::Format_ARGB32);
      const QRgb clave = transparente_.pixel(0, transparente_.height() - 1);
      for (int y = 0; y < transparente_.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(transparente_.scanLine(y));
        for (int x = 0; x < transparente_.width(); ++x)
          if (fila[x] == clave) fila[x] = 0;
      }
      transparenteValida_ = true;
    }
    fuente = &transparente_;
  }
  if (stretch_) {
    p.drawImage(QRect(0, 0, width(), height()), *fuente);
  } else if (center_) {
    p.drawImage(QPoint((width() - fuente->width()) / 2, (height() - fuente->height()) / 2), *fuente);
  } else {
    p.drawImage(QPoint(0, 0), *fuente);
  }
}

QImage PictureBox::rendered() const {
  QImage r(size(), QImage::Format_ARGB32);
  r.fill(Qt::transparent);
  QPainter p(&r);
  pintar(p);
  return r;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  pintar(p);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit mousePressed(e->button(), e->modifiers(), e->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const QPoint pos = e->position().toPoint();
  emit mouseReleased(e->button(), e->modifiers(), pos);
  if (clic_.soltar(e, rect().contains(pos))) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  clic_.dobleClic();
  emit doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit mouseMoved(e->modifiers(), e->position().toPoint());
}

namespace {

// The tiles of a picture over a size, as a fresh control's canvas would take them: a white
// picture of that size, the copies drawn row by row over it. An opaque tile covers every
// pixel, so its white ground is never seen and is not painted.
QImage Teselado(const QImage& tesela, const QSize& tam) {
  QImage r(tam, QImage::Format_RGB32);
  if (tesela.hasAlphaChannel()) r.fill(Qt::white);
  QPainter p(&r);
  for (int y = 0; y < tam.height(); y += tesela.height())
    for (int x = 0; x < tam.width(); x += tesela.width()) p.drawImage(QPoint(x, y), tesela);
  return r;
}

// The last tilings made. Several windows tile the same picture over the same full-screen
// size; they share one image (QImage shares its pixels until a control draws on its own
// copy), which saves both the drawing and the memory. A few entries are enough; the oldest
// goes first.
struct Mosaico {
  qint64 tesela;
  QSize tam;
  QImage imagen;
};
QList<Mosaico>& mosaicos() {
  static QList<Mosaico> m;
  return m;
}
constexpr int kMosaicosGuardados = 8;

}  // namespace

void RellenarMosaico(PictureBox* control, const QImage& imagen) {
  if (!control || imagen.isNull() || imagen.width() <= 0 || imagen.height() <= 0) return;
  const QSize tam = control->size();
  if (!control->picture().isNull() || tam.isEmpty()) {
    // Drawn over what the control already shows.
    Canvas& lienzo = control->canvas();
    for (int y = 0; y < tam.height(); y += imagen.height())
      for (int x = 0; x < tam.width(); x += imagen.width()) lienzo.draw(x, y, imagen);
    return;
  }
  QList<Mosaico>& guardados = mosaicos();
  for (const Mosaico& m : guardados)
    if (m.tesela == imagen.cacheKey() && m.tam == tam) {
      control->setPicture(m.imagen);
      return;
    }
  if (guardados.size() >= kMosaicosGuardados) guardados.removeFirst();
  guardados.append({imagen.cacheKey(), tam, Teselado(imagen, tam)});
  control->setPicture(guardados.last().imagen);
}

}  // namespace platform
