// The professions window: scoring, the results panel with its hover lists, the printout.

#include <QPushButton>
#include <QTextEdit>

#include "data/programa.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/timer.h"
#include "questionnaires/profeU.h"

void Tprofe::PuntuarActividades() {
  const QList<int> filas = filasSeleccionadas(ListSel);
  const int elegida = filas.isEmpty() ? -1 : filas.last();
  const QVector<ActividadPuntuada> orden = OrdenarActividades(PuntosActividades(FrasesRepaso, elegida));
  ActividadesOrdenadas.clear();
  for (const ActividadPuntuada& a : orden) ActividadesOrdenadas << a.actividad;

  PanelResul->show();
  BotImp->show();
  ContadorAyu = 0;
  TimerAyu->setEnabled(true);

  ListResulAct->clear();
  ListResulAct->addItem(QString(9, QLatin1Char(' ')) + txt[625]);
  for (int i = 0; i < qMin<qsizetype>(orden.size(), 2); ++i)
    ListResulAct->addItem(QStringLiteral("%1. ").arg(i + 1) + QuitarBlancosFinales(NombresActividades[orden[i].actividad]));

  // The professions of the sentence picked last; with none (no pick, or a sentence of no
  // profession) the lists are emptied, so no earlier result stays on show.
  const int frase = elegida >= 0 && elegida < FrasesRepaso.size() ? FrasesRepaso[elegida] : 0;
  ProfesionesMostradas = ProfesionesDeFrase(frase);
  ListResulProf->clear();
  DetalleVisible = false;
  if (ProfesionesMostradas.isEmpty()) {
    ListTit->clear();
    ListResProf->clear();
    LabelTit3->setCaption(QString());
    return;
  }
  ListResulProf->addItem(QString());
  for (int p : ProfesionesMostradas) ListResulProf->addItem(QStringLiteral("- ") + QuitarBlancosFinales(NombresProfesiones[p]));
  EstudiosDeProfesion(2);
  ProfesionesDeActividad(2);
  ListResulAct->clearSelection();
  if (ListResulAct->count() > 1) ListResulAct->item(1)->setSelected(true);
  ListResulProf->clearSelection();
  ListResulProf->item(1)->setSelected(true);
}

void Tprofe::EstudiosDeProfesion(int d) {
  const int p = d - 2 >= 0 && d - 2 < ProfesionesMostradas.size() ? ProfesionesMostradas[d - 2] : 0;
  LabelTit3->setCaption(DetalleVisible && d - 1 < ListResulProf->count() ? ListResulProf->itemText(d - 1) : QString());
  ListTit->show();
  ListTit->clear();
  if (DetalleVisible && p > 0) ListTit->setPlainText(LineasEstudios(p).join(QLatin1Char('\n')));
}

void Tprofe::ProfesionesDeActividad(int d) {
  ListResProf->show();
  ListResProf->clear();
  // With no activity ranked there is nothing to list.
  if (d - 2 < 0 || d - 2 >= ActividadesOrdenadas.size()) return;
  const QString codigo = CodigosActividad[ActividadesOrdenadas[d - 2]];
  if (!DetalleVisible) return;
  ListResProf->addItem(QString(5, QLatin1Char(' ')) + txt[624] + (d == 2 ? QStringLiteral(" 1.") : QStringLiteral(" 2.")));
  for (int p : ProfesionesDeCodigo(codigo)) ListResProf->addItem(QStringLiteral("- ") + QuitarBlancosFinales(NombresProfesiones[p]));
}

namespace {

// The 1-based row under the pointer of a hover list, as its rows are counted.
int filaBajo(const platform::ListBox* l, int alto, QPoint pos) { return pos.y() / qMax(1, alto) + l->topIndex() + 1; }

void soloFila(platform::ListBox* l, int fila) {
  for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(i == fila);
}

}  // namespace

// The pointer over a hover list: its pane is shown; unless a click has fixed the rows,
// a row below the heading that is not the one shown already becomes the only selected
// row and fills the pane.
void Tprofe::pasarPorLista(platform::ListBox* lista, QWidget* panel, int alto, int& ultima, void (Tprofe::*detalle)(int),
                           QPoint pos) {
  DetalleVisible = true;
  panel->show();
  if (GrupoElegido) return;
  const int d = filaBajo(lista, alto, pos);
  if (d <= lista->count() && d > 1 && d != ultima) {
    soloFila(lista, d - 1);
    ultima = d;
    (this->*detalle)(d);
  }
}

void Tprofe::ListResulProfMouseMove(Qt::KeyboardModifiers, QPoint pos) {
  pasarPorLista(ListResulProf, ListTit, AltoFilaProf, UltimaFilaProf, &Tprofe::EstudiosDeProfesion, pos);
}

void Tprofe::ListResulActMouseMove(Qt::KeyboardModifiers, QPoint pos) {
  pasarPorLista(ListResulAct, ListResProf, AltoFilaAct, UltimaFilaAct, &Tprofe::ProfesionesDeActividad, pos);
}

void Tprofe::ListResulProfMouseUp(QObject*) {
  GrupoElegido = GrupoElegido ? 0 : 1;
  soloFila(ListResulProf, ListResulProf->currentRow());
}

void Tprofe::ListResulActMouseUp(QObject*) {
  GrupoElegido = GrupoElegido ? 0 : 1;
  soloFila(ListResulAct, ListResulAct->currentRow());
}

void Tprofe::PanelResulMouseMove(QObject*) { GrupoElegido = 0; }

void Tprofe::degradeMapa2MouseMove(QObject*) {
  ListTit->hide();
  ListResProf->hide();
}

void Tprofe::ListTitMouseDown(QObject*) {
  SalidaDesdeEstudios = true;
  BotAcabarClick(ListTit);
}

void Tprofe::TimerAyuTimer(QObject*) {
  ++ContadorAyu;
  if (LabelTit1->x() > 20) LabelTit1->move(LabelTit1->x() - 4, LabelTit1->y());
  if (ContadorAyu > 70) {
    if (LabelActi->x() > 20)
      LabelActi->move(LabelActi->x() - 4, LabelActi->y());
    else
      TimerAyu->setEnabled(false);
  }
}

void Tprofe::BotImpClick(QObject*) {
  if (!Programa().pedirNombreAlumno()) return;
  ImpresionProfesiones r;
  r.titulo = LabelTitulo->caption();
  r.profesionesDeFrase = LabelTit1->caption();
  r.estudiosProfesion = Labeltit2->caption();
  r.profesiones = ProfesionesMostradas;
  for (int i = 0; i < ListResulAct->count(); ++i) r.filasActividades << ListResulAct->itemText(i);
  r.mejorActividad = ActividadesOrdenadas.isEmpty() ? 0 : ActividadesOrdenadas.first();
  const int n = ConstruirImpresionProfesiones(r);
  Imprimir(Impreso::Columna(*BufferImpresion, n, false, 12));
}
