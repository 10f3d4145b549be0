#pragma once
// A drawing surface whose coordinates follow these rules, so that every drawing of the
// program lands on the pixels its figures were designed for:
//  - rectangle(x1, y1, x2, y2) fills [x1, x2) x [y1, y2) with the brush and draws its
//    outline with the pen inside that area (right and bottom edges excluded);
//  - fillRect fills [x1, x2) x [y1, y2) with the brush only;
//  - lineTo draws from the pen position and leaves out the last pixel;
//  - textOut puts the top-left corner of the text at (x, y) and fills the text's
//    background with the brush unless the brush is clear;
//  - setting the brush colour makes the brush solid again;
//  - stretchDraw mirrors the picture when the rectangle's right < left or bottom < top.
//
// A canvas draws through a QPainter that its subclass supplies: a retained image
// (ImageCanvas, for picture boxes), a painter that lives elsewhere (PainterCanvas, for
// paint events and printers), or none at all (a recording canvas that only logs).

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "platform/color.h"

class QPainter;
class QPaintDevice;

namespace platform {

enum class PenStyle { Solid, Dash, Dot, Clear };
enum class BrushStyle { Solid, Clear };

// One drawing call, as a recording canvas logs it.
struct Operacion {
  enum Tipo { MoveTo, LineTo, Rectangle, FillRect, Ellipse, RoundRect, TextOut, Draw, StretchDraw, Pixel };
  Tipo tipo = MoveTo;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the call's coordinates as given
  QString texto;                       // textOut
  QFont fuente;                        // the font in force
  QColor colorFuente, colorPluma, colorBrocha;
  BrushStyle estiloBrocha = BrushStyle::Solid;
  QSize tamImagen;  // draw, stretchDraw
};

class Canvas {
 public:
  Canvas();
  virtual ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Pen.
  QColor penColor() const { return penColor_; }
  void setPenColor(const QColor& c) { penColor_ = c; }
  void setPenColor(TColor c) { penColor_ = tcolor(c); }
  void setPenColor(Qt::GlobalColor c) { penColor_ = QColor(c); }
  int penWidth() const { return penWidth_; }
  void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
  PenStyle penStyle() const { return penStyle_; }
  void setPenStyle(PenStyle s) { penStyle_ = s; }
  QPoint penPos() const;
  void setPenPos(QPoint p) {
    penPos_ = p;
    tras_.reset();
  }

  // Brush. Giving it a colour makes it solid.
  QColor brushColor() const { return brushColor_; }
  void setBrushColor(const QColor& c) {
    brushColor_ = c;
    brushStyle_ = BrushStyle::Solid;
  }
  void setBrushColor(TColor c) { setBrushColor(tcolor(c)); }
  void setBrushColor(Qt::GlobalColor c) { setBrushColor(QColor(c)); }
  BrushStyle brushStyle() const { return brushStyle_; }
  void setBrushStyle(BrushStyle s) { brushStyle_ = s; }

  // Font (name, point size, style) and its colour.
  QFont& font() { return font_; }
  const QFont& font() const { return font_; }
  void setFont(const QFont& f) { font_ = f; }
  void setFontName(const QString& nombre) { font_.setFamily(nombre); }
  void setFontSize(int puntos) { font_.setPointSize(puntos > 0 ? puntos : 1); }
  void setBold(bool on) { font_.setBold(on); }
  QColor fontColor() const { return fontColor_; }
  void setFontColor(const QColor& c) { fontColor_ = c; }
  void setFontColor(TColor c) { fontColor_ = tcolor(c); }
  void setFontColor(Qt::GlobalColor c) { fontColor_ = QColor(c); }

  // Pen, brush, font and pen position back to their defaults (black pen of 1 pixel,
  // white solid brush, the application's font in black).
  void restablecer();

  // Drawing.
  void moveTo(int x, int y);
  void lineTo(int x, int y);
  void rectangle(int x1, int y1, int x2, int y2);
  void rectangle(const QRect& r) { rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
  void fillRect(int x1, int y1, int x2, int y2);
  void fillRect(const QRect& r) { fillRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
  void ellipse(int x1, int y1, int x2, int y2);
  void roundRect(int x1, int y1, int x2, int y2, int rx, int ry);
  void textOut(int x, int y, const QString& texto);
  void draw(int x, int y, const QImage& imagen);
  void stretchDraw(int left, int top, int right, int bottom, const QImage& imagen);
  void setPixel(int x, int y, const QColor& c);
  // Colour of a pixel; invalid when the canvas keeps no pixels.
  virtual QColor pixel(int x, int y) const;

  // Text size in the canvas's pixels, with the font in force.
  int textWidth(const QString& texto) const;
  int textHeight(const QString& texto) const;

 protected:
  // The painter for one drawing call, or nullptr when nothing is drawn. Every successful
  // comenzar() is followed by acabar().
  virtual QPainter* comenzar() = 0;
  virtual void acabar() {}
  // The device whose resolution measures texts; nullptr for the screen's.
  virtual const QPaintDevice* dispositivoMetricas() const = 0;
  // Every call, before it is drawn (a recording canvas keeps them).
  virtual void registrar(const Operacion&) {}

 private:
  Operacion operacion(Operacion::Tipo t, int x1, int y1, int x2, int y2) const;
  void prepararPluma(QPainter& p) const;
  // A closed figure inside (x1, y1)-(x2, y2), outlined with the pen and filled with the
  // brush; `dibujar` draws it into the rectangle inside the pen's line.
  void figura(Operacion::Tipo t, int x1, int y1, int x2, int y2,
              const std::function<void(QPainter&, const QRectF&)>& dibujar);
  QColor penColor_{Qt::black};
  int penWidth_ = 1;
  PenStyle penStyle_ = PenStyle::Solid;
  mutable QPoint penPos_;
  // After a text the pen stands at its end; the text is measured (with the font and
  // resolution it was drawn with) only when the pen's place is asked for.
  struct TrasTexto {
    QFontMetrics medida;
    QString texto;
    QPoint desde;
  };
  mutable std::optional<TrasTexto> tras_;
  QColor brushColor_{Qt::white};
  BrushStyle brushStyle_ = BrushStyle::Solid;
  QFont font_;
  QColor fontColor_{Qt::black};
};

// A canvas on a retained image: each call paints into the image and then reports the
// change (a picture box repaints itself). An indexed or monochrome image is turned into
// 32-bit colour the first time it is drawn on.
class ImageCanvas : public Canvas {
 public:
  explicit ImageCanvas(QImage* imagen, std::function<void()> alCambiar = {});
  ~ImageCanvas() override;
  QColor pixel(int x, int y) const override;
  QImage* imagen() const { return imagen_; }

 protected:
  QPainter* comenzar() override;
  void acabar() override;
  const QPaintDevice* dispositivoMetricas() const override;

 private:
  QImage* imagen_;
  std::function<void()> alCambiar_;
  QPainter* pintor_;
};

// A canvas on a painter that someone else began (a paint event, a printer document).
class PainterCanvas : public Canvas {
 public:
  explicit PainterCanvas(QPainter* pintor = nullptr) : pintor_(pintor) {}
  void setPainter(QPainter* p) { pintor_ = p; }
  QPainter* painter() const { return pintor_; }

 protected:
  QPainter* comenzar() override;
  const QPaintDevice* dispositivoMetricas() const override;

 private:
  QPainter* pintor_;
};

}  // namespace platform
