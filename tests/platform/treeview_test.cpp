// The tree: absolute index in creation order (collapsed children counted), levels,
// images per state, custom drawing and clicks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>

#include "platform/canvas.h"
#include "platform/imagestrip.h"
#include "platform/treeview.h"

using platform::Nodo;
using platform::TreeView;

namespace {

// Builds a 16x16 image of one solid colour, so a pixel sampled anywhere inside a drawn icon can be
// compared exactly with that colour.
QImage cuadro(QColor c) {
  QImage i(16, 16, QImage::Format_ARGB32);
  i.fill(c);
  return i;
}

// The strip holds red, green and blue at images 0, 1 and 2; nodes are created as A (a1, a2), B, C
// (c1), so their absolute indexes are 0 to 5 in that order.
struct Arbol : ::testing::Test {
  Arbol() {
    imagenes.anadir(cuadro(Qt::red));
    imagenes.anadir(cuadro(Qt::green));
    imagenes.anadir(cuadro(Qt::blue));
    t.setImages(&imagenes);
    t.resize(300, 200);
    // The second argument is the node's image: A's icon is later sampled as red, image 0.
    a = t.add(QStringLiteral("A"), 0);
    a1 = t.addChild(a, QStringLiteral("a1"), 1);
    a2 = t.addChild(a, QStringLiteral("a2"), 1);
    b = t.add(QStringLiteral("B"), 1);
    c = t.add(QStringLiteral("C"), 0);
    c1 = t.addChild(c, QStringLiteral("c1"), 1);
    t.show();
  }
  platform::ImageStrip imagenes{16, 16};
  TreeView t;
  Nodo *a, *a1, *a2, *b, *c, *c1;
};

}  // namespace

TEST_F(Arbol, IndiceAbsolutoEnOrdenDeCreacionAunqueEsteCerrado) {
  // Collapsing first shows that hidden children still count: c1 keeps index 5 even though it is
  // not on screen.
  t.collapseAll();
  const QList<Nodo*> orden = {a, a1, a2, b, c, c1};
  for (int i = 0; i < orden.size(); ++i) {
    EXPECT_EQ(t.absoluteIndex(orden[i]), i);
    EXPECT_EQ(t.nodeAt(i), orden[i]);
  }
  EXPECT_EQ(t.nodeCount(), 6);
  // One past the last node gives no node rather than failing.
  EXPECT_EQ(t.nodeAt(6), nullptr);
  EXPECT_EQ(TreeView::level(a), 0);
  EXPECT_EQ(TreeView::level(c1), 1);
  EXPECT_TRUE(TreeView::hasChildren(a));
  EXPECT_FALSE(TreeView::hasChildren(b));
  t.clearNodes();
  EXPECT_EQ(t.nodeCount(), 0);
}

TEST_F(Arbol, ImagenSeleccionadaYColorDelDibujoPropio) {
  t.expandAll();
  QList<QPair<QString, bool>> vistos;
  t.OnCustomDrawItem = [&](Nodo* n, platform::EstadoNodo e, platform::Canvas& l) {
    vistos.append({n->text(0), e.seleccionado});
    l.setFontColor(Qt::magenta);
  };
  // B's normal image is 1 (green); image 2 is shown only while B is selected, so its icon must
  // sample blue.
  TreeView::setSelectedIndex(b, 2);
  t.setSelected(b);
  EXPECT_EQ(t.selected(), b);
  const QImage img = t.rendered();
  const QRect rb = t.visualItemRect(b);
  // Item rectangles are in viewport coordinates, but the rendered image is the whole widget, hence
  // the mapping; x + 8 is the middle of the 16-pixel icon.
  const QPoint icono = t.viewport()->mapTo(&t, QPoint(rb.left() + 8, rb.center().y()));
  EXPECT_EQ(img.pixelColor(icono), QColor(Qt::blue));  // the selected image
  const QRect ra = t.visualItemRect(a);
  EXPECT_EQ(img.pixelColor(t.viewport()->mapTo(&t, QPoint(ra.left() + 8, ra.center().y()))), QColor(Qt::red));
  EXPECT_TRUE(vistos.contains(qMakePair(QStringLiteral("B"), true)));
  EXPECT_TRUE(vistos.contains(qMakePair(QStringLiteral("a1"), false)));
  // The text of every node is drawn in the colour the handler chose.
  bool magenta = false;
  // Scans the first 60 pixels of B's row for any magenta text pixel.
  for (int x = rb.left(); x < rb.left() + 60 && !magenta; ++x)
    for (int y = rb.top(); y <= rb.bottom(); ++y)
      if (img.pixelColor(t.viewport()->mapTo(&t, QPoint(x, y))) == QColor(Qt::magenta)) magenta = true;
  EXPECT_TRUE(magenta);
}

TEST_F(Arbol, ClicAlSoltarYNoAlTerminarUnDobleClic) {
  QSignalSpy clics(&t, &TreeView::clicked);
  const QPoint p = t.visualItemRect(b).center();
  auto enviar = [&](QEvent::Type tipo) {
    // On release the left button is no longer held, so the buttons state is NoButton.
    QMouseEvent e(tipo, p, t.viewport()->mapToGlobal(p), Qt::LeftButton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.viewport(), &e);
  };
  enviar(QEvent::MouseButtonPress);
  enviar(QEvent::MouseButtonRelease);
  EXPECT_EQ(clics.count(), 1);
  EXPECT_EQ(t.selected(), b);
  // A press, double click, release sequence must not raise a second clicked signal.
  enviar(QEvent::MouseButtonPress);
  enviar(QEvent::MouseButtonDblClick);
  enviar(QEvent::MouseButtonRelease);
  EXPECT_EQ(clics.count(), 1);
}

TEST_F(Arbol, UnTextoMasAnchoQueElArbolSeAlcanzaDeLado) {
  QApplication::processEvents();
  // Short texts: no sideways scroll, and the rows span the tree (a click beside a text
  // hits its node).
  EXPECT_EQ(t.horizontalScrollBar()->maximum(), 0);
  EXPECT_GE(t.visualItemRect(b).right(), t.viewport()->width() - 1);
  t.addChild(a, QString(120, QLatin1Char('x')), 1);
  t.expandAll();
  QApplication::processEvents();
  EXPECT_GT(t.horizontalScrollBar()->maximum(), 0);
  // The column grows past the 120-character text, which is what gives the scroll bar a non-zero
  // range.
  EXPECT_GT(t.columnWidth(0), t.fontMetrics().horizontalAdvance(QString(120, QLatin1Char('x'))));
}
