#pragma once
// Hints as speech bubbles (the maze edition): every hint of every window is shown as a
// rounded box with a small pointer at its top-left, a two-tone grey frame and word-wrapped
// text, instead of the plain tool tip. InstalarBocadillos puts the bubble in place of the
// tool tip for the whole application, so no window has to do anything to get it.
//
// Shape, in the bubble's own coordinates: a strip of 20 pixels at the top lies outside the
// box but for the pointer, a triangle (18, 20), (23, 0), (33, 20); the box has 30 x 30
// corners; the frame is 2 pixels of dark grey with its outermost pixel light grey; the
// text sits 5 pixels inside the box and a further 22 pixels down.

#include <QPainterPath>
#include <QWidget>

namespace platform {

class Timer;

class TMonHint : public QWidget {
  Q_OBJECT
 public:
  TMonHint();
  ~TMonHint() override;

  // The widest text block, whatever is asked.
  static constexpr int kAnchoMaximo = 300;
  // The bubble's rectangle for a text: the text block wrapped at most 300 pixels wide,
  // then 10 pixels wider and 30 taller.
  static QRect CalcHintRect(int anchoMaximo, const QString& texto, const QFont& fuente);
  // The outline of a bubble filling `cliente`: the rounded box below the strip joined
  // with the pointer.
  static QPainterPath FormaBocadillo(const QRect& cliente);
  // Draws a bubble of the client rectangle's size: outside the shape nothing is drawn.
  static void Pintar(QPainter& p, const QRect& cliente, const QString& texto, const QFont& fuente,
                     const QColor& fondo);

  // Shows the bubble at `rectangulo` (screen coordinates) with a text; the shape is
  // rebuilt at the next paint.
  void ActivateHintData(const QRect& rectangulo, const QString& texto);
  const QString& texto() const { return texto_; }
  // The bubble as drawn now, on a transparent image (tests).
  QImage rendered() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString texto_;
  bool rehacerForma_ = false;
};

// From now on every hint of the application shows as a bubble, and from the first bubble
// painted on, the hint pause is 400 ms. The bubble hides when the pointer leaves its
// control, on a click, a key or the wheel, and after 2.5 seconds.
void InstalarBocadillos();
// Back to the plain tool tips (tests).
void QuitarBocadillos();
// The bubble on screen, or nullptr.
TMonHint* BocadilloVisible();

}  // namespace platform
