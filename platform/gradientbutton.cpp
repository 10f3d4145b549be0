/*
 * Draws the button by picking one of three bodies from its state (pressed over hover over normal),
 * filling a rounded shape with two stacked vertical gradients, then drawing the caption with an
 * optional shadow. The same drawing serves the screen paint and the offscreen image, and the enter
 * and leave events keep the hover flag and ask for a repaint.
 */
#include "platform/gradientbutton.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace platform {

GradientButton::GradientButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
}

GradientButton::Estado GradientButton::estado() const {
  if (isDown()) return Estado::Pressed;
  if (encima_) return Estado::Hover;
  return Estado::Normal;
}

// The caption's advance plus 20 pixels of margin, at a fixed height of 30; a caption 60 pixels
// wide gives 80 x 30.
QSize GradientButton::sizeHint() const { return {fontMetrics().horizontalAdvance(text()) + 20, 30}; }

void GradientButton::enterEvent(QEnterEvent* e) {
  encima_ = true;
  update();
  QAbstractButton::enterEvent(e);
}

void GradientButton::leaveEvent(QEvent* e) {
  encima_ = false;
  update();
  QAbstractButton::leaveEvent(e);
}

void GradientButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  pintar(p);
}

QImage GradientButton::rendered() const {
  QImage img(size(), QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  pintar(p);
  return img;
}

void GradientButton::pintar(QPainter& p) const {
  const CuerpoBoton& c = estado() == Estado::Pressed ? pressed : estado() == Estado::Hover ? hover : normal;
  const int w = width(), h = height();
  // The percentage is clamped to 0..100 first; with h 30 and finGradiente1 40 the cut is 12, so
  // the first gradient fills rows 0-11 and the second rows 12-29. At 0 or 100 only one of the two
  // is drawn.
  const int corte = h * qBound(0, c.finGradiente1, 100) / 100;
  QPainterPath forma;
  forma.addRoundedRect(QRectF(0, 0, w, h), redondeoX, redondeoY);
  // Saved and restored so that the clip path and antialiasing stay on the body alone and do not
  // reach the text.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setClipPath(forma);
  if (corte > 0) {
    QLinearGradient g(0, 0, 0, corte);
    g.setColorAt(0, c.gradiente1.desde);
    g.setColorAt(1, c.gradiente1.hasta);
    p.fillRect(QRect(0, 0, w, corte), g);
  }
  if (corte < h) {
    QLinearGradient g(0, corte, 0, h);
    g.setColorAt(0, c.gradiente2.desde);
    g.setColorAt(1, c.gradiente2.hasta);
    p.fillRect(QRect(0, corte, w, h - corte), g);
  }
  p.restore();

  p.setFont(c.fuente ? *c.fuente : font());
  const QRect caja(0, 0, w, h);
  const int flags = Qt::AlignCenter | (partirTexto ? Qt::TextWordWrap : Qt::TextSingleLine);
  if (colorSombraTexto.isValid()) {
    p.setPen(colorSombraTexto);
    // With a radius above 0 the shadow text is drawn five times, at its offset and one pixel up,
    // down, left and right (a plus shape, since dx or dy is 0); with radius 0 it is drawn once.
    const int r = radioSombra > 0 ? 1 : 0;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (dx == 0 || dy == 0) p.drawText(caja.translated(desplazamientoSombra + QPoint(dx, dy)), flags, text());
  }
  p.setPen(isEnabled() ? c.colorFuente : QColor(Qt::gray));
  p.drawText(caja, flags, text());
}

}  // namespace platform
