// The job-insertion view of the statistics window: the table of the twenty best and the
// twenty worst placed degrees (insercion) under its explanatory text (resins).

#include <QPushButton>
#include <QToolTip>

#include "data/enlace.h"
#include "data/enlace_insercion.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/richmemo.h"
#include "platform/stringgrid.h"

namespace {

// Wide enough for the longest degree and the figures in the grid's font.
constexpr int kAnchoColumna[kColumnasInsercion] = {34, 370, 52, 70, 56, 56};

const char* const kHintColumna[kColumnasInsercion] = {
    "20 Grados primeros y los 20 últimos",
    "Ordenados por el Índice de clasificación",
    "(1) el índice de clasificación",
    "(2) el salario",
    "(3) el porcentaje que ha encontrado trabajo",
    "(4) y si el trabajo es de nivel universitario (en %)",
};

}  // namespace

void TFormEstGra::ButtonTrabajoClick(QObject*) {
  VistaInsercion = 1;
  VistaMatricula = VistaRendimiento = 0;
  PanelInser->show();
  PanelInser->raise();
  mostrarDocumentos({ButtonMas31, ButtonMas32});
  ButtonMas31->setText(QStringLiteral("Resumen del País"));
  ButtonMas32->setText(QStringLiteral("Estudio completo"));
  LabelInser->setCaption(QStringLiteral("Explicaciones de la Tabla"));

  const QStringList lineas = LeerLineasRecortadas(CarpetaEstadisticas() + QStringLiteral("insercion"));
  LabelInser2->setCaption(QStringLiteral("Tabla - Resumen"));

  RichSalidas->show();
  const QStringList texto = LeerTextoInsercion(CarpetaEstadisticas() + QStringLiteral("resins"));
  RichSalidas->clearLines();
  RichSalidas->setFont(FuenteDe({.familia = FuenteTexto}));
  RichSalidas->setFontSize(11);
  RichSalidas->setFontColor(Qt::black);
  RichSalidas->setUpdatesEnabled(false);
  for (const QString& l : texto) RichSalidas->addLine(l);
  // The title line, and every "Explicaciones", in red and bold.
  if (!texto.isEmpty())
    RichSalidas->setAttributes(0, static_cast<int>(texto.front().size()), platform::tcolor(ColorResaltado), true);
  RichSalidas->setSelLength(0);
  RichSalidas->setSelStart(0);
  ResaltarTitulo(RichSalidas, QStringLiteral("Explicaciones"));
  RichSalidas->setSelStart(0);
  RichSalidas->setUpdatesEnabled(true);

  reja->show();
  for (int c = 0; c < kColumnasInsercion; ++c) reja->setColWidth(c, kAnchoColumna[c]);
  const QVector<QStringList> filas = FilasInsercion(lineas);
  // An empty table keeps its title row, empty.
  reja->setRowCount(qMax<int>(1, static_cast<int>(filas.size())));
  for (int c = 0; c < kColumnasInsercion; ++c) reja->setCell(c, 0, QString());
  for (int r = 0; r < filas.size(); ++r)
    for (int c = 0; c < kColumnasInsercion; ++c) reja->setCell(c, r, filas[r][c]);
}

void TFormEstGra::rejaMouseMove(QPoint pos) {
  int c = -1, r = -1;
  if (!reja->mouseToCell(pos, c, r)) return;
  reja->setToolTip(c >= 0 && c < kColumnasInsercion ? platform::HtmlDeHint(QString::fromUtf8(kHintColumna[c]))
                                                    : QString());
  if (c != UltimaColReja || r != UltimaFilaReja) {
    // Another cell: the hint on show goes, so that this cell's appears.
    QToolTip::hideText();
    UltimaColReja = c;
    UltimaFilaReja = r;
  }
}
