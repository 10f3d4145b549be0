// The suites' mouse on rows (support/raton.h): on each control a click is one click on
// the row, a double click one more click and one double click, with nothing left over for
// the next click; a row out of view is scrolled to; a row no pupil can click fails the test.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/checklistbox.h"
#include "platform/listbox.h"
#include "platform/stringgrid.h"
#include "platform/treeview.h"
#include "support/raton.h"

using platform::ListBox;
using platform::StringGrid;
using platform::TreeView;

namespace {

struct RatonEnFilas : ::testing::Test {
  RatonEnFilas() {
    ventana.resize(600, 200);
    lista = new ListBox(&ventana);
    lista->setGeometry(0, 0, 150, 100);
    lista->setItemHeight(20);
    for (int i = 0; i < 30; ++i) lista->addItem(QStringLiteral("fila %1").arg(i));
    rejilla = new StringGrid(&ventana);
    rejilla->setGeometry(150, 0, 150, 100);
    rejilla->setRowCount(30);
    rejilla->setColCount(2);
    arbol = new TreeView(&ventana);
    arbol->setGeometry(300, 0, 150, 100);
    for (int i = 0; i < 10; ++i) hijo = arbol->addChild(arbol->add(QStringLiteral("grupo %1").arg(i)), QStringLiteral("hijo"));
    arbol->expandAll();
    casillas = new platform::CheckListBox(&ventana);
    casillas->setGeometry(450, 0, 150, 100);
    for (int i = 0; i < 3; ++i) casillas->addItem(QStringLiteral("casilla %1").arg(i));
    ventana.show();
  }
  QWidget ventana;
  ListBox* lista;
  StringGrid* rejilla;
  TreeView* arbol;
  platform::CheckListBox* casillas;
  platform::Nodo* hijo = nullptr;
};

TEST_F(RatonEnFilas, UnClicYUnDobleClicComoLosDaElRatonEnCadaControl) {
  // The row a press lands on, as the grid tells it (it keeps no selection of its own).
  int filaPulsada = -1;
  QObject::connect(rejilla, &StringGrid::mousePressed, [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
    int c = -1;
    rejilla->mouseToCell(p, c, filaPulsada);
  });
  const struct {
    const char* control;
    QObject* emisor;
    std::function<void()> clic, dobleClic;
    std::function<bool()> enLaFila;
  } casos[] = {
      {"list", lista, [&] { ClicFila(lista, 25); }, [&] { DobleClicFila(lista, 25); },
       [&] { return lista->itemIndex() == 25; }},
      {"grid", rejilla, [&] { ClicFila(rejilla, 25, 1); }, [&] { DobleClicFila(rejilla, 25, 1); },
       [&] { return filaPulsada == 25; }},
      {"tree", arbol, [&] { ClicNodo(arbol, 19); }, [&] { DobleClicNodo(arbol, 19); },
       [&] { return arbol->selected() == hijo; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.control);
    QSignalSpy clics(c.emisor, SIGNAL(clicked()));
    QSignalSpy dobles(c.emisor, SIGNAL(doubleClicked()));
    c.clic();  // the last row or node, out of view until scrolled to
    EXPECT_EQ(clics.count(), 1);
    EXPECT_TRUE(c.enLaFila());
    c.dobleClic();
    EXPECT_EQ(clics.count(), 2);
    EXPECT_EQ(dobles.count(), 1);
    c.clic();  // the double click's own release swallowed, not this one
    EXPECT_EQ(clics.count(), 3);
    EXPECT_EQ(dobles.count(), 1);
  }
}

TEST_F(RatonEnFilas, LaCasillaYElTextoDeUnaListaDeCasillas) {
  QSignalSpy casilla(casillas, &platform::CheckListBox::clickCheck);
  ClicFila(casillas, 1);
  EXPECT_FALSE(casillas->checked(1));
  EXPECT_EQ(casilla.count(), 0);
  ClicCasilla(casillas, 1);
  EXPECT_TRUE(casillas->checked(1));
  EXPECT_EQ(casilla.count(), 1);
}

TEST_F(RatonEnFilas, UnaFilaQueNingunAlumnoPuedePulsarHaceFallarLaPrueba) {
  QSignalSpy clics(lista, &ListBox::clicked);
  EXPECT_NONFATAL_FAILURE(ClicFila(lista, 30), "has no row 30");
  EXPECT_NONFATAL_FAILURE(ClicFila(rejilla, 30), "has no cell");
  arbol->collapseAll();
  EXPECT_NONFATAL_FAILURE(ClicNodo(arbol, 19), "under a collapsed node");
  lista->hide();
  EXPECT_NONFATAL_FAILURE(ClicFila(lista, 0), "hidden");
  EXPECT_EQ(clics.count(), 0);
  // Beside the rows: a click that names none.
  lista->show();
  lista->clear();
  lista->addItem(QStringLiteral("sola"));
  ClicBajoLasFilas(lista);
  EXPECT_EQ(clics.count(), 1);
  EXPECT_EQ(lista->itemIndex(), -1);
}

}  // namespace
