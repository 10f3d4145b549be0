// Where basic titles are taught, as the basic-level window shows it: the region map with
// the name under the pointer, the star marks on the regions that offer the chosen title,
// the places of the title in a clicked region, and the place mode from a region to a
// province, a locality and the titles of the province's places.

#include <QApplication>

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

using platform::CopyPas;
using platform::EnteroC;
using platform::tcolor;

namespace {

// Icon of the degrees window's list that marks a province (the bullet is the title lists').
constexpr int kIconoProvincia = 5;

}  // namespace

// ---------------------------------------------------------------------------
// Map
// ---------------------------------------------------------------------------

void TFIniPro::mapaMouseMove(Qt::KeyboardModifiers, int X, int Y) { areasMapa_->mover(X, Y); }

// Takes the region from the map areas and stores it in ComunidadSeleccionada, loads its provinces,
// and then acts by mode. In title mode it lists the places of the current title in that region on
// the grid. In place mode it lists the region's provinces, or goes straight to the only one.
void TFIniPro::mapaClick(QObject*) {
  // Only a region of the map acts (the click takes the region last found under the
  // pointer).
  const int region = areasMapa_->pulsar();
  if (region < 1) return;
  ComunidadSeleccionada = region;
  ModoImpresionBasica = 0;
  PanelMapa->hide();

  // LineasLista (cut to AnchoLinea - 5 bytes) and ProvinciasRegion are both filled from index 1.
  // PrimerCodigo is the code of province 1, and ListSelLugFPClick reads the code of province idx
  // as PrimerCodigo + idx - 1.
  const ProvinciasDeRegion p = ProvinciasDe(region);
  PrimerCodigo = p.primerCodigo;
  NumProvincias = static_cast<int>(p.nombres.size());
  for (int k = 1; k <= NumProvincias; ++k) {
    (*LineasLista)[k] = platform::CortarBytes(p.nombres.at(k - 1), AnchoLinea - 5);
    ProvinciasRegion[k] = p.nombres.at(k - 1);
  }

  // Setting RegionElegidaBasica is what lets BotImprimirClick print the dossier; until a region is
  // clicked it shows a message instead.
  if (ModoPorTitulo) {
    RegionElegidaBasica = 1;
    PanelSelTit->setCaption(txt[323]);
    const Listado l = ListarLugaresRegionBasica(region, TituloBasicaActual);
    Listsel->hide();
    rejaVacia();
    reja->show();
    // With no places, the grid keeps the single row rejaVacia left, which now holds the message,
    // and a beep marks the empty result.
    if (l.lineas.isEmpty()) {
      QApplication::beep();
      reja->setCell(0, 0, txt[292]);
      return;
    }
    // The first column is cut to 44 characters, the same width UnirColumnasLugar keeps when a
    // places line is printed.
    llenarReja(l, 0, 44);
    return;
  }

  if (ModoPorLugar) {
    LugaresListados = 0;
    mapa->hide();
    if (NumProvincias == 1) {
      ProvinciaActual = QuitarBlancosFinales((*LineasLista)[1]);
      ListSelLugFPClick(ListSelLugFP);
      return;
    }
    ListSelLugFP->show();
    ListSelLugFP->clear();
    for (int k = 1; k <= NumProvincias; ++k) ListSelLugFP->addItem((*LineasLista)[k]);
  }
}

// The grid is refilled between the calls DeslizarPanel(PanelSel, 0) and DeslizarPanel(PanelSel,
// 1). An ancho below 0 keeps each first-column text whole.
void TFIniPro::llenarReja(const Listado& l, int primeraFila, int ancho) {
  DeslizarPanel(PanelSel, 0);
  reja->setTopRow(0);
  const int n = static_cast<int>(l.lineas.size());
  // The grid always keeps at least one row, so an empty listing leaves one row.
  reja->setRowCount(qMax(n, 1));
  for (int i = 0; i < n; ++i) {
    const QString& t = l.lineas.at(i).texto;
    reja->setCell(0, i, ancho < 0 ? t : t.left(ancho));
    reja->setCell(1, i, l.lineas.at(i).columna2);
  }
  // The first shown row is clamped into the rows present. With 10 lines and primeraFila 15 the top
  // row is 9; with no lines it is 0.
  reja->setTopRow(qBound(0, primeraFila, qMax(n - 1, 0)));
  DeslizarPanel(PanelSel, 1);
}

// ---------------------------------------------------------------------------
// Place mode
// ---------------------------------------------------------------------------

void TFIniPro::BotLugClick(QObject*) {
  ModoPorLugar = 1;
  ModoPorTitulo = 0;
  // The region label shows once the pointer is over the map.
  mapa->show();
  PanelMapa->hide();
  PanelSelTit->setCaption(txt[190]);
  PanelSelTit->show();
  // The widgets of the title road are hidden here, and the region map takes their place.
  for (QWidget* w : std::initializer_list<QWidget*>{ListPreFam, ListSelFp, Listsel, PanelSelTit0, ListTitFP, Labeltitulo,
                                                    ListFPExpli, BotLug, BotTra, BotAsig, BotRequisitos})
    w->hide();
  limpiarMapa();
  rejaVacia();
  reja->show();
  BotRetrocederFP->show();
  // Loads the places codes that ListSelLugFPClick indexes from PrimerCodigo.
  CargarCodigosFP();
  PanelCarSel->show();
  PanelCarSel->setCaption(QString());
  // No province has been chosen in this place mode yet.
  LugaresListados = 0;
  // With NumProvincias at 0, ListSelLugFPClick takes idx 1 until a region is clicked.
  NumProvincias = 0;
}

// A click works in two steps, chosen by LugaresListados. While it is 0, the list holds provinces
// and the click picks a province code. Once it is 1, the list holds localities and the click picks
// LugarElegido.
void TFIniPro::ListSelLugFPClick(QObject*) {
  BotRetrocederFP->show();
  const int fila = ListSelLugFP->itemIndex();
  // The clicked row counts only when there are several provinces and no printout is being built;
  // otherwise idx is 1. With no row selected, itemIndex gives -1, so idx is 0 and the click stops.
  const int idx = NumProvincias > 1 && !ModoImpresionBasica ? fila + 1 : 1;
  if (idx == 0) return;
  QChar letra;
  if (LugaresListados == 0) {
    // For example, PrimerCodigo 20 with row 2 clicked gives idx 3 and code 22. Its first character
    // is the section and its second is the province letter.
    const int codigo = PrimerCodigo + idx - 1;
    if (!CodigosFP.dentro(codigo)) return;
    SeccionActual = CaracterEn(CodigosFP[codigo], 0);
    letra = CaracterEn(CodigosFP[codigo], 1);
  } else {
    // In the localities step, the letter and section are the ones saved when the province was
    // chosen. LugarElegido is 1-based, so it is 0 when no row is selected.
    LugarElegido = fila + 1;
    letra = LetraProvinciaGuardada;
    SeccionActual = SeccionGuardada;
  }
  UnaProvincia = EsCorteLargoBasica(SeccionActual, letra) ? 1 : 0;
  const SeccionFP s = SeccionBasica(SeccionActual);
  if (!s.valida()) return;
  ListarLugaresBasicaVentana(s, letra);
}

// The first call, with provinces listed, saves the letter, the section and the province's name,
// puts the localities in the list and sets LugaresListados to 1, so the next click lists places.
// Later calls fill the grid with the places of LugarElegido.
void TFIniPro::ListarLugaresBasicaVentana(const SeccionFP& s, QChar letra) {
  const LocalidadesBasica l = LocalidadesBasicaDe(s, letra, UnaProvincia);
  if (LugaresListados == 0) {
    LetraProvinciaGuardada = letra;
    SeccionGuardada = SeccionActual;
    const int fila = ListSelLugFP->itemIndex();
    // With several provinces, the name is the clicked row's text; otherwise it is ProvinciaActual,
    // set by mapaClick.
    NombreProvincia = NumProvincias > 1 && fila >= 0 ? ListSelLugFP->itemText(fila) : ProvinciaActual;
    PanelCarSel->show();
    PanelCarSel->setCaption(QuitarBlancosFinales(NombreProvincia));
    ListSelLugFP->show();
    ListSelLugFP->clear();
    for (const Localidad& loc : l.localidades) ListSelLugFP->addItem(loc.nombre);
    LugaresListados = 1;
    return;
  }
  BotImprimir->show();
  // While a printout is built, the listing is limited to the room left in the print buffer after
  // the lines already added.
  const int limite = ModoImpresionBasica ? kMaxLineasImpresion - LineasImpresion : kMaxLineasListado;
  const Listado lista = ListarLugaresBasica(l, s, LugarElegido, limite);
  PanelCarSel->show();
  PanelCarSel->setCaption(QuitarBlancosFinales(NombreProvincia));
  PanelSelTit->show();
  Listsel->hide();
  reja->show();
  llenarReja(lista, lista.lineaElegida, -1);
  if (ModoImpresionBasica) {
    // Each added line's second column goes into BufferImpresion2 at the same index, and
    // BotImprimirClick joins the two later. Adding stops at the first line the buffer refuses.
    for (const LineaListado& li : lista.lineas) {
      if (!AnadirLineaImpresion(*BufferImpresion, LineasImpresion, li.texto)) break;
      (*BufferImpresion2)[LineasImpresion] = li.columna2;
    }
  }
}

// ---------------------------------------------------------------------------
// Drawing of the lists
// ---------------------------------------------------------------------------

void TFIniPro::ListSelLugFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListSelLugFP->canvas();
  c.fillRect(Rect);
  // The province icon is drawn 2 px in and the name 20 px in, clear of it.
  if (platform::ImageStrip* iconos = iconosTitulos()) iconos->draw(c, Rect.left() + 2, Rect.top(), kIconoProvincia);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.textOut(Rect.left() + 20, Rect.top(), ListSelLugFP->itemText(Index));
}

void TFIniPro::rejaDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda) {
  // Only the first column is drawn here. Rows starting with '-' are headings in white on garnet,
  // blank rows are only cleared, and the other rows get the bullet icon.
  if (ACol != 0) return;
  platform::Canvas& c = reja->canvas();
  const QString s = reja->cell(ACol, ARow);
  if (s.startsWith(QLatin1Char('-'))) {
    c.setBrushColor(ColorGranate);
    c.setFontColor(ColorBlanco);
    c.fillRect(Rect);
    c.setBrushStyle(platform::BrushStyle::Clear);
    c.textOut(Rect.left() + 2, Rect.top() + 2, s);
    return;
  }
  c.fillRect(Rect);
  if (SinBlancos(s)) return;
  if (platform::ImageStrip* iconos = iconosTitulos()) iconos->draw(c, Rect.left(), Rect.top() + 3, kIconoVineta);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.textOut(Rect.left() + 20, Rect.top() + 2, s);
}

// ---------------------------------------------------------------------------
// Star marks
// ---------------------------------------------------------------------------

void TFIniPro::MarcarRegionesTitulo() {
  // The regions that offer the current title are fixed here, and the star timer then steps their
  // marks on the map canvas on each tick.
  FijarRegionesMarcadas(RegionesConTituloBasica(TituloBasicaActual));
}

void TFIniPro::TimerEstrellasTimer(QObject*) { PasoMarcasRegiones(mapa->canvas()); }
