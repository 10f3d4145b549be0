// The pages of an open intermediate-level title (requirements, jobs, subjects) on screen
// and in the dossier, the drawing of the page list and of the places grid, the double
// click that opens a title of the grid, and the pointer leaving the maps.

#include <QPushButton>

#include "platform/gradientbutton.h"
#include "platform/listbox.h"
#include "platform/canvas.h"
#include "platform/imagestrip.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "vocational/filas.h"
#include "vocational/medio.h"

namespace {

constexpr int kSinCabeceras = 1001;  // pages without headings
constexpr int kAntesDeCabecera = 100;

bool empiezaEnBlanco(const QString& s) { return s.isEmpty() || s.at(0) == QLatin1Char(' '); }

bool enBlanco(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

// ---------------------------------------------------------------------------
// The three pages
// ---------------------------------------------------------------------------

void TForm3::mostrarPagina(int marca, const QString& cabecera, const QStringList& lineas) {
  MarcaListaFP = marca;
  PanelSelTit->setCaption(cabecera);
  reja->hide();
  listSelFP->show();
  DeslizarPanel(PanelSelec, 0);
  listSelFP->clear();
  listSelFP->setCursor(Qt::ArrowCursor);
  for (const QString& l : lineas) listSelFP->addItem(l);
  DeslizarPanel(PanelSelec, 1);
}

bool TForm3::lineaDossier(const QString& texto, const QString& columna2) {
  if (!AnadirLineaImpresion(*BufferImpresion, LineaActualImpresion, texto)) return false;
  (*BufferImpresion2)[LineaActualImpresion] = columna2;
  return true;
}

void TForm3::paginaImpresa(PaginaGM pagina, int negrita, const QString& cabecera) {
  if (pagina != PaginaGM::Requisitos) lineaDossier(QString());
  if (lineaDossier(QStringLiteral("** ") + cabecera + QStringLiteral(" **"))) LineasNegrita[negrita] = LineaActualImpresion;
  for (const QString& l : LineasPaginaGM(TituloGMActual, pagina, true))
    if (!lineaDossier(l)) break;
}

void TForm3::BotRequisitosClick(QObject*) {
  if (ModoImpresionGM) {
    paginaImpresa(PaginaGM::Requisitos, 1, txt[29]);
    return;
  }
  mostrarPagina(kSinCabeceras, QString(), LineasPaginaGM(TituloGMActual, PaginaGM::Requisitos, false));
}

void TForm3::BotPuestoClick(QObject*) {
  if (ModoImpresionGM) {
    paginaImpresa(PaginaGM::Puestos, 2, txt[199]);
    return;
  }
  mostrarPagina(kSinCabeceras, txt[199], LineasPaginaGM(TituloGMActual, PaginaGM::Puestos, false));
}

void TForm3::botAsigClick(QObject*) {
  if (ModoImpresionGM) {
    paginaImpresa(PaginaGM::Asignaturas, 3, txt[312]);
    return;
  }
  mostrarPagina(kAntesDeCabecera, txt[312], LineasPaginaGM(TituloGMActual, PaginaGM::Asignaturas, false));
}

// A "-" row is a heading in the header colour; on pages with headings the rows after
// the last heading drawn carry a bullet unless they begin with a blank.
void TForm3::listSelFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = listSelFP->canvas();
  const QString s = listSelFP->itemText(Index);
  if (MarcaListaFP != kSinCabeceras && s.startsWith(QLatin1Char('-'))) {
    MarcaListaFP = Index;
    c.setBrushColor(ColorCabeceraFP);
  }
  c.fillRect(Rect);
  if (MarcaListaFP < Index && !empiezaEnBlanco(s))
    if (platform::ImageStrip* iconos = iconosGrados()) iconos->draw(c, Rect.left() + 2, Rect.top(), kIconoVineta);
  TextoDesdeEsquina(c, Rect, 20, 0, s);
}

// ---------------------------------------------------------------------------
// The places grid
// ---------------------------------------------------------------------------

// Column 0 only: a place heading ("-") white on maroon, a title with its bullet; the
// separators ("---" from the third character) keep the grid's own drawing.
void TForm3::rejaDrawCell(int ACol, int ARow, const QRect& Rect) {
  if (ACol != 0) return;
  platform::Canvas& c = reja->canvas();
  const QString s = reja->cell(0, ARow);
  if (s.startsWith(QLatin1Char('-'))) {
    c.setBrushColor(ColorGranate);
    c.setFontColor(ColorBlanco);
    c.fillRect(Rect);
    TextoDesdeEsquina(c, Rect, 2, 2, s);
    return;
  }
  if (s.mid(2, 3) == QStringLiteral("---")) return;
  c.fillRect(Rect);
  if (!enBlanco(s))
    if (platform::ImageStrip* iconos = iconosGrados()) iconos->draw(c, Rect.left(), Rect.top() + 3, kIconoVineta);
  TextoDesdeEsquina(c, Rect, 20, 2, s);
}

void TForm3::rejaDblClick(QObject*) {
  if (!RejaDeTitulos) return;
  const int fila = reja->selection().Top + 1;
  const int t = FilaACarrera.dentro(fila) ? FilaACarrera[fila] : 0;
  if (t == 0) return;
  TituloPendiente = 1;
  CarreraPendiente = t;
  LugaresDeProvincia = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{ListSelLugFP, BotImprimir, BotTodoFP}) w->hide();
  vaciarReja();
  for (QWidget* w : std::initializer_list<QWidget*>{reja, PanelSelec, listSelFP, PanelSelTit, PanelCarSel}) w->show();
  ModoPorLugar = 0;
  ModoPorTitulo = 1;
  for (QWidget* w : std::initializer_list<QWidget*>{mapac, mapam, listBarcelona, BotCerrar, PanelEstrellas, PanelMapa,
                                                    BotRetrocederFP})
    w->hide();
  reja->setCursor(Qt::ArrowCursor);
  RejaDeTitulos = 0;
  ListTitMouseUp(Qt::LeftButton, {}, QPoint(0, 0));
  TituloPendiente = 0;
}

void TForm3::degradeMapa2MouseMove(Qt::KeyboardModifiers, int, int) { PanelMapa->hide(); }

void TForm3::rejaMouseMove(Qt::KeyboardModifiers, int, int) { PanelMapa->hide(); }
