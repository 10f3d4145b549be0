// The professions window: the rounds of short sentences and the final review.

#include "platform/label.h"
#include "platform/panel.h"
#include "platform/timer.h"
#include "questionnaires/profeU.h"

// Replaces the rows of ListSel with the short sentences at the given indices, trailing blanks
// trimmed; row i shows frases[i], so a selected row maps back to a sentence through the same
// vector.
void Tprofe::llenarListSel(const QVector<int>& frases) {
  ListSel->clear();
  for (int f : frases) ListSel->addItem(QuitarBlancosFinales(FrasesCortas[f]));
}

// Starts the rounds from the long sentences picked in ListCues: their codes give the short
// sentences, which RepartirRondas spreads into rounds. Every round's recorded picks are emptied
// first, so none carry over from an earlier pass. The round shown is whatever RondaActual holds on
// entry.
void Tprofe::ProfesionesPorFrases() {
  ElegidasRonda.vaciar();
  LargasElegidas = filasSeleccionadas(ListCues);
  FrasesRondas = FrasesDeCodigos(CodigosDeLargas(LargasElegidas));
  Reparto = RepartirRondas(FrasesRondas);

  ListSel->show();
  PanelSelTit0->show();
  LabelTit0->setCaption(txt[629]);
  // The title starts 80 px from the right edge; TimerAyu0Timer slides it left 4 px a tick.
  LabelTit0->move(PanelSelTit0->width() - 80, LabelTit0->y());
  TimerAyu0->setEnabled(true);
  llenarListSel(FrasesDeRonda(Reparto, RondaActual));
  NumRondas = Reparto.NumRondas;
  ListCues->hide();
}

// Picks are saved for round RondaActual - 1, so RondaActual must already name the round to show
// when this is called.
void Tprofe::SiguienteRonda() {
  LabelActi->move(PanelResul->width() / 2, LabelActi->y());
  LabelTit1->move(PanelResul->width() / 3, LabelTit1->y());
  // The picks of the round being left.
  const int dejada = RondaActual - 1;
  if (dejada >= 1 && dejada <= kMaxRondas) {
    const QList<int> filas = filasSeleccionadas(ListSel);
    auto& e = ElegidasRonda[dejada];
    e.vaciar();
    // Picks are kept as 1-based rows, with their count in e[0], and any beyond kMaxPosicionesRonda
    // are dropped: rows 0 and 3 selected give e[0]=2, e[1]=1, e[2]=4.
    for (int f : filas)
      if (e[0] < kMaxPosicionesRonda) e[++e[0]] = f + 1;
  }
  ListSel->show();
  PanelSelTit0->show();
  ListSel->clear();
  // Past the last round, the review list gathers each round's picks in round order, mapped through
  // that round's sentences. With round 1 picks {2} and round 2 picks {1,3}, FrasesRepaso is r1[1],
  // r2[0], r2[2].
  if (RondaActual > NumRondas) {
    LabelTit0->setCaption(txt[630]);
    LabelTit0->move(PanelSelTit0->width() - 80, LabelTit0->y());
    TimerAyu0->setEnabled(true);
    FrasesRepaso.clear();
    for (int r = 1; r <= qMin(NumRondas, kMaxRondas); ++r) {
      const QVector<int> ronda = FrasesDeRonda(Reparto, r);
      for (int k = 1; k <= ElegidasRonda[r][0]; ++k) {
        const int pos = ElegidasRonda[r][k];
        if (pos >= 1 && pos <= ronda.size()) FrasesRepaso << ronda[pos - 1];
      }
    }
    llenarListSel(FrasesRepaso);
    ModoRepaso = true;
    return;
  }
  MostrarRonda();
}

// Round RondaActual with the picks recorded for it.
void Tprofe::MostrarRonda() {
  ListSel->show();
  PanelSelTit0->show();
  llenarListSel(FrasesDeRonda(Reparto, RondaActual));
  // The list is filled even for a round outside 1..kMaxRondas, but no picks are restored for it.
  if (RondaActual < 1 || RondaActual > kMaxRondas) return;
  for (int k = 1; k <= ElegidasRonda[RondaActual][0]; ++k) {
    const int fila = ElegidasRonda[RondaActual][k] - 1;
    if (fila >= 0 && fila < ListSel->count()) ListSel->item(fila)->setSelected(true);
  }
}

void Tprofe::ListSelClick(QObject*) {
  const int pulsada = ListSel->currentRow();
  if (ModoRepaso) {
    // One sentence only: the one clicked last.
    for (int i = 0; i < ListSel->count(); ++i) ListSel->item(i)->setSelected(i == pulsada);
    return;
  }
  // At most two picks a round: a third pick keeps only the row clicked.
  if (filasSeleccionadas(ListSel).size() > 2)
    for (int i = 0; i < ListSel->count(); ++i) ListSel->item(i)->setSelected(i == pulsada);
}

// The timer stops only once the label reaches x 80; while the panel is hidden it keeps ticking
// without moving anything.
void Tprofe::TimerAyu0Timer(QObject*) {
  if (!visibleFlag(PanelSelTit0)) return;
  if (LabelTit0->x() > 80)
    LabelTit0->move(LabelTit0->x() - 4, LabelTit0->y());
  else
    TimerAyu0->setEnabled(false);
}
