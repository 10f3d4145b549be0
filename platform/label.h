#pragma once
// A text label: plain text (never rich text), CR LF and lone CR taken as line breaks,
// opaque or transparent, auto-size (with word wrap the width stays and the height follows
// the text), a click on release that is not the end of a double click, mouse moves
// reported while the pointer is over it, and a hint that can be switched on and off.

#include <QLabel>

#include "platform/clic.h"

namespace platform {

// A hint text as a tooltip that shows it literally, line breaks kept.
QString HtmlDeHint(const QString& texto);
// CR LF and lone CR become LF.
QString SaltosDeLinea(const QString& texto);

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  QString caption() const { return caption_; }
  void setCaption(const QString& texto);

  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  void setWordWrap(bool on);

  // Opaque labels fill their rectangle with color(); transparent ones do not.
  bool transparent() const { return transparente_; }
  void setTransparent(bool on);
  QColor color() const { return fondo_; }
  void setColor(const QColor& c);
  QColor fontColor() const { return colorFuente_; }
  void setFontColor(const QColor& c);

  QString hint() const { return hint_; }
  void setHint(const QString& texto);
  bool showHint() const { return showHint_; }
  void setShowHint(bool on);

  // Adjusts the size to the text when auto-size is on.
  void ajustar();
  // A fixed-size sign: lowers the font a point at a time (down to `minimo` points) until
  // every line of the caption, as it breaks it, fits inside the label.
  void encajarLetra(int minimo = 6);

 signals:
  void clicked();
  void mousePressed(Qt::MouseButton boton, Qt::KeyboardModifiers mods, QPoint pos);
  void mouseReleased(Qt::MouseButton boton, Qt::KeyboardModifiers mods, QPoint pos);
  void mouseMoved(Qt::KeyboardModifiers mods, QPoint pos);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void aplicarPaleta();
  void aplicarHint();
  QString caption_;
  QString hint_;
  bool showHint_ = true;
  bool autoSize_ = false;
  QSize ajustadoA_;  // the size ajustar() last gave it
  bool transparente_ = true;
  ContadorClic clic_;
  QColor fondo_{Qt::white};
  QColor colorFuente_{Qt::black};
};

// Writes the text of every label under `raiz` once, with its font, and draws every shown
// button and scroll bar under it once, onto a picture that is then dropped: a window built
// ahead of its showing calls it so that its first showing finds its fonts open, the glyphs
// of its texts made and the style's pictures of those controls kept. Nothing on the
// screen changes.
void PrepararLetras(QWidget* raiz);

}  // namespace platform
