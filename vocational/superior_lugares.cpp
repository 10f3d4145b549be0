// By place and by title on the maps of the higher-level window: the region, district and
// zone maps with their hover label, the provinces of a clicked region, the marks of the
// regions that teach the chosen title, the places lists and the places grid.

#include <QPushButton>

#include "data/enlace_aspecto.h"
#include "platform/canvas.h"
#include "platform/enlaceweb.h"
#include "platform/imagestrip.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "platform/timer.h"
#include "vocational/lugares_fp.h"
#include "vocational/superior.h"

using platform::TrimRightPas;

namespace {

// The entry of listBarcelona that names no district (the heading of the city's).
constexpr int kSeparadorSubcomarcas = 5;

// Icons of the degrees window's bullets: localities and provinces, title rows.
constexpr int kIconoLugar = 5;
constexpr int kIconoTitulo = 3;

}  // namespace

// ---------------------------------------------------------------------------
// Maps
// ---------------------------------------------------------------------------

void TForm8::mapaMouseMove(Qt::KeyboardModifiers, QPoint pos) { areasMapa_->mover(pos.x(), pos.y()); }
void TForm8::mapacMouseMove(Qt::KeyboardModifiers, QPoint pos) { areasMapaC_->mover(pos.x(), pos.y()); }
void TForm8::mapamMouseMove(Qt::KeyboardModifiers, QPoint pos) { areasMapaM_->mover(pos.x(), pos.y()); }

void TForm8::mapaClick(QObject*) {
  const int region = areasMapa_->pulsar();
  if (region == 0) return;
  ComunidadSeleccionada = region;

  if (SeleccionImpresion) {
    // Choosing the regions to print: each region once, in click order.
    ElegirRegionImprimir(ListImp, region);
    return;
  }

  PrepararProvincias(region);
  if (!ModoPorLugarGS) {
    ListarLugaresRegionGS(region, false);
    return;
  }

  LugaresListados = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{PanelEstrellas, mapac, mapam}) w->hide();
  BotInternetC->show();
  botTodaFP->show();
  ModoComarcas = region == kRegionComarcas ? 1 : 0;
  ModoZonas = region == kRegionZonas ? 1 : 0;
  // A district or zone of an earlier visit is not the one chosen now.
  ComarcaSeleccionada = ZonaSeleccionada = 0;
  MostrarProvincias(ListSelLugFP, mapac, mapam, ModoComarcas, ModoZonas);
}

void TForm8::mapacClick(QObject*) {
  const int comarca = areasMapaC_->pulsar();
  if (comarca == 0) return;
  ComarcaSeleccionada = comarca;
  if (!AbrirSubcomarcas(comarca, listBarcelona, BotCerrar)) ListSelLugFPClick(mapac);
}

void TForm8::mapamClick(QObject*) {
  const int zona = areasMapaM_->pulsar();
  if (zona == 0) return;
  ZonaSeleccionada = zona;
  ListSelLugFPClick(mapam);
}

void TForm8::listBarcelonaClick(QObject*) {
  const int i = listBarcelona->itemIndex() + 1;
  if (i < 1 || i == kSeparadorSubcomarcas || kComarcasMapa + i > NumComarcas) return;
  RegionActual = ComarcaSeleccionada = kComarcasMapa + i;
  ListSelLugFPClick(listBarcelona);
}

void TForm8::BotCerrarClick(QObject*) {
  listBarcelona->hide();
  BotCerrar->hide();
}

// ---------------------------------------------------------------------------
// The regions that teach the chosen title
// ---------------------------------------------------------------------------

void TForm8::MenuFpTit1Click(QObject*) {
  ResaltarMenuFP(MenuFpTit1);
  ModoImpresion = 0;
  listSelFP->clear();
  PanelEstrellas->show();
  PanelEstrellas->raise();
  MarcarRegionesDelTituloGS(TituloGSActual);
  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);
  TimerEstrellas->setEnabled(true);
  PaginaTituloGS(*RequisitosFP, false, PaginaLugaresGS);
}

void TForm8::TimerEstrellasTimer(QObject*) { PasoMarcasRegiones(mapa->canvas()); }

// ---------------------------------------------------------------------------
// Places search
// ---------------------------------------------------------------------------

void TForm8::ListSelLugFPClick(QObject*) {
  const int fila = ListSelLugFP->itemIndex() + 1;
  // Relisting the localities after "all levels" needs no row: the province is the one
  // whose localities are listed.
  const bool relistar = RelistarLugares && LugaresListados;
  if (fila == 0 && !relistar && !ModoComarcas && !ModoZonas) return;
  // With no district or zone chosen there is nothing to search.
  if (ModoZonas && ZonaSeleccionada == 0) return;
  if (ModoComarcas && ComarcaSeleccionada == 0) return;

  BotImprimir->show();
  PanelSelTit->setCaption(TodaFPGS ? txt[391] : txt[392]);
  botTodaFP->setText(TodaFPGS ? txt[392] : txt[391]);

  QChar letra;
  if (!LugaresListados) {
    const QString codigo = CodigoProvincia(fila);
    SeccionActual = CaracterEn(codigo, 0);
    letra = CaracterEn(codigo, 1);
  } else {
    LugarElegido = fila;
    letra = LetraProvinciaGuardada;
    SeccionActual = SeccionGuardada;
  }
  UnaProvincia = EsCorteLargo(SeccionActual, letra) ? 1 : 0;
  if (ModoComarcas) SeccionActual = QLatin1Char('4');
  if (ModoZonas) SeccionActual = QLatin1Char('2');
  const SeccionFP seccion = SeccionDeLugares(SeccionActual);
  if (seccion.valida()) ListarLugaresGS(seccion, false, letra);
}

void TForm8::ListarLugaresGS(const SeccionFP& seccion, bool imprimir, QChar letra) {
  const QVector<int> filas = ModoComarcas ? FilasDeComarca(ComarcaSeleccionada)
                             : ModoZonas  ? FilasDeZona(ZonaSeleccionada)
                                          : FilasDeProvincia(seccion, letra);
  const QVector<Localidad> localidades =
      LocalidadesDe(seccion, filas, TodaFPGS, UnaProvincia, NivelFP::Superior);
  const QString nombreComarca =
      NombresComarcas.dentro(ComarcaSeleccionada) ? NombresComarcas[ComarcaSeleccionada] : QString();

  if (!imprimir && (!LugaresListados || RelistarLugares)) {
    // The locality list of the province, district or zone.
    LetraProvinciaGuardada = letra;
    SeccionGuardada = SeccionActual;
    if (ModoComarcas)
      NombreProvincia = nombreComarca;
    else if (ModoZonas)
      NombreProvincia = QStringLiteral("Madrid");
    else if (!LugaresListados)
      NombreProvincia = ListSelLugFP->itemText(ListSelLugFP->itemIndex());
    PanelCarSel->show();
    reja->show();
    rotuloCarSel(TrimRightPas(NombreProvincia));
    ListSelLugFP->show();
    ListSelLugFP->raise();
    ListSelLugFP->clear();
    for (const Localidad& l : localidades) ListSelLugFP->addItem(l.nombre);
    LugaresListados = 1;
    RelistarLugares = 0;
    return;
  }

  // The grid: every locality with its titles, from the clicked one (or the top).
  int base = 0;
  if (imprimir) {
    base = qBound(0, LineasImpresion, kMaxLineasListado);
    if (LugarElegido == 0) LugarElegido = 1;
  }
  int filaElegida = 0;
  if (!ModoComarcas && !ModoZonas && LugarElegido >= 1 && LugarElegido <= localidades.size())
    filaElegida = localidades.at(LugarElegido - 1).fila;
  const Listado l = ListarLugares(seccion, filas, TodaFPGS, filaElegida, kMaxLineasListado - base, NivelFP::Superior);
  GuardarListado(l, base, TituloDeFila);
  if (!l.lineas.isEmpty()) {
    PanelSelTit->setCaption(txt[190] + QStringLiteral(" - ") + (TodaFPGS ? txt[391] : txt[392]));
    RejaConTitulos = 1;
  }
  rotuloCarSel(ModoZonas      ? QStringLiteral("Madrid")
                          : ModoComarcas ? TrimRightPas(nombreComarca)
                                         : TrimRightPas(NombreProvincia));
  listSelFP->hide();
  llenarReja(l, ModoComarcas || ModoZonas ? 0 : l.lineaElegida, false);
  if (imprimir) LineasImpresion = base + static_cast<int>(l.lineas.size());
}

void TForm8::llenarReja(const Listado& l, int primera, bool cortar44) {
  reja->show();
  reja->raise();
  if (!ModoAsistente) reja->setFocus();
  const int n = static_cast<int>(l.lineas.size());
  reja->setTopRow(0);
  reja->setRowCount(qMax(n, 1));
  vaciarReja();
  reja->setRowCount(qMax(n, 1));
  reja->setSelection({0, -1, 0, -1});
  DeslizarPanel(PanelSel, 0);
  for (int i = 0; i < n; ++i) {
    reja->setCell(0, i, cortar44 ? l.lineas[i].texto.left(44) : l.lineas[i].texto);
    reja->setCell(1, i, l.lineas[i].columna2);
  }
  reja->setTopRow(primera);
  DeslizarPanel(PanelSel, 1);
}

void TForm8::ListarLugaresRegionGS(int region, bool imprimir) {
  const QString codigo = PrimerCodigoRegion > 0 && CodigosFP.dentro(PrimerCodigoRegion) ? CodigosFP[PrimerCodigoRegion].str()
                                                                                       : QString();
  // A region whose first code names no places section lists nothing.
  if (!SeccionDeLugares(CaracterEn(codigo, 0)).valida()) return;
  if (imprimir && AnadirLugaresRegionGS(region, TituloGSActual)) return;
  const Listado l = ListarLugaresRegion(region, TituloGSActual, kMaxLineasListado, NivelFP::Superior);
  PanelSelTit->setCaption(txt[323]);
  listSelFP->hide();
  if (l.lineas.isEmpty()) {
    reja->show();
    reja->setRowCount(1);
    reja->setCell(0, 0, txt[292]);
    reja->setCell(1, 0, QString());
    return;
  }
  llenarReja(l, 0, true);
}

// ---------------------------------------------------------------------------
// All levels, the region's web page, a title from the grid
// ---------------------------------------------------------------------------

void TForm8::botTodaFPMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  RelistarLugares = 1;
  TodaFPGS = TodaFPGS ? 0 : 1;
  vaciarReja();
  ListSelLugFPClick(botTodaFP);
}

void TForm8::BotInternetCMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  if (ComunidadSeleccionada < 1 || ComunidadSeleccionada > kRegiones) return;
  // The region's address as written in its line (without a scheme, http is taken); a
  // line that names no web address opens nothing.
  QString direccion = LineasComuintCompleta[ComunidadSeleccionada].trimmed();
  if (direccion.isEmpty() && LineasComuint.reservado()) direccion = TrimRightPas((*LineasComuint)[ComunidadSeleccionada]);
  platform::AbrirDireccionWeb(direccion);
}

void TForm8::rejaDblClick(QObject*) {
  if (!RejaConTitulos) return;
  const int fila = reja->selection().Top;
  const int linea = fila + 1;
  const int t = fila >= 0 && TituloDeFila.dentro(linea) ? TituloDeFila[linea] : 0;
  if (t < 1) return;
  TituloPendiente = 1;
  CarreraPendiente = t;
  PanelSelTit->setCaption(QString());
  for (QWidget* w : std::initializer_list<QWidget*>{BotImprimir, ListSelLugFP, BotInternetC, botTodaFP, mapac, mapam,
                                                    PanelEstrellas, listBarcelona, BotCerrar, PanelMapa})
    w->hide();
  LugaresListados = 0;
  mapaLimpio();
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, reja, BotRetrocederFP, PanelFP}) w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, listSelFP}) w->show();
  EnUsoFPS = 1;
  SeleccionImpresion = 0;
  ModoPorLugarGS = 0;
  reja->setCursor(Qt::ArrowCursor);
  RejaConTitulos = 0;
  ElegirTituloGS();
  TituloPendiente = 0;
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void TForm8::ListSelLugFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListSelLugFP->canvas();
  c.fillRect(Rect);
  if (platform::ImageStrip* iconos = iconosGrados()) iconos->draw(c, Rect.left() + 2, Rect.top(), kIconoLugar);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.textOut(Rect.left() + 20, Rect.top(), ListSelLugFP->itemText(Index));
}

void TForm8::rejaDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda) {
  if (ACol != 0) return;
  platform::Canvas& c = reja->canvas();
  const QString s = reja->cell(ACol, ARow);
  if (s.startsWith(QLatin1Char('-'))) {
    // A locality or province heading: white on maroon.
    c.setBrushColor(ColorGranate);
    c.fillRect(Rect);
    c.setFontColor(ColorBlanco);
    c.setBrushStyle(platform::BrushStyle::Clear);
    c.textOut(Rect.left() + 2, Rect.top() + 2, s);
    return;
  }
  // The separator between the levels keeps the grid's own drawing.
  if (s.mid(2, 3) == QStringLiteral("---")) return;
  c.fillRect(Rect);
  if (!s.trimmed().isEmpty())
    if (platform::ImageStrip* iconos = iconosGrados()) iconos->draw(c, Rect.left(), Rect.top() + 3, kIconoTitulo);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.textOut(Rect.left() + 20, Rect.top() + 2, s);
}
