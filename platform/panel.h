#pragma once
// A panel: its colour, a centred caption in its font and font colour, an optional raised
// bevel, mouse moves reported while the pointer is over the panel itself (not over its
// children).

#include <QFrame>

namespace platform {

class Panel : public QFrame {
  Q_OBJECT
 public:
  explicit Panel(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& texto);
  QColor color() const { return fondo_; }
  void setColor(const QColor& c);
  QColor fontColor() const { return colorFuente_; }
  void setFontColor(const QColor& c);
  // Raised bevel of one pixel (the default) or none.
  bool bevel() const { return bisel_; }
  void setBevel(bool on);

  QImage rendered() const;

 signals:
  void mouseMoved(Qt::KeyboardModifiers mods, QPoint pos);
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QString caption_;
  QColor fondo_{QColor(240, 240, 240)};
  QColor colorFuente_{Qt::black};
  bool bisel_ = true;
};

}  // namespace platform
