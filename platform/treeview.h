#pragma once
// A tree of text nodes: nodes added at the top level or as children, an image and a
// selected image per node (indexes into an image strip), the absolute index (the node's
// position in pre-order, collapsed children counted), the level, the selected node, a
// click on release that is not the end of a double click, and custom drawing: before a
// node is drawn the handler may change the canvas's font colour from the node's state
// (hot under the pointer, focused); the default drawing (image, then text) follows with
// that colour.

#include <QColor>
#include <QTreeWidget>
#include <functional>

#include "platform/clic.h"

namespace platform {

class Canvas;
class ImageStrip;
class PainterCanvas;

using Nodo = QTreeWidgetItem;

struct EstadoNodo {
  bool seleccionado = false;
  bool foco = false;
  bool caliente = false;  // under the pointer
};

class TreeView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TreeView(QWidget* parent = nullptr);
  ~TreeView() override;

  // Items.Clear / Add / AddChild.
  void clearNodes();
  Nodo* add(const QString& texto, int imagen = -1);
  Nodo* addChild(Nodo* padre, const QString& texto, int imagen = -1);
  int nodeCount() const;

  static int imageIndex(const Nodo* n);
  static void setImageIndex(Nodo* n, int i);
  static int selectedIndex(const Nodo* n);
  static void setSelectedIndex(Nodo* n, int i);
  static int level(const Nodo* n);
  static bool hasChildren(const Nodo* n) { return n && n->childCount() > 0; }

  // Pre-order position of a node (0 for the first top-level node); -1 for none.
  int absoluteIndex(const Nodo* n) const;
  // The node at a pre-order position; nullptr beyond the nodes.
  Nodo* nodeAt(int absoluto) const;

  Nodo* selected() const;
  void setSelected(Nodo* n);

  ImageStrip* images() const { return imagenes_; }
  void setImages(ImageStrip* imagenes);

  QColor color() const { return color_; }
  void setColor(const QColor& c);

  // Custom drawing of a node (OnCustomDrawItem); the canvas is prepared with the tree's
  // font and its text colour.
  std::function<void(Nodo* nodo, EstadoNodo estado, Canvas& lienzo)> OnCustomDrawItem;

  QImage rendered() const;

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  // The indentation keeps the tree's colour on selected rows; only the expand mark is drawn.
  void drawBranches(QPainter* p, const QRect& rect, const QModelIndex& indice) const override;

 private:
  friend class DelegadoArbol;
  ImageStrip* imagenes_ = nullptr;
  QColor color_{Qt::white};
  PainterCanvas* lienzo_;
  ContadorClic clic_;
};

}  // namespace platform
