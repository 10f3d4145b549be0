#pragma once
// A shape: a rectangle (or a rounded rectangle) filled with its brush colour and
// outlined with its pen colour, one pixel wide, over the whole control. A hatched brush
// draws pen-coloured diagonal lines over the fill.

#include <QColor>
#include <QWidget>

namespace platform {

class Shape : public QWidget {
  Q_OBJECT
 public:
  explicit Shape(QWidget* parent = nullptr);

  QColor brushColor() const { return brocha_; }
  void setBrushColor(const QColor& c);
  QColor penColor() const { return pluma_; }
  void setPenColor(const QColor& c);
  bool rounded() const { return redondeado_; }
  void setRounded(bool on);
  bool hatched() const { return rayado_; }
  void setHatched(bool on);

  QImage rendered() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor rayas() const;
  QColor brocha_{Qt::white};
  QColor pluma_{Qt::black};
  bool redondeado_ = false;
  bool rayado_ = false;
};

}  // namespace platform
