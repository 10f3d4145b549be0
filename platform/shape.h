#pragma once
// A shape: a rectangle filled with its brush colour and outlined with its pen colour,
// one pixel wide, over the whole control.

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

  QImage rendered() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor brocha_{Qt::white};
  QColor pluma_{Qt::black};
};

}  // namespace platform
