// The title search of the degree finder: the box EditBusTit and its button BitBusTit fill
// the degree grid with what BuscarGrados finds.

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "degrees/grados.h"

QIcon IconoLupa() {
  QPixmap lupa(20, 20);
  lupa.fill(Qt::transparent);
  QPainter p(&lupa);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(platform::tcolor(ColorMarino), 2.5));
  p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
  p.setPen(QPen(platform::tcolor(ColorMarino), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12.5, 12.5), QPointF(17.5, 17.5));
  return QIcon(lupa);
}

void TForm1::EditBusTitKeyDown(QObject*, int Key) {
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) BitBusTitClick(EditBusTit);
}

void TForm1::vaciarListaGrados() {
  listgrados->show();
  Listramas->hide();
  Tree->hide();
  listgrados->setRowCount(1);
  listgrados->setCell(0, 0, QString());
  listgrados->setCell(1, 0, QString());
  listgrados->setSelection({0, -1, 0, -1});
}

void TForm1::BitBusTitClick(QObject*) {
  vaciarListaGrados();
  const ResultadoBusqueda r = BuscarGrados(EditBusTit->text());
  listgrados->setRowCount(r.filas);
  for (int k = 1; k <= r.filas; ++k) {
    listgrados->setCell(0, k - 1, (*LineasLista)[k]);
    listgrados->setCell(1, k - 1, (*LineasResultado)[k]);
  }
  listgrados->setTopRow(0);
  // The result is the finder's list now: its back button returns to the branch list.
  EnListaRamas = 0;
  UltimaFilaPista = -1;
}
