// The road by title of the basic-level window: the nine family groups (hover highlight),
// the families of a group, the titles of a family with a preview under the pointer, the
// title page with its blinking caption, and the requirements, subjects and jobs pages.

#include "data/enlace_impresion.h"
#include "platform/canvas.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "vocational/filas.h"
#include "vocational/inipro.h"

using platform::TrimPas;

namespace {

// Icons of the group rows in the main menu's icon list, by row.
constexpr int kIconoGrupoBasica[kGruposBasica] = {1, 2, 37, 33, 8, 19, 0, 42, 10};
// The family of row `fila` (1..3) of the family list: the shown families that exist, in
// their order.
int familiaDeFila(const Tabla<int, 1, 3>& mostradas, int fila) {
  // Empty slots are skipped. With mostradas {4, 0, 7}, row 1 gives family 4, row 2 gives family 7,
  // and row 3 gives 0.
  for (int j = 1, visto = 0; j <= 3; ++j) {
    if (mostradas[j] <= 0) continue;
    if (++visto == fila) return mostradas[j];
  }
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------

void TFIniPro::ListSelFpDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListSelFp->canvas();
  c.fillRect(Rect);
  // Only the nine group rows (index 0 to 8) get an icon; any other index is drawn as text alone.
  if (platform::ImageStrip* iconos = iconosGrupos(); iconos && Index >= 0 && Index < kGruposBasica)
    iconos->draw(c, Rect.left() + 2, Rect.top(), kIconoGrupoBasica[Index]);
  TextoDesdeEsquina(c, Rect, 50, 6, ListSelFp->itemText(Index));
}

void TFIniPro::ListSelFpMouseMove(Qt::KeyboardModifiers, int, int Y) {
  // The hover highlight runs only while no group is chosen; ListSelFpMouseUp sets GrupoElegido and
  // ends it.
  if (GrupoElegido) return;
  // The 1-based row under the pointer: with 30 px items, Y 65 and the top index at 0, it is 65 /
  // 30 + 0 + 1 = 3.
  const int fila = Y / ListSelFp->itemHeight() + ListSelFp->topIndex() + 1;
  // Staying on the same row changes nothing, so the selection is not set again on every move.
  if (fila == FilaSobreGrupo || ListSelFp->count() < FilaSobreGrupo) return;
  if (fila < 1 || fila > ListSelFp->count()) return;
  ListSelFp->setItemIndex(fila - 1);
  FilaSobreGrupo = fila;
}

void TFIniPro::ListSelFpMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  // A release beside the rows chooses no group.
  const int fila = ListSelFp->itemIndex();
  if (fila < 0) return;
  PanelSel->show();
  ListPreFam->show();
  PanelSelTit->show();
  PanelSelTit->setCaption(txt[578]);
  ListTitFP->hide();
  ListFPExpli->hide();
  Labeltitulo->hide();
  GrupoElegido = 1;
  // Groups are 1-based in FamiliasGrupoBasica, while the list rows start at 0.
  const int grupo = fila + 1;
  ListSelFp->setItemIndex(fila);
  // A group whose first family slot is 0 has no families to show, so it goes straight to the place
  // mode.
  if (FamiliasGrupoBasica[grupo][1] == 0) {
    BotLugClick(ListSelFp);
    return;
  }
  FilaSobreTitulo = 0;
  // The family list shrinks to 115 px to leave room for the title list below it.
  ListPreFam->resize(ListPreFam->width(), 115);
  ListPreFam->clear();
  // All three slots are stored, zeros included, so familiaDeFila can map a shown row back to its
  // family.
  for (int j = 1; j <= 3; ++j) {
    const int f = FamiliasGrupoBasica[grupo][j];
    if (f > 0) ListPreFam->addItem(platform::CopyPas((*LineasFpba)[CabecerasFpba.dentro(f) ? CabecerasFpba[f] : 0], 2, AnchoTitulos));
    FamiliasMostradas[j] = f;
  }
}

// ---------------------------------------------------------------------------
// Families
// ---------------------------------------------------------------------------

void TFIniPro::ListPreFamDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListPreFam->canvas();
  c.fillRect(Rect);
  TextoDesdeEsquina(c, Rect, 40, 4, ListPreFam->itemText(Index));
  // Only the three family rows get an icon, chosen by the family that the row maps to.
  if (Index < 0 || Index > 2) return;
  if (platform::ImageStrip* iconos = iconosGrupos())
    iconos->draw(c, Rect.left() + 2, Rect.top(), IconoFamilia(familiaDeFila(FamiliasMostradas, Index + 1)));
}

void TFIniPro::ListPreFamMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  // The row is made 1-based; a release beside the rows gives 0 and does nothing.
  const int fila = ListPreFam->itemIndex() + 1;
  if (fila < 1 || fila > 3) return;
  const int f = familiaDeFila(FamiliasMostradas, fila);
  const QString nombre = TrimPas(ListPreFam->itemText(fila - 1));
  const QVector<int> titulos = TitulosDeFamiliaBasica(f);
  const int n = static_cast<int>(titulos.size());
  // The family's titles are copied into LineasTrabajo from index 1 and listed from there.
  for (int i = 1; i <= n; ++i) (*LineasTrabajo)[i] = (*LineasFpba)[titulos.at(i - 1)];
  FamiliaElegida = fila;
  ListFPExpli->show();
  ListFPExpli->clear();
  ListTitFP->show();
  ListTitFP->clear();
  for (int i = 1; i <= n; ++i) ListTitFP->addItem((*LineasTrabajo)[i]);
  Labeltitulo->show();
  // The hint sits just above the list, clear of its top border.
  Labeltitulo->move(ListTitFP->x(), ListTitFP->y() - Labeltitulo->height() - 1);
  // With titles, the hint is pushed right by 26 spaces. Without titles, it names the family
  // followed by txt[292].
  Labeltitulo->setCaption(n > 0 ? QString(26, QLatin1Char(' ')) + txt[307] + QStringLiteral("...")
                                : nombre + QStringLiteral(" - ") + txt[292]);
  FilaSobreTitulo = 0;
}

// ---------------------------------------------------------------------------
// Titles
// ---------------------------------------------------------------------------

void TFIniPro::ListTitFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListTitFP->canvas();
  c.fillRect(Rect);
  if (platform::ImageStrip* iconos = iconosTitulos()) iconos->draw(c, Rect.left() + 2, Rect.top(), kIconoVineta);
  TextoDesdeEsquina(c, Rect, 20, 0, ListTitFP->itemText(Index));
}

void TFIniPro::ListTitFPMouseMove(Qt::KeyboardModifiers, int, int Y) {
  // The same row formula as for the groups, followed by the preview of the hovered title under the
  // list.
  const int fila = Y / ListTitFP->itemHeight() + ListTitFP->topIndex() + 1;
  if (fila < 1 || fila > ListTitFP->count() || fila == FilaSobreTitulo) return;
  ListTitFP->setItemIndex(fila - 1);
  FilaSobreTitulo = fila;
  ListFPExpli->show();
  ListFPExpli->move(ListTitFP->x() + 15, ListTitFP->y() + ListTitFP->height() + 10);
  const int f = familiaDeFila(FamiliasMostradas, FamiliaElegida);
  // A title's number is its family's header index plus its row. With header 40, row 2 is title 42.
  // An unknown family gives 0, which EsTituloBasica rejects.
  const int t = CabecerasFpba.dentro(f) ? CabecerasFpba[f] + fila : 0;
  ListFPExpli->clear();
  if (!EsTituloBasica(t)) return;
  ListFPExpli->addItem(QStringLiteral("    ") + txt[271]);
  for (const QString& e : EntradasTituloBasica(t, 1, kEntradasDescripcion)) ListFPExpli->addItem(e);
}

void TFIniPro::ListTitFPMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  const int fila = ListTitFP->itemIndex();
  const int f = familiaDeFila(FamiliasMostradas, FamiliaElegida);
  // Here the row is 0-based, hence the + 1. A release with no row, or an unknown family, gives 0.
  const int t = fila >= 0 && CabecerasFpba.dentro(f) && f >= 1 ? CabecerasFpba[f] + fila + 1 : 0;
  // A release beside the rows, or on a row that names no title, opens nothing.
  if (!EsTituloBasica(t)) return;
  // Opening a title page also clears GrupoElegido and RegionElegidaBasica, so printing waits for a
  // new region click.
  TituloBasicaActual = t;
  GrupoElegido = 0;
  RegionElegidaBasica = 0;
  PanelSelTit0->hide();
  ListSelFp->hide();
  mapa->show();
  PanelSelTit->show();
  PanelCarSel->show();
  PanelSel->show();
  Listsel->show();
  ListPreFam->hide();
  ListTitFP->hide();
  ListFPExpli->hide();
  Labeltitulo->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{BotRequisitos, BotAsig, BotTra, BotImprimir, BotRetrocederFP})
    w->show();
  BotLug->hide();
  Listsel->clear();
  PanelSelTit->setCaption(QString());
  PanelCarSel->setCaption(NombreTituloBasica(TituloBasicaActual));
  ModoPorTitulo = 1;
  ModoPorLugar = 0;
  // The regions offering the title are marked, and the star and blink timers start for this title.
  MarcarRegionesTitulo();
  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);
  TimerEstrellas->setEnabled(true);
  TimerParpadeo->setEnabled(true);
  // The title opens on its first page.
  BotRequisitosClick(ListTitFP);
}

// Nine ticks 200 ms apart: the title shows on the odd ones and ends shown.
void TFIniPro::TimerParpadeoTimer(QObject*) {
  // Ticks 1 to 9 alternate: the odd ticks show the name and the even ones blank it. Tick 9 shows
  // it and stops the timer. The counter returns to 0 for the next title.
  ++ContadorParpadeo;
  PanelCarSel->setCaption(ContadorParpadeo % 2 == 1 ? NombreTituloBasica(TituloBasicaActual) : QString());
  if (ContadorParpadeo > 8) {
    TimerParpadeo->setEnabled(false);
    ContadorParpadeo = 0;
  }
}

// ---------------------------------------------------------------------------
// Title pages
// ---------------------------------------------------------------------------

void TFIniPro::mostrarPagina(int cabecera, const QStringList& lineas, bool arriba) {
  // Every title page shows in Listsel in place of the grid. arriba scrolls back to the top.
  PanelSelTit->setCaption(txt[cabecera]);
  reja->hide();
  Listsel->show();
  Listsel->clear();
  for (const QString& l : lineas) Listsel->addItem(l);
  if (arriba) Listsel->setTopIndex(0);
}

void TFIniPro::imprimirBloque(int cabecera, const QStringList& lineas) {
  // The heading is made bold only if the buffer took it; the page lines follow it.
  if (AnadirLineaImpresion(*BufferImpresion, LineasImpresion, QStringLiteral("** ") + txt[cabecera] + QStringLiteral(" **")))
    MarcarNegrita(LineasImpresion);
  for (const QString& l : lineas) AnadirLineaImpresion(*BufferImpresion, LineasImpresion, l);
}

void TFIniPro::BotRequisitosClick(QObject*) {
  const QStringList textos = TextosPaginaBasica(kCodigoRequisitosBasica);
  // BotImprimirClick sets ModoImpresionBasica before calling these handlers, so each page handler
  // feeds the print buffer instead of the screen.
  if (ModoImpresionBasica) {
    imprimirBloque(29, textos);
    return;
  }
  mostrarPagina(29, textos, false);
}

void TFIniPro::botAsigClick(QObject*) {
  // The subjects page is the page text, a blank line, then the title's entries that follow its
  // description block.
  QStringList lineas = TextosPaginaBasica(kCodigoAsignaturasBasica);
  lineas << QString();
  lineas << EntradasTituloBasica(TituloBasicaActual, kEntradasDescripcion + 1, kEntradasBloque);
  if (ModoImpresionBasica) {
    // The block's unused entries at its end leave no blank lines in the printout.
    while (!lineas.isEmpty() && SinBlancos(lineas.last())) lineas.removeLast();
    imprimirBloque(312, lineas);
    return;
  }
  mostrarPagina(312, lineas, true);
}

void TFIniPro::BotTraClick(QObject*) {
  const QStringList descripcion = EntradasTituloBasica(TituloBasicaActual, 1, kEntradasDescripcion);
  const QStringList textos = TextosPaginaBasica(kCodigoTrabajosBasica);
  if (ModoImpresionBasica) {
    // The printed block is headed by txt[199], while the page on screen is headed by txt[278].
    imprimirBloque(199, descripcion + QStringList{QString()} + textos);
    return;
  }
  // The page of the jobs is headed by the button's own caption.
  mostrarPagina(278, QStringList{QString(), QStringLiteral("  ") + txt[199]} + descripcion + QStringList{QString()} + textos,
                true);
}

void TFIniPro::ListselDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = Listsel->canvas();
  const QString s = Listsel->itemText(Index);
  // Rows starting with a space are drawn in blue. Rows starting with '-' get the bullet and their
  // text from character 2, trimmed.
  if (s.startsWith(QLatin1Char(' '))) c.setFontColor(ColorAzul);
  c.fillRect(Rect);
  if (s.startsWith(QLatin1Char('-'))) {
    if (platform::ImageStrip* iconos = iconosTitulos()) iconos->draw(c, Rect.left(), Rect.top(), kIconoVineta);
    TextoDesdeEsquina(c, Rect, 18, 0, platform::CopyPas(s, 2, AnchoTitulos).trimmed());
  } else {
    TextoDesdeEsquina(c, Rect, 18, 0, s);
  }
}
