#pragma once
// A list whose rows carry a tick box: a release on a row's box flips its tick and sends
// clickCheck() before the list's clicked(); a release on the text leaves the tick to
// the window. Rows are drawn with the box at the left and the text after it.

#include "platform/listbox.h"

namespace platform {

class CheckListBox : public ListBox {
  Q_OBJECT
 public:
  explicit CheckListBox(QWidget* parent = nullptr);

  bool checked(int i) const;
  void setChecked(int i, bool on);

  // Width of the box column at the left of every row.
  static constexpr int kAnchoCasilla = 18;

 signals:
  void clickCheck();
  // A key pressed on the list, before the list moves its selection.
  void keyDown();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void dibujar(int i, const QRect& r, EstadoItem estado);
  int filaPulsada_ = -1;
};

}  // namespace platform
