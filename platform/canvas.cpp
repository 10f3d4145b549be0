/*
 * Carries out Canvas's drawing calls on a QPainter, following the pixel rules in the header. Each
 * call first hands an Operacion to registrar, then asks the subclass's comenzar for a painter. If
 * it gets nullptr the call ends with nothing drawn; otherwise it draws and then calls acabar.
 * Pieces made of whole rows or columns are drawn with fillRect under SoloRelleno, and calls that
 * set a pen, brush or font are wrapped in Guardado. Both turn antialiasing off, so edges land on
 * whole pixels. ImageCanvas begins and ends its own painter on an image for every call, while
 * PainterCanvas lends out a painter that is already active.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Saves the painter's state for one call that sets a pen, brush or font, and gives it back
// afterwards.
class Guardado {
 public:
  // The state is saved before antialiasing is turned off, so restore also brings back the caller's
  // hint.
  explicit Guardado(QPainter* p) : p_(p) {
    p_->save();
    p_->setRenderHint(QPainter::Antialiasing, false);
  }
  ~Guardado() { p_->restore(); }
  Guardado(const Guardado&) = delete;
  Guardado& operator=(const Guardado&) = delete;

 private:
  QPainter* p_;
};

// For a call that only fills with colours and copies pictures, which leave the painter's
// state as they found it: only antialiasing is turned off for it, without the cost of
// saving and restoring the whole state (a gradient is hundreds of such calls).
class SoloRelleno {
 public:
  // The hint is turned back on only if it was on to begin with.
  explicit SoloRelleno(QPainter* p) : p_(p), suavizado_(p->testRenderHint(QPainter::Antialiasing)) {
    if (suavizado_) p_->setRenderHint(QPainter::Antialiasing, false);
  }
  ~SoloRelleno() {
    if (suavizado_) p_->setRenderHint(QPainter::Antialiasing, true);
  }
  SoloRelleno(const SoloRelleno&) = delete;
  SoloRelleno& operator=(const SoloRelleno&) = delete;

 private:
  QPainter* p_;
  bool suavizado_;
};

// Puts the pair in order, so that (10, 5) becomes 5, 10 and the area [5, 10) can be formed.
void normalizar(int& a, int& b) {
  if (b < a) std::swap(a, b);
}

// The pixels of a line from (x0, y0) towards (x1, y1), the last one left out.
QPolygon pixelesDeLinea(int x0, int y0, int x1, int y1) {
  // This is Bresenham's walk, and it stops on reaching the end, so the end pixel is never added.
  // Equal points give an empty polygon. For example, (0,0) to (3,1) yields (0,0), (1,0) and (2,1).
  QPolygon puntos;
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {
    puntos.append(QPoint(x, y));
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  return puntos;
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// Copies the font, the colours and the brush style in force at the time of the call, so the record
// holds them.
Operacion Canvas::operacion(Operacion::Tipo t, int x1, int y1, int x2, int y2) const {
  Operacion o;
  o.tipo = t;
  o.x1 = x1;
  o.y1 = y1;
  o.x2 = x2;
  o.y2 = y2;
  o.fuente = font_;
  o.colorFuente = fontColor_;
  o.colorPluma = penColor_;
  o.colorBrocha = brushColor_;
  o.estiloBrocha = brushStyle_;
  return o;
}

// Flat caps and miter joins end the line at its given points, instead of extending it by half the
// pen's width.
void Canvas::prepararPluma(QPainter& p) const {
  if (penStyle_ == PenStyle::Clear) {
    p.setPen(Qt::NoPen);
    return;
  }
  QPen pen(penColor_);
  pen.setWidth(penWidth_);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (penStyle_ == PenStyle::Dash) pen.setStyle(Qt::DashLine);
  if (penStyle_ == PenStyle::Dot) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
}

QPoint Canvas::penPos() const {
  // The end of a pending text is measured with its stored metrics, kept in penPos_, and then
  // dropped, so each text is measured at most once.
  if (tras_) {
    penPos_ = tras_->desde + QPoint(tras_->medida.horizontalAdvance(tras_->texto), 0);
    tras_.reset();
  }
  return penPos_;
}

void Canvas::restablecer() {
  penColor_ = QColor(Qt::black);
  penWidth_ = 1;
  penStyle_ = PenStyle::Solid;
  penPos_ = QPoint();
  tras_.reset();
  brushColor_ = QColor(Qt::white);
  brushStyle_ = BrushStyle::Solid;
  font_ = QFont();
  fontColor_ = QColor(Qt::black);
}

void Canvas::moveTo(int x, int y) {
  registrar(operacion(Operacion::MoveTo, x, y, x, y));
  setPenPos(QPoint(x, y));
}

// The pen moves even when nothing is drawn. A horizontal line from 2 to 6 fills pixels 2 to 5, and
// from 6 to 2 it fills pixels 3 to 6, so the start pixel is always drawn and the end pixel is
// always left out.
void Canvas::lineTo(int x, int y) {
  const QPoint desde = penPos();
  registrar(operacion(Operacion::LineTo, desde.x(), desde.y(), x, y));
  penPos_ = QPoint(x, y);
  if (penStyle_ == PenStyle::Clear || desde == penPos_) return;
  QPainter* p = comenzar();
  if (!p) return;
  const bool recta = penWidth_ == 1 && penStyle_ == PenStyle::Solid && (desde.y() == y || desde.x() == x);
  if (recta) {  // the common case: one row or column, end pixel left out
    SoloRelleno g(p);
    if (desde.y() == y) {
      const int a = desde.x() < x ? desde.x() : x + 1;
      p->fillRect(QRect(a, y, std::abs(x - desde.x()), 1), penColor_);
    } else {
      const int a = desde.y() < y ? desde.y() : y + 1;
      p->fillRect(QRect(x, a, 1, std::abs(y - desde.y())), penColor_);
    }
  } else {
    Guardado g(p);
    // A thin solid diagonal is drawn as an explicit pixel list, so it leaves out the end pixel
    // like the straight case. Other widths and styles go through drawLine with the prepared pen.
    if (penWidth_ == 1 && penStyle_ == PenStyle::Solid) {
      p->setPen(QPen(penColor_, 1));
      p->drawPoints(pixelesDeLinea(desde.x(), desde.y(), x, y));
    } else {
      prepararPluma(*p);
      p->drawLine(desde, penPos_);
    }
  }
  acabar();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  registrar(operacion(Operacion::Rectangle, x1, y1, x2, y2));
  normalizar(x1, x2);
  normalizar(y1, y2);
  // A call with an empty area is still recorded but draws nothing.
  if (x1 == x2 || y1 == y2) return;
  QPainter* p = comenzar();
  if (!p) return;
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  if (penStyle_ == PenStyle::Solid || penStyle_ == PenStyle::Clear) {
    SoloRelleno g(p);
    if (brushStyle_ == BrushStyle::Solid) p->fillRect(area, brushColor_);
    if (penStyle_ == PenStyle::Solid) {
      // The outline inside the area: bands of the pen's width along each edge.
      const int w = std::min({penWidth_, area.width(), area.height()});
      p->fillRect(QRect(x1, y1, area.width(), w), penColor_);
      p->fillRect(QRect(x1, y2 - w, area.width(), w), penColor_);
      p->fillRect(QRect(x1, y1, w, area.height()), penColor_);
      p->fillRect(QRect(x2 - w, y1, w, area.height()), penColor_);
    }
  } else {
    Guardado g(p);
    if (brushStyle_ == BrushStyle::Solid) p->fillRect(area, brushColor_);
    prepararPluma(*p);
    p->setBrush(Qt::NoBrush);
    // The outline is shrunk by one pixel because QPainter's rectangle outline reaches one pixel
    // past the width and height. This puts the right and bottom lines on x2-1 and y2-1, inside the
    // area.
    p->drawRect(QRect(x1, y1, area.width() - 1, area.height() - 1));
  }
  acabar();
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
  registrar(operacion(Operacion::FillRect, x1, y1, x2, y2));
  normalizar(x1, x2);
  normalizar(y1, y2);
  // A clear brush or an empty area draws nothing.
  if (x1 == x2 || y1 == y2 || brushStyle_ == BrushStyle::Clear) return;
  QPainter* p = comenzar();
  if (!p) return;
  {
    SoloRelleno g(p);
    p->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brushColor_);
  }
  acabar();
}

void Canvas::figura(Operacion::Tipo t, int x1, int y1, int x2, int y2,
                    const std::function<void(QPainter&, const QRectF&)>& dibujar) {
  registrar(operacion(t, x1, y1, x2, y2));
  normalizar(x1, x2);
  normalizar(y1, y2);
  // A figure less than 2 pixels across in either direction draws nothing.
  if (x2 - x1 < 2 || y2 - y1 < 2) return;
  QPainter* p = comenzar();
  if (!p) return;
  {
    Guardado g(p);
    prepararPluma(*p);
    p->setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(brushColor_) : QBrush(Qt::NoBrush));
    // The pen is centred on the path, so the path is inset by half its width. For example,
    // (0,0)-(20,10) with a pen of 4 becomes (2, 2, 16, 6), and the line's outer edge stays on the
    // area.
    const double m = penStyle_ == PenStyle::Clear ? 0.0 : penWidth_ / 2.0;
    dibujar(*p, QRectF(x1 + m, y1 + m, x2 - x1 - 2 * m, y2 - y1 - 2 * m));
  }
  acabar();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  figura(Operacion::Ellipse, x1, y1, x2, y2, [](QPainter& p, const QRectF& r) { p.drawEllipse(r); });
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
  figura(Operacion::RoundRect, x1, y1, x2, y2,
         [rx, ry](QPainter& p, const QRectF& r) { p.drawRoundedRect(r, rx / 2.0, ry / 2.0); });
}

void Canvas::textOut(int x, int y, const QString& texto) {
  Operacion o = operacion(Operacion::TextOut, x, y, x, y);
  o.texto = texto;
  registrar(o);
  setPenPos(QPoint(x, y));
  if (texto.isEmpty()) return;
  QPainter* p = comenzar();
  // With no painter, the pen's end is still worked out later, using the font measured on the
  // canvas's metrics device.
  if (!p) {
    const QPaintDevice* d = dispositivoMetricas();
    tras_ = TrasTexto{d ? QFontMetrics(font_, d) : QFontMetrics(font_), texto, QPoint(x, y)};
    return;
  }
  {
    Guardado g(p);
    // The painter's device is the one texts are measured against.
    const QFontMetrics fm(font_, p->device());
    // With a solid brush, the background box and the pen's end are computed at once. With a clear
    // brush, the measurement waits until penPos is asked for. The baseline goes at y plus the
    // ascent, so (x, y) is the text's top-left corner.
    if (brushStyle_ == BrushStyle::Solid) {
      const int ancho = fm.horizontalAdvance(texto);
      p->fillRect(QRect(x, y, ancho, fm.height()), brushColor_);
      penPos_ = QPoint(x + ancho, y);
    } else {
      tras_ = TrasTexto{fm, texto, QPoint(x, y)};
    }
    p->setFont(font_);
    p->setPen(fontColor_);
    p->drawText(QPoint(x, y + fm.ascent()), texto);
  }
  acabar();
}

void Canvas::draw(int x, int y, const QImage& imagen) {
  Operacion o = operacion(Operacion::Draw, x, y, x + imagen.width(), y + imagen.height());
  o.tamImagen = imagen.size();
  registrar(o);
  if (imagen.isNull()) return;
  QPainter* p = comenzar();
  if (!p) return;
  {
    SoloRelleno g(p);
    p->drawImage(QPoint(x, y), imagen);
  }
  acabar();
}

void Canvas::stretchDraw(int left, int top, int right, int bottom, const QImage& imagen) {
  Operacion o = operacion(Operacion::StretchDraw, left, top, right, bottom);
  o.tamImagen = imagen.size();
  registrar(o);
  const int w = right - left, h = bottom - top;
  if (imagen.isNull() || w == 0 || h == 0) return;
  QPainter* p = comenzar();
  if (!p) return;
  {
    SoloRelleno g(p);
    // An inverted extent mirrors the picture over the normalised area.
    const QRect destino(std::min(left, right), std::min(top, bottom), std::abs(w), std::abs(h));
    // A negative width or height flips the picture on that axis. For example, right=0 and left=40
    // draws it mirrored left to right over x 0 to 40.
    if (w < 0 || h < 0)
      p->drawImage(destino, imagen.mirrored(w < 0, h < 0));
    else
      p->drawImage(destino, imagen);
  }
  acabar();
}

void Canvas::setPixel(int x, int y, const QColor& c) {
  Operacion o = operacion(Operacion::Pixel, x, y, x, y);
  o.colorPluma = c;
  registrar(o);
  QPainter* p = comenzar();
  if (!p) return;
  {
    SoloRelleno g(p);
    p->fillRect(QRect(x, y, 1, 1), c);
  }
  acabar();
}

// The base canvas keeps no pixels, so it always returns an invalid colour.
QColor Canvas::pixel(int, int) const { return QColor(); }

int Canvas::textWidth(const QString& texto) const {
  const QPaintDevice* d = dispositivoMetricas();
  const QFontMetrics fm = d ? QFontMetrics(font_, d) : QFontMetrics(font_);
  return fm.horizontalAdvance(texto);
}

// The height depends only on the font, not on the text.
int Canvas::textHeight(const QString&) const {
  const QPaintDevice* d = dispositivoMetricas();
  const QFontMetrics fm = d ? QFontMetrics(font_, d) : QFontMetrics(font_);
  return fm.height();
}

// ---------------------------------------------------------------------------

ImageCanvas::ImageCanvas(QImage* imagen, std::function<void()> alCambiar)
    : imagen_(imagen), alCambiar_(std::move(alCambiar)), pintor_(new QPainter) {}

ImageCanvas::~ImageCanvas() {
  if (pintor_->isActive()) pintor_->end();
  delete pintor_;
}

QPainter* ImageCanvas::comenzar() {
  if (!imagen_ || imagen_->isNull()) return nullptr;
  // Monochrome and indexed images are converted in place, before the first painter begins on them.
  // If begin fails, nullptr is returned, so acabar is not called.
  switch (imagen_->format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Invalid:
      *imagen_ = imagen_->convertToFormat(imagen_->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                     : QImage::Format_RGB32);
      break;
    default:
      break;
  }
  if (!pintor_->begin(imagen_)) return nullptr;
  return pintor_;
}

void ImageCanvas::acabar() {
  // The painter ends before the callback runs, so the callback sees the finished pixels.
  pintor_->end();
  if (alCambiar_) alCambiar_();
}

QColor ImageCanvas::pixel(int x, int y) const {
  // A point outside the image gives an invalid colour.
  if (!imagen_ || !imagen_->valid(x, y)) return QColor();
  return imagen_->pixelColor(x, y);
}

const QPaintDevice* ImageCanvas::dispositivoMetricas() const {
  return imagen_ && !imagen_->isNull() ? imagen_ : nullptr;
}

// Only a painter that is already active is lent out. Otherwise the call draws nothing.
QPainter* PainterCanvas::comenzar() { return pintor_ && pintor_->isActive() ? pintor_ : nullptr; }

const QPaintDevice* PainterCanvas::dispositivoMetricas() const {
  return pintor_ && pintor_->isActive() ? pintor_->device() : nullptr;
}

}  // namespace platform
