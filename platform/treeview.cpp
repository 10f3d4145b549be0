/*
 * Builds a tree widget whose rows are painted by their own delegate. Each node stores an image
 * index and a selected-image index in item data roles. For every row the delegate sets up the
 * tree's one shared canvas and lets OnCustomDrawItem adjust it, then draws the strip image and the
 * text in the canvas's colour. The pre-order lookups walk every item with QTreeWidgetItemIterator,
 * so they take time linear in the node count. A release emits clicked only when the click counter
 * allows it, and a double click is reported to the counter before doubleClicked is emitted.
 */
#include "platform/treeview.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include "platform/canvas.h"
#include "platform/imagestrip.h"

namespace platform {

namespace {
// The indexes travel with the item as data under roles past Qt::UserRole; a node that never had
// the role set reads back as -1.
constexpr int kRolImagen = Qt::UserRole + 1;
constexpr int kRolSeleccion = Qt::UserRole + 2;
constexpr int kMargenTexto = 3;
}  // namespace

class DelegadoArbol : public QStyledItemDelegate {
 public:
  explicit DelegadoArbol(TreeView* arbol) : QStyledItemDelegate(arbol), arbol_(arbol) {}

  // Height is the taller of the font and the strip image plus 2, e.g. a 16 px font and 30 px icons
  // give 32; width is the text advance plus icon, both margins and 2.
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    const int icono = arbol_->imagenes_ ? arbol_->imagenes_->height() : 0;
    const int alto = qMax(arbol_->fontMetrics().height(), icono) + 2;
    const QString texto = indice.data(Qt::DisplayRole).toString();
    Q_UNUSED(opcion);
    return {arbol_->fontMetrics().horizontalAdvance(texto) + icono + 2 * kMargenTexto + 2, alto};
  }

  // The tree has a single canvas for every row; it gets this row's painter only for the length of
  // the call and loses it at the end, so it never keeps a painter between paints.
  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    Nodo* n = arbol_->itemFromIndex(indice);
    if (!n) return;
    EstadoNodo e;
    e.seleccionado = opcion.state & QStyle::State_Selected;
    // Focus is marked only on the current node, and only while the tree itself holds keyboard
    // focus.
    e.foco = n == arbol_->currentItem() && arbol_->hasFocus();
    e.caliente = opcion.state & QStyle::State_MouseOver;
    Canvas& l = *arbol_->lienzo_;
    arbol_->lienzo_->setPainter(p);
    // The canvas is reset and given the tree's font and the default text colour before the handler
    // runs, so what the handler sets is what the drawing below uses.
    l.restablecer();
    l.setFont(arbol_->font());
    l.setFontColor(e.seleccionado ? arbol_->palette().color(QPalette::Active, QPalette::HighlightedText)
                                  : QColor(Qt::black));
    if (arbol_->OnCustomDrawItem) arbol_->OnCustomDrawItem(n, e, l);

    const QRect rc = opcion.rect;
    p->save();
    p->setClipRect(rc);
    int x = rc.left() + 1;
    if (ImageStrip* im = arbol_->imagenes_) {
      int i = TreeView::imageIndex(n);
      if (e.seleccionado && TreeView::selectedIndex(n) >= 0) i = TreeView::selectedIndex(n);
      // An index outside the strip draws no image, but x still moves past the image slot, so texts
      // stay aligned in the column.
      if (i >= 0 && i < im->count()) p->drawImage(x, rc.top() + (rc.height() - im->height()) / 2, im->frame(i));
      x += im->width() + 2;
    }
    const QString texto = n->text(0);
    // The text is measured in the canvas font, which the handler may have changed, so the
    // highlight fits the text and not the whole row.
    const int ancho = QFontMetrics(l.font(), p->device()).horizontalAdvance(texto) + 2 * kMargenTexto;
    if (e.seleccionado)
      p->fillRect(QRect(x, rc.top(), ancho, rc.height()),
                  arbol_->palette().color(QPalette::Active, QPalette::Highlight));
    p->setFont(l.font());
    p->setPen(l.fontColor());
    p->drawText(QRect(x + kMargenTexto, rc.top(), ancho, rc.height()), Qt::AlignLeft | Qt::AlignVCenter, texto);
    p->restore();
    arbol_->lienzo_->setPainter(nullptr);
  }

 private:
  TreeView* arbol_;
};

// Mouse tracking and WA_Hover on the viewport let State_MouseOver reach the delegate as the node's
// hot state; the final setColor applies the default white to the Base palette.
TreeView::TreeView(QWidget* parent) : QTreeWidget(parent), lienzo_(new PainterCanvas) {
  setHeaderHidden(true);
  setColumnCount(1);
  setItemDelegate(new DelegadoArbol(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover, true);
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
  setIndentation(19);
  // A text wider than the tree is reached by scrolling sideways, never cut; the rows are
  // never narrower than the tree, so a click beside a short text still hits its node.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setColor(color_);
}

TreeView::~TreeView() { delete lienzo_; }

bool TreeView::viewportEvent(QEvent* e) {
  // Together with ResizeToContents, the column is as wide as its widest text but never narrower
  // than the viewport.
  if (e->type() == QEvent::Resize) header()->setMinimumSectionSize(viewport()->width());
  return QTreeWidget::viewportEvent(e);
}

void TreeView::clearNodes() { clear(); }

// Both roles are written at once, so a new node reads -1 for its selected image until one is set.
Nodo* TreeView::add(const QString& texto, int imagen) {
  auto* n = new QTreeWidgetItem(QStringList(texto));
  setImageIndex(n, imagen);
  setSelectedIndex(n, -1);
  addTopLevelItem(n);
  return n;
}

Nodo* TreeView::addChild(Nodo* padre, const QString& texto, int imagen) {
  // A null parent adds the node at the top level.
  if (!padre) return add(texto, imagen);
  auto* n = new QTreeWidgetItem(padre, QStringList(texto));
  setImageIndex(n, imagen);
  setSelectedIndex(n, -1);
  return n;
}

// The iterator visits every item, collapsed children included.
int TreeView::nodeCount() const {
  int n = 0;
  for (QTreeWidgetItemIterator it(const_cast<TreeView*>(this)); *it; ++it) ++n;
  return n;
}

int TreeView::imageIndex(const Nodo* n) {
  const QVariant v = n ? n->data(0, kRolImagen) : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

void TreeView::setImageIndex(Nodo* n, int i) {
  if (n) n->setData(0, kRolImagen, i);
}

int TreeView::selectedIndex(const Nodo* n) {
  const QVariant v = n ? n->data(0, kRolSeleccion) : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

void TreeView::setSelectedIndex(Nodo* n, int i) {
  if (n) n->setData(0, kRolSeleccion, i);
}

// Counts the steps up to the top: a top-level node is 0, its child 1, a grandchild 2; null gives
// -1.
int TreeView::level(const Nodo* n) {
  int l = -1;
  for (const Nodo* p = n; p; p = p->parent()) ++l;
  return l;
}

// Same walk as nodeAt: with top-level A holding child B, then top-level C, A is 0, B is 1 and C is
// 2.
int TreeView::absoluteIndex(const Nodo* n) const {
  if (!n) return -1;
  int i = 0;
  for (QTreeWidgetItemIterator it(const_cast<TreeView*>(this)); *it; ++it, ++i)
    if (*it == n) return i;
  return -1;
}

Nodo* TreeView::nodeAt(int absoluto) const {
  if (absoluto < 0) return nullptr;
  int i = 0;
  for (QTreeWidgetItemIterator it(const_cast<TreeView*>(this)); *it; ++it, ++i)
    if (i == absoluto) return *it;
  return nullptr;
}

Nodo* TreeView::selected() const {
  const auto sel = selectedItems();
  // Single selection mode leaves at most one selected item.
  return sel.isEmpty() ? nullptr : sel.first();
}

void TreeView::setSelected(Nodo* n) {
  // Null clears both the selection and the current item; otherwise the node becomes current before
  // it is marked selected.
  if (!n) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  setCurrentItem(n);
  n->setSelected(true);
}

void TreeView::setImages(ImageStrip* imagenes) {
  imagenes_ = imagenes;
  // Icon size follows the strip's frame size, and the relayout asks sizeHint again for new row
  // heights.
  if (imagenes_) setIconSize(QSize(imagenes_->width(), imagenes_->height()));
  doItemsLayout();
}

void TreeView::setColor(const QColor& c) {
  color_ = c;
  QPalette p = palette();
  p.setColor(QPalette::Base, c);
  // The colour goes to the Base palette for the rows and is kept in color_ for drawBranches.
  setPalette(p);
}

QImage TreeView::rendered() const {
  ensurePolished();
  // grab() reads the widget only; Qt does not mark it const.
  return const_cast<TreeView*>(this)->grab().toImage();
}

void TreeView::drawBranches(QPainter* p, const QRect& rect, const QModelIndex& indice) const {
  // The indentation area is filled with the tree colour, so a selected row's highlight never
  // spreads there; leaf rows get nothing more.
  p->fillRect(rect, color_);
  if (!model()->hasChildren(indice)) return;
  QStyleOption o;
  o.initFrom(this);
  // The expand mark takes only the rightmost indentation-wide slice of the branch area, the one
  // next to the node.
  o.rect = QRect(rect.right() - indentation() + 1, rect.top(), indentation(), rect.height());
  o.state = QStyle::State_Item | QStyle::State_Children;
  if (isExpanded(indice)) o.state |= QStyle::State_Open;
  style()->drawPrimitive(QStyle::PE_IndicatorBranch, &o, p, this);
}

void TreeView::mouseReleaseEvent(QMouseEvent* e) {
  // The base handler runs first, so the selection has already changed when clicked is emitted.
  QTreeWidget::mouseReleaseEvent(e);
  e->accept();
  if (clic_.soltar(e)) emit clicked();
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* e) {
  QTreeWidget::mouseDoubleClickEvent(e);
  e->accept();
  // The counter is told of the double click, so the release that ends it is not taken as a click.
  clic_.dobleClic();
  emit doubleClicked();
}

}  // namespace platform
