// The intermediate-level questionnaire: the areas (page 1), the statements of the
// chosen areas (page 2), the titles they lead to (page 3), a result opened like a title
// of the family lists with the other results in small beside it, the help banner, the
// printout headed by the pupil's name, and the way out.

#include <QPushButton>

#include "data/enlace_impresion.h"
#include "data/programa.h"
#include "platform/canvas.h"
#include "platform/checklistbox.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "vocational/filas.h"
#include "vocational/medio.h"

namespace {

constexpr int kFilaAlMapa = 10;   // the last row of page 1: places on the map instead
constexpr int kAreas = 10;
// The help banner stops sliding once its left edge is under this.
constexpr int kFinBanner = 300;
// Bold marks of the questionnaire printout: areas, statements, titles, places.
constexpr int kNegritasCuestionario = 4;

bool linea3(const QString& s) { return AnadirLineaImpresion(*BufferImpresion3, LineaActualImpresion, s); }

}  // namespace

int TForm3::IconoAreaGM(int fila) {
  if ((fila >= 0 && fila <= 5) || (fila >= 8 && fila <= 11)) IconoActual = fila;
  else if (fila == 6) IconoActual = 16;
  else if (fila == 7) IconoActual = 21;
  return IconoActual;
}

// ---------------------------------------------------------------------------
// Pages
// ---------------------------------------------------------------------------

// Page 1 again: the areas, with the chosen ones selected.
void TForm3::rellenarAreas() {
  ListGM->clear();
  ListGM->setOwnerDraw(true);
  for (int i = 1; i <= kCabeceraGM; ++i) ListGM->addItem(QuitarBlancosFinales((*PreguntasGM)[i]));
  for (int i = 0; i <= kCabeceraGM; ++i) MarcasGM[i] = false;
  for (int a : AreasElegidasGM) {
    const int fila = a == 0 ? kAreas - 1 : a - 1;
    if (fila < 0 || fila >= ListGM->count()) continue;
    ListGM->item(fila)->setSelected(true);
    MarcasGM[fila] = true;
  }
}

void TForm3::BitFleGMdeClick(QObject*) {
  FilaACarrera.vaciar();
  auto seleccionada = [this](int fila) { return fila < ListGM->count() && ListGM->item(fila)->isSelected(); };
  if (!AreasHechasGM && seleccionada(kFilaAlMapa)) {
    // The pupil prefers the map: the by-place path.
    for (QWidget* w : std::initializer_list<QWidget*>{BitFleGMde, ListGM, BotSalirCues, LabAyuGM, HeliPeque}) w->hide();
    TimerAyu->setEnabled(false);
    ModoCuestionarioGM = 0;
    botLug2Click(BitFleGMde);
    return;
  }
  bool alguna = false;
  for (int i = 0; i < ListGM->count(); ++i) alguna = alguna || seleccionada(i);
  if (!alguna) {
    // Nothing chosen yet: the help line comes in again.
    if (!AreasHechasGM) {
      LabAyuGM->move(width(), LabAyuGM->y());
      LabAyuGM->setCaption(txt[163]);
      TimerAyu->setEnabled(true);
    }
    return;
  }
  BitFleGMiz->show();

  if (!AreasHechasGM) {
    // Page 1 to page 2: the statements of the chosen areas.
    LineaActualImpresion = 0;
    NumLineasNegrita = 0;
    LineasNegrita.vaciar();
    linea3(txt[594]);
    LineasNegrita[1] = LineaActualImpresion;
    linea3(QString());
    AreasElegidasGM.clear();
    for (int k = 1; k <= kAreas; ++k) {
      if (!seleccionada(k - 1)) continue;
      linea3(ListGM->itemText(k - 1));
      AreasElegidasGM << (k == kAreas ? 0 : k);
    }
    AreasHechasGM = 1;
    LabAyuGM->move(width(), LabAyuGM->y());
    LabAyuGM->setCaption(txt[164] + txt[165]);
    if (LabAyuGM->isVisible()) {
      TimerAyu->setEnabled(true);
      SonidoEnMemoria(true);
    }
    const QVector<FilaItemGM> items = ItemsDeAreasGM(AreasElegidasGM);
    ItemDeFilaGM.clear();
    ListGM->hide();
    ListGM2->show();
    ListGM2->clear();
    for (int m = 0; m < items.size(); ++m) {
      if (m + 1 <= kMaxLineas) (*ResultadosGM)[m + 1] = items[m].texto;
      ItemDeFilaGM << items[m].item;
      ListGM2->addItem(items[m].texto);
    }
    return;
  }

  // Page 2 to page 3 once the pupil has clicked a statement.
  if (ListGM2->itemIndex() < 0) return;
  TituloDeResultadoGM = 0;
  ResultadosVisiblesGM = 1;
  LabAyuGM->move(width(), LabAyuGM->y());
  LabAyuGM->setCaption(txt[189]);
  if (LabAyuGM->isVisible()) TimerAyu->setEnabled(true);
  linea3(QString());
  if (linea3(txt[595])) LineasNegrita[2] = LineaActualImpresion;
  linea3(QString());
  QVector<int> items;
  for (int m = 0; m < ListGM2->count(); ++m) {
    if (!ListGM2->checked(m)) continue;
    linea3(ListGM2->itemText(m));
    items << ItemDeFilaGM.value(m);
  }
  const QVector<int> titulos = TitulosDeItemsGM(items);
  linea3(QString());
  if (linea3(txt[190])) LineasNegrita[3] = LineaActualImpresion;
  ListGM2->hide();
  ListGM->show();
  ListGM->clear();
  ListGM->clearSelection();
  for (int i = 0; i < titulos.size(); ++i) {
    const QString nombre = NombreTituloGM(titulos[i]);
    if (i + 1 <= kMaxLineas) (*LineasLista)[i + 1] = nombre;
    if (FilaACarrera.dentro(i + 1)) FilaACarrera[i + 1] = titulos[i];
    ListGM->addItem(nombre);
    linea3(nombre);
  }
  // No statement ticked, or none leading to a title: say so in the list.
  if (titulos.isEmpty()) {
    ListGM->addItem(txt[292]);
    linea3(txt[292]);
  }
  BitFleGMde->hide();
}

void TForm3::BitFleGMizClick(QObject*) {
  BotImprimirCuesGM->hide();
  if (TituloDeResultadoGM) {
    // Back from a result title to the results.
    TituloDeResultadoGM = 0;
    TimerReduce->setEnabled(false);
    PasoReduce = 0;
    ListGM->setGeometry(ListGM2->x(), ListGM2->y(), ListGM2->width(), ListGM2->height());
    ListGM->show();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSelTit, PanelCarSel, PanelSelec, listSelFP, mapac, mapam,
                                                      listBarcelona, BotCerrar, PanelEstrellas, PanelMapa, ListPeque,
                                                      LabelPeque, reja})
      w->hide();
    TimerEstrellas->setEnabled(false);
    return;
  }
  if (ResultadosVisiblesGM) {
    // Page 3 back to page 2, its ticks kept.
    BitFleGMde->show();
    ListGM2->show();
    ListGM->hide();
    ResultadosVisiblesGM = 0;
    rellenarAreas();
    return;
  }
  // Page 2 back to page 1.
  BitFleGMde->show();
  BitFleGMiz->hide();
  AreasHechasGM = 0;
  ListGM->show();
  ListGM2->hide();
  rellenarAreas();
}

void TForm3::ListGMDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  if (ResultadosVisiblesGM) {
    filaDeTitulo(ListGM, Index, Rect);
    return;
  }
  platform::Canvas& c = ListGM->canvas();
  c.fillRect(Rect);
  TextoDesdeEsquina(c, Rect, 35, 2, ListGM->itemText(Index));
  if (platform::ImageStrip* iconos = iconosFamilias()) iconos->draw(c, Rect.left() + 2, Rect.top(), IconoAreaGM(Index));
}

void TForm3::abrirResultado(int titulo) {
  TituloGMActual = titulo;
  PanelSelec->show();
  TituloDesdeCuestionarioGM = 1;
  ListTitMouseUp(Qt::LeftButton, {}, QPoint(0, 0));
}

void TForm3::ListGMMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint P) {
  const bool desdeListaPeque = TituloDeResultadoGM && ResultadosVisiblesGM;
  // A release beside the rows toggles nothing.
  if (!desdeListaPeque && ListGM->itemAtY(P.y()) < 0) return;
  const int fila = ListGM->itemIndex();
  if (fila >= 0 && MarcasGM.dentro(fila)) MarcasGM[fila] = !MarcasGM[fila];
  TimerAyu->setEnabled(false);

  if (desdeListaPeque) {
    // Another result from the small list beside the open one.
    BotImprimirCuesGM->hide();
    vaciarReja();
    const int r = ListPeque->itemIndex() + 1;
    const int t = FilaACarrera.dentro(r) ? FilaACarrera[r] : 0;
    if (t != 0) {
      PanelCarSel->show();
      PanelSelTit->setCaption(QString());
      PanelCarSel->setCaption(NombreTituloGM(t));
      listSelFP->clear();
      TimerParpadeo->setEnabled(true);
      abrirResultado(t);
    }
    return;
  }
  if (ResultadosVisiblesGM) {
    const int t = FilaACarrera.dentro(fila + 1) ? FilaACarrera[fila + 1] : 0;
    if (t == 0) return;
    TituloDeResultadoGM = 1;
    ModoPorTitulo = 1;
    ModoPorLugar = 0;
    CargarCodigosFP();
    LabAyuGM->hide();
    HeliPeque->hide();
    abrirResultado(t);
    ListPeque->move(ListPeque->x(), PanelEstrellas->y() + PanelEstrellas->height() + 60);
    LabelPeque->move(LabelPeque->x(), ListPeque->y() - 30);
    TimerReduce->setEnabled(true);
  }
  // Each click toggles the clicked row, whatever the list did with it.
  for (int k = 0; k < ListGM->count(); ++k) ListGM->item(k)->setSelected(MarcasGM.dentro(k) && MarcasGM[k]);
}

void TForm3::ListGMClick(QObject*) {}

void TForm3::ListGM2KeyDown(QObject*) { TeclaListGM2 = true; }

void TForm3::ListGM2ClickCheck(QObject*) { CasillaListGM2 = true; }

// A click on a row's text ticks or unticks it; a click on its box is left to the box;
// moving with the keys ticks nothing.
void TForm3::ListGM2Click(QObject*) {
  if (TeclaListGM2) {
    TeclaListGM2 = false;
    return;
  }
  if (CasillaListGM2) {
    CasillaListGM2 = false;
    return;
  }
  const int fila = ListGM2->itemIndex();
  if (fila >= 0) ListGM2->setChecked(fila, !ListGM2->checked(fila));
  ListGM2->viewport()->update();
}

void TForm3::ListPequeClick(QObject*) { ListGMMouseUp(Qt::LeftButton, {}, QPoint(0, 0)); }

void TForm3::ListPequeDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  filaDeTitulo(ListPeque, Index, Rect);
}

// The help line slides in from the right, 40 pixels every 100 ms, its right edge 80
// pixels from the window's right.
void TForm3::TimerAyuTimer(QObject*) {
  LabAyuGM->resize(qMax(0, (width() - 80) - LabAyuGM->x()), LabAyuGM->height());
  LabAyuGM->move(LabAyuGM->x() - 40, LabAyuGM->y());
  HeliPeque->move(LabAyuGM->x() - 85, HeliPeque->y());
  LabAyuGM->show();
  HeliPeque->show();
  if (LabAyuGM->x() < kFinBanner) {
    TimerAyu->setEnabled(false);
    SonidoEnMemoria(false);
  }
}

// The results list shrinks down towards the small list, which then takes its place.
void TForm3::TimerReduceTimer(QObject*) {
  PasoReduce += 2;
  ListGM->show();
  ListGM->setGeometry(ListGM->x(), ListGM->y() + PasoReduce, qMax(0, ListGM->width() - (PasoReduce + PasoReduce / 2)),
                      qMax(0, ListGM->height() - PasoReduce));
  if (ListPeque->y() >= ListGM->y()) return;
  TimerReduce->setEnabled(false);
  PasoReduce = 0;
  ListGM->hide();
  ListPeque->show();
  LabelPeque->show();
  PanelSelTit->show();
  PanelSelTit->setCaption(QString());
  PanelCarSel->show();
  PanelCarSel->setCaption(NombreTituloGM(TituloGMActual));
  listSelFP->show();
  listSelFP->clear();
  PanelEstrellas->show();
  ListPeque->move(50, ListPeque->y());
  LabelPeque->move(70, LabelPeque->y());
  ListPeque->clear();
  for (int i = 0; i < ListGM->count(); ++i) ListPeque->addItem(ListGM->itemText(i));
  TimerParpadeo->setEnabled(true);
  ListGM->setGeometry(ListGM2->x(), ListGM2->y(), ListGM2->width(), ListGM2->height());
}

// ---------------------------------------------------------------------------
// Printout and exit
// ---------------------------------------------------------------------------

void TForm3::BotImprimirCuesGMClick(QObject*) {
  // The name is asked at every print; anything but yes prints nothing.
  if (!Programa().pedirNombreAlumno(true)) return;
  (*BufferImpresion3)[0] = NombreAlumno;
  NumLineasNegrita = kNegritasCuestionario;
  Imprimir(Impreso::Columna(*BufferImpresion3, LineaActualImpresion, true, 10));
}
