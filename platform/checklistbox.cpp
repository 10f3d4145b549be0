/*
 * Shows a list box whose rows each draw a check box through the canvas, with the mark kept in the
 * item's data under a private role. A left click toggles the mark only when both press and release
 * fall on the same row inside the box column, and the toggle emits clickCheck.
 */
#include "platform/checklistbox.h"

#include <QMouseEvent>

#include "platform/canvas.h"

namespace platform {

namespace {
constexpr int kRolMarca = Qt::UserRole + 1;
constexpr int kLadoCasilla = 12;
}  // namespace

CheckListBox::CheckListBox(QWidget* parent) : ListBox(parent) {
  setOwnerDraw(true);
  OnDrawItem = [this](int i, const QRect& r, EstadoItem e) { dibujar(i, r, e); };
}

bool CheckListBox::checked(int i) const {
  const QListWidgetItem* it = item(i);
  return it && it->data(kRolMarca).toBool();
}

void CheckListBox::setChecked(int i, bool on) {
  if (QListWidgetItem* it = item(i)) it->setData(kRolMarca, on);
}

void CheckListBox::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // The row is remembered only when the press falls in the box column, and is -1 otherwise.
  filaPulsada_ = p.x() < kAnchoCasilla ? itemAtY(p.y()) : -1;
  ListBox::mousePressEvent(e);
}

void CheckListBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const int fila = itemAtY(p.y());
  if (e->button() == Qt::LeftButton && fila >= 0 && fila == filaPulsada_ && p.x() < kAnchoCasilla) {
    setChecked(fila, !checked(fila));
    emit clickCheck();
  }
  filaPulsada_ = -1;
  ListBox::mouseReleaseEvent(e);
}

void CheckListBox::keyPressEvent(QKeyEvent* e) {
  emit keyDown();
  ListBox::keyPressEvent(e);
}

void CheckListBox::dibujar(int i, const QRect& r, EstadoItem) {
  Canvas& c = canvas();
  c.fillRect(r);
  // Centres the box in the row, so a row 20 pixels high puts the box 4 pixels down.
  const int y = r.top() + qMax(0, (r.height() - kLadoCasilla) / 2);
  c.setPenColor(Qt::black);
  c.setBrushColor(Qt::white);
  c.rectangle(r.left() + 3, y, r.left() + 3 + kLadoCasilla, y + kLadoCasilla);
  if (checked(i)) {
    // A 2-pixel pen draws the tick, and the width is set back to 1 for later drawing.
    c.setPenWidth(2);
    c.moveTo(r.left() + 5, y + 6);
    c.lineTo(r.left() + 8, y + 9);
    c.lineTo(r.left() + 13, y + 3);
    c.setPenWidth(1);
  }
  // A clear brush leaves the text's background unfilled over the row.
  c.setBrushStyle(BrushStyle::Clear);
  const QString texto = itemText(i);
  c.textOut(r.left() + kAnchoCasilla + 4, r.top() + qMax(0, (r.height() - c.textHeight(texto)) / 2), texto);
}

}  // namespace platform
