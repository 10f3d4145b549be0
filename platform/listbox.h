#pragma once
// A list of text items: items of one height (owner-drawn lists draw every row
// themselves), an item index (-1 for none), a top index (the first row shown, rows scroll
// one at a time), the row under a point (y div item height + top index), a horizontal
// scroll width, and a click on release that is not the end of a double click, also sent
// when the selection moves from the keyboard.
//
// Owner drawing: the handler gets the row, its rectangle and its state, with the canvas
// already prepared: the highlight brush and text colour on a selected row, the list's
// colour and font colour on the others, the list's font.

#include <QColor>
#include <QListWidget>
#include <QRect>
#include <functional>

#include "platform/clic.h"

namespace platform {

class Canvas;
class PainterCanvas;

struct EstadoItem {
  bool seleccionado = false;
  bool foco = false;
};

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  ~ListBox() override;

  int count() const { return QListWidget::count(); }
  void addItem(const QString& texto);
  QString itemText(int i) const;
  void clear();

  int itemIndex() const;
  void setItemIndex(int i);

  // Height of every row; a value below 5 gives the font's height + 4.
  int itemHeight() const { return altoItem_; }
  void setItemHeight(int h);

  int topIndex() const;
  void setTopIndex(int i);
  // Row under a y of the viewport: y div item height + top index; -1 beyond the items.
  int itemAtY(int y) const;

  // Width over which the rows can be scrolled sideways (0: the list's own width).
  int scrollWidth() const { return anchoScroll_; }
  void setScrollWidth(int w);

  QColor color() const { return color_; }
  void setColor(const QColor& c);
  QColor fontColor() const { return colorFuente_; }
  void setFontColor(const QColor& c);

  // Owner drawing (fixed item height): every row is drawn by OnDrawItem.
  bool ownerDraw() const { return ownerDraw_; }
  void setOwnerDraw(bool on);
  std::function<void(int indice, const QRect& rect, EstadoItem estado)> OnDrawItem;
  // The canvas of the row being drawn; valid inside OnDrawItem only.
  Canvas& canvas();

  // What the list shows now (tests check pixels here).
  QImage rendered() const;

 signals:
  void clicked();
  void doubleClicked();
  void mousePressed(Qt::MouseButton boton, Qt::KeyboardModifiers mods, QPoint pos);
  void mouseReleased(Qt::MouseButton boton, Qt::KeyboardModifiers mods, QPoint pos);
  void mouseMoved(Qt::KeyboardModifiers mods, QPoint pos);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  friend class DelegadoListBox;
  void actualizarAlturas();
  void aplicarPaleta();
  int altoEfectivo() const;
  int altoItem_ = 16;
  int anchoScroll_ = 0;
  bool ownerDraw_ = false;
  ContadorClic clic_;
  QColor color_{Qt::white};
  QColor colorFuente_{Qt::black};
  PainterCanvas* lienzo_;
};

// The room of a row of a list for its text: its inside less a vertical scroll bar.
int AnchoDeFila(const ListBox* lista);

}  // namespace platform
