// Family mode of the higher-level window: groups, families and titles, the chosen title
// blinking over the title menu, the title pages on screen and the statistics buttons.

#include <QFontMetrics>
#include <QPushButton>

#include "data/enlace_aspecto.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/timer.h"
#include "vocational/filas.h"
#include "vocational/estadistica.h"
#include "vocational/superior.h"

using platform::tcolor;
using platform::TrimPas;

namespace {

// The font colour of a title-menu button once pressed (purple).

}  // namespace

// May return null when the program holds no family icons; the drawing handlers check the pointer
// before drawing.
platform::ImageStrip* TForm8::iconosFamilias() const {
  return Programa().iconosFamilias();
}

platform::ImageStrip* TForm8::iconosGrados() const { return Programa().iconosGrados(); }

// ---------------------------------------------------------------------------
// Groups and families
// ---------------------------------------------------------------------------

void TForm8::LimpiarTitulosGS() {
  // Puts the list back in group mode (ListaDeGrupos 1) at the 301-pixel height of the group rows,
  // with the titles list and its caption hidden.
  ListaDeGrupos = 1;
  ListPreFam->resize(ListPreFam->width(), 301);
  ListTitFP->hide();
  Labeltitulo->hide();
  mostrarGrupos();
  PanelFP->show();
}

void TForm8::ListPreFamMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  PanelFP->hide();
  const int fila = ListPreFam->itemIndex();
  // In group mode a click picks a group and turns the list into that group's family rows; in
  // family mode it picks a family, or goes back from row 0.
  if (ListaDeGrupos == 1) {
    // A click beside the rows chooses no group.
    if (fila < 0) return;
    ListPreFam->resize(ListPreFam->width(), 202);
    // Rows count from 0 and groups from 1, so row 2 opens group 3.
    const int g = fila + 1;
    FilaFamiliaGS = g;
    // FamiliasDelGrupoGS also fills IndiceFilas, which the family clicks and the icon drawing read
    // afterwards.
    const FilasDeGrupoGS familias = FamiliasDelGrupoGS(g);
    ListPreFam->clear();
    // Row 0 becomes the back row, so family rows start at 1, matching IndiceFilas[1..].
    ListPreFam->addItem(txt[82]);
    for (const QString& f : familias.filas) ListPreFam->addItem(f);
    ListPreFam->resize(ListPreFam->width(), familias.alto);
    ListaDeGrupos = 0;
    PanelSelTit->setCaption(txt[578]);
    return;
  }
  // From here the list is in family mode.
  ListPreFam->resize(ListPreFam->width(), 202);
  if (fila == 0) {
    LimpiarTitulosGS();
    return;
  }
  if (fila < 0) return;
  FilaFamiliaGS = fila;
  NombreFamiliaGS = TrimPas(ListPreFam->itemText(fila));
  ListPreFam->setItemIndex(fila);
  // TitulosDeFamiliaGS writes the family's titles into LineasTrabajo 1..k and returns k, which may
  // be 0.
  const int k = TitulosDeFamiliaGS(IndiceFilas[fila]);
  ListTitFP->show();
  ListTitFP->clear();
  for (int i = 1; i <= k; ++i) ListTitFP->addItem((*LineasTrabajo)[i]);
  Labeltitulo->move(ListTitFP->x(), ListTitFP->y() - 25);
  Labeltitulo->show();
  // With no titles the caption uses txt[292] instead of txt[307].
  Labeltitulo->setCaption(k > 0 ? NombreFamiliaGS + QStringLiteral(" - ") + txt[307] + QStringLiteral("...")
                                : NombreFamiliaGS + QStringLiteral(" - ") + txt[292]);
}

void TForm8::ListPreFamDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListPreFam->canvas();
  c.fillRect(Rect);
  TextoDesdeEsquina(c, Rect, 40, 4, ListPreFam->itemText(Index));
  int icono;
  if (ListaDeGrupos == 1) {
    // Group rows take their icon by row from kIconoGrupoFP; an index outside that table falls back
    // to its first entry.
    icono = Index >= 0 && Index < static_cast<int>(std::size(kIconoGrupoFP)) ? kIconoGrupoFP[Index] : kIconoGrupoFP[0];
  } else if (Index == 0) {
    icono = kIconoVolver;
  } else {
    // Only rows 1 to 3 look up their own section; any later row (the extra sections of groups 1
    // and 6) takes the icon of row 1's section.
    icono = IconoFamilia(IndiceFilas[Index >= 1 && Index <= 3 ? Index : 1]);
  }
  if (platform::ImageStrip* iconos = iconosFamilias()) iconos->draw(c, Rect.left() + 2, Rect.top(), icono);
}

// ---------------------------------------------------------------------------
// Titles
// ---------------------------------------------------------------------------

void TForm8::ListTitFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListTitFP->canvas();
  c.fillRect(Rect);
  if (platform::ImageStrip* iconos = iconosGrados()) iconos->draw(c, Rect.left() + 2, Rect.top(), kIconoVineta);
  TextoDesdeEsquina(c, Rect, 20, 0, ListTitFP->itemText(Index));
}

void TForm8::ListTitFPMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { ElegirTituloGS(); }

void TForm8::ElegirTituloGS() {
  int titulo = 0;
  // A pending title takes precedence over the list's selection.
  if (TituloPendiente) {
    titulo = CarreraPendiente;
  } else if (ListTitFP->itemIndex() >= 0) {
    titulo = TituloDeFilaGS(ListTitFP->itemIndex(), FilaFamiliaGS);
  }
  // No row, or a row of no family: no title to open.
  if (titulo < 1) return;
  // Cleared only once a title is found, so an empty click leaves a pending title in place.
  TituloPendiente = 0;

  ListPreFam->hide();
  ListTitFP->hide();
  Labeltitulo->hide();
  listSelFP->show();
  BotRetrocederFP->show();
  TituloGSActual = titulo;
  PanelCarSel->show();
  rotuloCarSel(NombreTituloGS(TituloGSActual));
  PanelSelTit->setCaption(QString());
  // The counter is reset before the timer starts, so the blink always runs its full nine ticks.
  ContadorParpadeo = 0;
  TimerParpadeo->setEnabled(true);
  listSelFP->clear();
  PanelFpTit->show();
  MenuFpTit1->setCaption(txt[317]);
  MenuFpTit2->setCaption(txt[277]);
  MenuFpTit3->setCaption(txt[319]);
  MenuFpTit4->setCaption(txt[298] + QLatin1Char(' ') + txt[46]);
  MenuFpTit5->setCaption(txt[321]);
  MenuFpTit6->setCaption(txt[322]);
  MenuFPTitEst->setCaption(txt[227]);
}

void TForm8::rotuloCarSel(const QString& texto) {
  // A long title (in Galician some take 46 letters) is set smaller rather than spill
  // past the panel's edges; while the caption blinks off the face stays.
  if (!texto.isEmpty()) {
    // Starts at 20 pixels and steps down one pixel at a time while the text is wider than the
    // panel less 8, stopping at 12; an overlong title therefore still spills at 12.
    QFont f = PanelCarSel->font();
    int px = 20;
    f.setPixelSize(px);
    while (px > 12 && QFontMetrics(f).horizontalAdvance(texto) > PanelCarSel->width() - 8) f.setPixelSize(--px);
    // The font is set only when it changed.
    if (f != PanelCarSel->font()) PanelCarSel->setFont(f);
  }
  PanelCarSel->setCaption(texto);
}

// Nine ticks 200 ms apart: the title shows on the odd ones and ends shown.
void TForm8::TimerParpadeoTimer(QObject*) {
  ++ContadorParpadeo;
  rotuloCarSel(ContadorParpadeo % 2 == 1 ? NombreTituloGS(TituloGSActual) : QString());
  // Ticks 1 to 9 show the title on 1, 3, 5, 7 and 9; tick 9 exceeds 8, stops the timer and leaves
  // the title showing.
  if (ContadorParpadeo > 8) {
    TimerParpadeo->setEnabled(false);
    ContadorParpadeo = 0;
  }
}

// ---------------------------------------------------------------------------
// Title menu and pages
// ---------------------------------------------------------------------------

void TForm8::ResaltarMenuFP(platform::GradientButton* boton) {
  // The statistics panel hides even when no button is given.
  PanelEstadistica->hide();
  if (!boton) return;
  QFont f = boton->font();
  f.setItalic(true);
  boton->setFont(f);
  // Colour and italics go on all three states so the pressed look holds under hover; nothing here
  // sets them back.
  for (platform::CuerpoBoton* cuerpo : {&boton->normal, &boton->hover, &boton->pressed}) {
    cuerpo->colorFuente = tcolor(ColorVisitado);
    if (cuerpo->fuente) cuerpo->fuente->setItalic(true);
  }
  boton->update();
}

void TForm8::MenuFpTit2Click(QObject*) {
  ResaltarMenuFP(MenuFpTit2);
  // Cleared so a page built from the menu goes to the screen.
  ModoImpresion = 0;
  PaginaTituloGS(*RequisitosFP, false, PaginaRequisitosGS);
}

void TForm8::MenuFpTit3Click(QObject*) {
  ResaltarMenuFP(MenuFpTit3);
  ModoImpresion = 0;
  PaginaTituloGS(*RequisitosFP, false, PaginaAsignaturasGS);
}

void TForm8::MenuFpTit4Click(QObject*) {
  ResaltarMenuFP(MenuFpTit4);
  ModoImpresion = 0;
  PaginaTituloGS(*RequisitosFP, false, PaginaFijaGS);
}

void TForm8::MenuFpTit6Click(QObject*) {
  ResaltarMenuFP(MenuFpTit6);
  // The family lists come back without the title's caption or its page heading; a title
  // opened from the places grid has no family list to go back to, so the groups show.
  TimerParpadeo->setEnabled(false);
  ContadorParpadeo = 0;
  PanelCarSel->setCaption(QString());
  PanelCarSel->hide();
  listSelFP->hide();
  PanelFpTit->hide();
  PanelFP->hide();
  PanelSel->show();
  PanelSelTit->show();
  ListPreFam->show();
  BotRetrocederFP->show();
  // Group mode, or a family list with no titles, falls back to the groups.
  if (ListaDeGrupos == 1 || ListTitFP->count() == 0) {
    LimpiarTitulosGS();
    // LimpiarTitulosGS shows PanelFP, so it is hidden again here.
    PanelFP->hide();
    PanelSelTit->setCaption(txt[595]);
    return;
  }
  PanelSelTit->setCaption(txt[578]);
  ListTitFP->show();
  Labeltitulo->show();
}

void TForm8::MenuFPTitEstClick(QObject*) {
  ResaltarMenuFP(MenuFPTitEst);
  PanelEstadistica->show();
  PanelEstadistica->raise();
}

void TForm8::PaginaTituloGS(const tipoarray& fuente, bool imprimir, int modo) {
  // The places page only changes which panels show and builds no lines.
  if (modo == PaginaLugaresGS) {
    PanelFpTit->hide();
    PanelFP->hide();
    BotRetrocederFP->show();
    return;
  }
  // Any other mode outside the three page kinds does nothing, which also keeps kCabecera's index
  // in range.
  if (modo < PaginaRequisitosGS || modo > PaginaFijaGS) return;
  static const int kCabecera[] = {0, 0, 277, 312, 717};
  PanelSelTit->setCaption(txt[kCabecera[modo]]);
  // Also sets FilaSegundoBloque, which listSelFPDrawItem reads for every row.
  const int n = LineasPaginaTituloGS(TituloGSActual, fuente, modo);
  if (imprimir) {
    // Printing copies the lines to the print buffer and leaves the screen untouched.
    CopiarLineasImpresion(n);
    return;
  }
  listSelFP->show();
  DeslizarPanel(PanelSel, 0);
  listSelFP->clear();
  reja->hide();
  listSelFP->setCursor(Qt::ArrowCursor);
  // The list is refilled between the two DeslizarPanel calls.
  for (int i = 1; i <= n; ++i) listSelFP->addItem((*LineasTrabajo)[i]);
  DeslizarPanel(PanelSel, 1);
}

void TForm8::listSelFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = listSelFP->canvas();
  const QString s = listSelFP->itemText(Index);
  // 1001 marks a page with no second block (requirements and fixed pages); the subjects page
  // starts at 100, and the first row after 6 that begins with '-' lowers it to that row's index
  // when that row is drawn.
  if (FilaSegundoBloque != 1001) {
    // The page's heading and the heading of its second block are highlighted; the rows
    // after the second heading carry icons.
    const bool segunda = Index > 6 && s.startsWith(QLatin1Char('-'));
    if (segunda) FilaSegundoBloque = Index;
    if (Index == 0 || segunda) c.setBrushColor(ColorAzulClaro);
  }
  c.fillRect(Rect);
  platform::ImageStrip* iconos = iconosGrados();
  auto vineta = [&] {
    if (iconos) iconos->draw(c, Rect.left() + 2, Rect.top(), kIconoVineta);
  };
  // Rows past the second heading that do not begin with a space get a bullet.
  if (Index > FilaSegundoBloque && !s.startsWith(QLatin1Char(' '))) vineta();
  // A row whose second character is '-' draws a bullet and its text from the third character on.
  if (s.size() >= 2 && s.at(1) == QLatin1Char('-')) {
    vineta();
    TextoDesdeEsquina(c, Rect, 20, 0, s.mid(2, AnchoLinea));
  } else {
    TextoDesdeEsquina(c, Rect, 20, 0, s);
  }
}

// ---------------------------------------------------------------------------
// Statistics: the statistics window opens over this one and comes back to it
// ---------------------------------------------------------------------------

namespace {

void mostrarEstadisticas() {
  // With no statistics window nothing opens.
  if (!Estadisticas) return;
  platform::App::instancia().mostrar(Estadisticas);
  Estadisticas->bringToFront();
}

}  // namespace

void TForm8::ButtonEstad1Click(QObject*) {
  // Unlike the other two buttons, this one leaves FamiliaEstadistica as it was.
  if (Estadisticas) Estadisticas->labelEstad1Click(ButtonEstad1);
  mostrarEstadisticas();
}

void TForm8::ButtonEstad2Click(QObject*) {
  // Set before the statistics handler is called; a title with no record, or a zero in column 24 of
  // its record, gives family 5.
  FamiliaEstadistica = FamiliaEstadisticaDeTitulo(TituloGSActual);
  if (Estadisticas) Estadisticas->labelEstad3Click(ButtonEstad2);
  mostrarEstadisticas();
}

void TForm8::ButtonEstad3Click(QObject*) {
  FamiliaEstadistica = FamiliaEstadisticaDeTitulo(TituloGSActual);
  if (Estadisticas) Estadisticas->labelEstad4Click(ButtonEstad3);
  mostrarEstadisticas();
}
