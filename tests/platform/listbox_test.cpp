// The owner-drawn list: row heights, top index and hit test, the prepared canvas of
// each row, and the clicks it reports, from the mouse and from the keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "platform/canvas.h"
#include "platform/listbox.h"

using platform::ListBox;

namespace {

void enviar(QWidget* w, QEvent::Type tipo, QPoint p) {
  QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton, tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

struct Lista : ::testing::Test {
  Lista() {
    l.resize(200, 100);
    for (int i = 0; i < 10; ++i) l.addItem(QStringLiteral("fila %1").arg(i));
    l.setItemHeight(20);
    l.show();
  }
  ListBox l;
};

}  // namespace

TEST_F(Lista, AlturaDeFilaYFilaBajoUnPuntoConElIndiceSuperior) {
  EXPECT_EQ(l.visualItemRect(l.item(1)).top() - l.visualItemRect(l.item(0)).top(), 20);
  EXPECT_EQ(l.itemAtY(0), 0);
  EXPECT_EQ(l.itemAtY(59), 2);
  l.setTopIndex(3);
  EXPECT_EQ(l.topIndex(), 3);
  EXPECT_EQ(l.itemAtY(45), 5);
  EXPECT_EQ(l.itemAtY(-1), -1);
  l.setTopIndex(0);
  l.clear();
  l.addItem(QStringLiteral("sola"));
  EXPECT_EQ(l.itemAtY(25), -1);  // below the last item

  // Below 5, the height follows the font.
  l.setItemHeight(2);
  EXPECT_EQ(l.visualItemRect(l.item(0)).height(), l.fontMetrics().height() + 4);
}

TEST_F(Lista, ElDibujoRecibeElLienzoPreparadoPorFila) {
  l.setColor(QColor(10, 20, 30));
  l.setOwnerDraw(true);
  struct Llamada {
    int i;
    QRect r;
    bool sel;
    QColor brocha;
  };
  QList<Llamada> llamadas;
  l.OnDrawItem = [&](int i, const QRect& r, platform::EstadoItem e) {
    llamadas.append({i, r, e.seleccionado, l.canvas().brushColor()});
    l.canvas().fillRect(r);
  };
  l.setItemIndex(1);
  const QImage img = l.rendered();
  ASSERT_GE(llamadas.size(), 3);
  const QColor resalte = l.palette().color(QPalette::Active, QPalette::Highlight);
  for (const Llamada& c : llamadas) {
    EXPECT_EQ(c.r.height(), 20);
    EXPECT_EQ(c.sel, c.i == 1);
    EXPECT_EQ(c.brocha, c.i == 1 ? resalte : QColor(10, 20, 30)) << c.i;
  }
  // What the handler painted is what the list shows.
  const QPoint enFila2 = l.viewport()->mapTo(&l, QPoint(5, 45));
  EXPECT_EQ(img.pixelColor(enFila2), QColor(10, 20, 30));
}

TEST_F(Lista, ClicAlSoltarUnaVezPorDobleClicYTambienConElTeclado) {
  QSignalSpy clics(&l, &ListBox::clicked);
  QSignalSpy dobles(&l, &ListBox::doubleClicked);
  QWidget* v = l.viewport();
  enviar(v, QEvent::MouseButtonPress, {10, 25});
  EXPECT_EQ(clics.count(), 0);
  enviar(v, QEvent::MouseButtonRelease, {10, 25});
  EXPECT_EQ(clics.count(), 1);
  EXPECT_EQ(l.itemIndex(), 1);
  // Press, release, press + double click, release: one more click, one double click.
  enviar(v, QEvent::MouseButtonPress, {10, 45});
  enviar(v, QEvent::MouseButtonRelease, {10, 45});
  enviar(v, QEvent::MouseButtonPress, {10, 45});
  enviar(v, QEvent::MouseButtonDblClick, {10, 45});
  enviar(v, QEvent::MouseButtonRelease, {10, 45});
  EXPECT_EQ(clics.count(), 2);
  EXPECT_EQ(dobles.count(), 1);
  // A selection moved from the keyboard clicks too; a key that moves nothing does not.
  l.setFocus();
  QTest::keyClick(&l, Qt::Key_Down);
  EXPECT_EQ(l.itemIndex(), 3);
  EXPECT_EQ(clics.count(), 3);
  l.setItemIndex(9);
  QTest::keyClick(&l, Qt::Key_Down);
  EXPECT_EQ(clics.count(), 3);
}
