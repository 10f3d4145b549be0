/*
 * ListBox is a QListWidget whose rows are painted by DelegadoListBox, which, as a friend, reads
 * the list's height, scroll width, colours, owner-draw flag and handler. For each row the delegate
 * lends its painter to the list's canvas and takes it back afterwards, so canvas() can draw only
 * inside OnDrawItem. Changing the item height, the scroll width or the font calls
 * actualizarAlturas, which makes the view ask the delegate for row sizes again. The mouse and key
 * overrides turn Qt's events into this class's signals, and clic_ decides which releases count as
 * clicks.
 */
#include "platform/listbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/canvas.h"

namespace platform {

class DelegadoListBox : public QStyledItemDelegate {
 public:
  explicit DelegadoListBox(ListBox* lista) : QStyledItemDelegate(lista), lista_(lista) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // Every row gets the same size, matching setUniformItemSizes; the width is at least 1, so a
    // scroll width of 0 still gives rows a width.
    return {qMax(lista_->anchoScroll_, 1), lista_->altoEfectivo()};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    EstadoItem estado;
    estado.seleccionado = opcion.state & QStyle::State_Selected;
    estado.foco = opcion.state & QStyle::State_HasFocus;
    const QRect rc = opcion.rect;
    Canvas& l = *lista_->lienzo_;
    // The painter is lent to the canvas for this row only and cleared again at the end of paint.
    lista_->lienzo_->setPainter(p);
    l.restablecer();
    l.setFont(lista_->font());
    if (estado.seleccionado) {
      l.setBrushColor(lista_->palette().color(QPalette::Active, QPalette::Highlight));
      l.setFontColor(lista_->palette().color(QPalette::Active, QPalette::HighlightedText));
    } else {
      l.setBrushColor(lista_->color_);
      l.setFontColor(lista_->colorFuente_);
    }
    // The clip and anything the handler changes on the painter are undone by restore, so they do
    // not reach the next row.
    p->save();
    p->setClipRect(rc);
    if (lista_->ownerDraw_ && lista_->OnDrawItem) {
      lista_->OnDrawItem(indice.row(), rc, estado);
    } else {
      l.fillRect(rc);
      const QString texto = indice.data(Qt::DisplayRole).toString();
      l.setBrushStyle(BrushStyle::Clear);
      // Centred vertically: in a 20-pixel row a 14-pixel text starts 3 down; text taller than the
      // row starts at the top, never above it.
      l.textOut(rc.left() + 2, rc.top() + qMax(0, (rc.height() - l.textHeight(texto)) / 2), texto);
    }
    p->restore();
    lista_->lienzo_->setPainter(nullptr);
  }

 private:
  ListBox* lista_;
};

ListBox::ListBox(QWidget* parent) : QListWidget(parent), lienzo_(new PainterCanvas) {
  setItemDelegate(new DelegadoListBox(this));
  setUniformItemSizes(true);
  // Scrolling per item makes the vertical scroll bar's value a row index, which topIndex,
  // setTopIndex and itemAtY rely on.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setSpacing(0);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setLineWidth(1);
  setItemHeight(altoItem_);
  aplicarPaleta();
}

ListBox::~ListBox() { delete lienzo_; }

void ListBox::addItem(const QString& texto) { QListWidget::addItem(texto); }

QString ListBox::itemText(int i) const {
  const QListWidgetItem* it = item(i);
  return it ? it->text() : QString();
}

void ListBox::clear() { QListWidget::clear(); }

int ListBox::itemIndex() const { return currentRow(); }

void ListBox::setItemIndex(int i) {
  // An index out of range clears both the current row and the selection, so itemIndex then reads
  // -1.
  if (i < 0 || i >= count()) {
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  setCurrentRow(i);
}

// A font 13 pixels high with an item height below 5 gives rows of 17.
int ListBox::altoEfectivo() const { return altoItem_ < 5 ? fontMetrics().height() + 4 : altoItem_; }

void ListBox::setItemHeight(int h) {
  altoItem_ = h;
  actualizarAlturas();
}

void ListBox::actualizarAlturas() {
  // Rows are measured again by the view from the delegate's size.
  doItemsLayout();
  viewport()->update();
}

int ListBox::topIndex() const { return verticalScrollBar()->value(); }

void ListBox::setTopIndex(int i) { verticalScrollBar()->setValue(qMax(0, i)); }

int ListBox::itemAtY(int y) const {
  if (y < 0) return -1;
  // With rows 16 high and top index 3, y = 40 gives 40 / 16 + 3 = 5.
  const int i = y / altoEfectivo() + topIndex();
  return i < count() ? i : -1;
}

void ListBox::setScrollWidth(int w) {
  anchoScroll_ = qMax(0, w);
  actualizarAlturas();
}

void ListBox::setColor(const QColor& c) {
  color_ = c;
  aplicarPaleta();
}

void ListBox::setFontColor(const QColor& c) {
  colorFuente_ = c;
  aplicarPaleta();
}

void ListBox::aplicarPaleta() {
  QPalette p = palette();
  p.setColor(QPalette::Base, color_);
  p.setColor(QPalette::Text, colorFuente_);
  setPalette(p);
  viewport()->update();
}

void ListBox::setOwnerDraw(bool on) {
  ownerDraw_ = on;
  viewport()->update();
}

Canvas& ListBox::canvas() { return *lienzo_; }

QImage ListBox::rendered() const {
  ensurePolished();
  // grab() reads the widget only; Qt does not mark it const.
  return const_cast<ListBox*>(this)->grab().toImage();
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  QListWidget::mousePressEvent(e);
  e->accept();
  emit mousePressed(e->button(), e->modifiers(), e->position().toPoint());
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
  QListWidget::mouseReleaseEvent(e);
  e->accept();
  const QPoint pos = e->position().toPoint();
  emit mouseReleased(e->button(), e->modifiers(), pos);
  if (clic_.soltar(e)) emit clicked();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QListWidget::mouseDoubleClickEvent(e);
  e->accept();
  clic_.dobleClic();
  emit doubleClicked();
}

void ListBox::mouseMoveEvent(QMouseEvent* e) {
  // No drag selection: the selection moves on clicks and keys only.
  e->accept();
  emit mouseMoved(e->modifiers(), e->position().toPoint());
}

void ListBox::keyPressEvent(QKeyEvent* e) {
  const int antes = currentRow();
  QListWidget::keyPressEvent(e);
  // Only a key that moves the current row counts as a click; at the last row a Down key emits
  // nothing.
  if (currentRow() != antes) emit clicked();
}

void ListBox::changeEvent(QEvent* e) {
  QListWidget::changeEvent(e);
  if (e->type() == QEvent::FontChange) actualizarAlturas();
}

int AnchoDeFila(const ListBox* lista) {
  // A list 200 wide with a 1-pixel frame and a 16-pixel scroll bar leaves 200 - 2 - 16 - 2 = 180.
  return lista->width() - 2 * lista->frameWidth() -
         lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista) - 2;
}

}  // namespace platform
