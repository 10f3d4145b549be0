#pragma once
// A button drawn with gradients: a normal, a hover and a pressed body, each made of two
// vertical gradients (the first from the top down to a percentage of the height, the
// second over the rest), rounded corners, and text with a shadow drawn under it.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <optional>

namespace platform {

struct Degradado {
  QColor desde{Qt::white};
  QColor hasta{Qt::white};
};

struct CuerpoBoton {
  Degradado gradiente1;
  Degradado gradiente2;
  int finGradiente1 = 0;           // percent of the height covered by the first gradient
  std::optional<QFont> fuente;     // the button's font when unset
  QColor colorFuente{Qt::black};
};

class GradientButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit GradientButton(QWidget* parent = nullptr);

  enum class Estado { Normal, Hover, Pressed };
  Estado estado() const;

  CuerpoBoton normal, hover, pressed;
  int redondeoX = 4, redondeoY = 4;
  QColor colorSombraTexto{200, 200, 200};
  QPoint desplazamientoSombra{1, 1};
  int radioSombra = 1;  // a shadow of radius > 0 is spread one pixel around its offset
  // A caption wider than the button breaks at its blanks onto more lines.
  bool partirTexto = false;

  QString caption() const { return text(); }
  void setCaption(const QString& c) { setText(c); }

  // The button as it is drawn now, in its own size.
  QImage rendered() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  QSize sizeHint() const override;

 private:
  void pintar(QPainter& p) const;
  bool encima_ = false;
};

}  // namespace platform
