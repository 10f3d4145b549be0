#pragma once
// An image control that keeps its picture: drawings made through canvas() persist in
// the picture (tiling, gradients, marks drawn over each other from click and timer
// handlers) and the control repaints after each one.
//
// Display options: stretch to the control, centre, transparent (the key colour is the
// picture's bottom-left pixel) and auto-size (the control takes the picture's size).
// Mouse coordinates are control pixels.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "platform/clic.h"

namespace platform {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  // The picture. Assigning or loading one replaces what was drawn.
  const QImage& picture() const;
  void setPicture(const QImage& imagen);
  // A picture of size `tam` made only when it is needed: until the picture itself is asked
  // for (picture(), canvas(), a transparent showing, a stretched or centred one at another
  // size), the control shows it by running `pintar` on the screen's painter; then the
  // picture becomes what `crear` returns. Both must give the same pixels, and `pintar`
  // draws only within `tam`.
  // `opaca`: what `pintar` draws covers all of `tam` with opaque colours.
  void setPictureDiferida(const QSize& tam, std::function<void(QPainter&)> pintar, std::function<QImage()> crear,
                          bool opaca);
  bool diferida() const { return static_cast<bool>(crearDiferida_); }
  // Loads a picture file (a name without extension is identified by its content);
  // false, and the picture left as it was, when it cannot be read.
  bool loadPicture(const QString& ruta);
  void clear();

  // Drawing into the picture. With no picture yet, a white picture of the control's
  // size is created first. A deferred picture is made at the first drawing, pixel read or
  // text measure through it.
  Canvas& canvas();

  bool stretch() const { return stretch_; }
  void setStretch(bool on);
  bool center() const { return center_; }
  void setCenter(bool on);
  bool transparent() const { return transparent_; }
  void setTransparent(bool on);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);

  // What the control shows, as a picture of its own size (tests check pixels here).
  QImage rendered() const;

 signals:
  void clicked();
  void doubleClicked();
  void mousePressed(Qt::MouseButton boton, Qt::KeyboardModifiers mods, QPoint pos);
  void mouseReleased(Qt::MouseButton boton, Qt::KeyboardModifiers mods, QPoint pos);
  void mouseMoved(Qt::KeyboardModifiers mods, QPoint pos);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class LienzoDeCaja;
  void cambiado();
  void pintar(QPainter& p) const;
  void ajustarTamano();
  // Makes the deferred picture, if there is one, the control's picture.
  void materializar() const;
  void olvidarDiferida();
  // Whether what the control paints covers its whole rectangle opaquely; such a control
  // is marked so that nothing under it is painted first.
  bool cubreOpaco() const;
  void marcarOpaco();
  mutable QImage imagen_;
  mutable std::function<void(QPainter&)> pintarDiferida_;
  mutable std::function<QImage()> crearDiferida_;
  QSize tamDiferida_;
  bool opacaDiferida_ = false;
  mutable QImage transparente_;  // the picture with its key colour cleared; cached
  mutable bool transparenteValida_ = false;
  std::unique_ptr<ImageCanvas> canvas_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;
  ContadorClic clic_;
};

// Tiles the picture, unscaled, over the whole control from its top-left corner, row by
// row; the last row and column are clipped by the control. An empty picture draws
// nothing.
void RellenarMosaico(PictureBox* control, const QImage& imagen);

// A picture of the control's size in one opaque colour, made only when it is needed.
void RellenarColor(PictureBox* control, const QColor& color);

}  // namespace platform
