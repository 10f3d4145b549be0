#pragma once
// A label whose text carries a shadow: the text is drawn twice, the shadow copy moved
// right and down by the shadow size. Transparent or filled with its colour.

#include <QWidget>

namespace platform {

class ShadowLabel : public QWidget {
  Q_OBJECT
 public:
  explicit ShadowLabel(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& texto);
  Qt::Alignment alignment() const { return alineacion_; }
  void setAlignment(Qt::Alignment a);
  bool transparent() const { return transparente_; }
  void setTransparent(bool on);
  QColor color() const { return fondo_; }
  void setColor(const QColor& c);
  QColor fontColor() const { return colorFuente_; }
  void setFontColor(const QColor& c);
  QColor shadowColor() const { return colorSombra_; }
  void setShadowColor(const QColor& c);
  int shadowSize() const { return tamSombra_; }
  void setShadowSize(int n);

  QImage rendered() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void pintar(QPainter& p) const;
  QString caption_;
  Qt::Alignment alineacion_ = Qt::AlignLeft | Qt::AlignTop;
  bool transparente_ = true;
  QColor fondo_{Qt::white};
  QColor colorFuente_{Qt::black};
  QColor colorSombra_{Qt::gray};
  int tamSombra_ = 1;
};

}  // namespace platform
