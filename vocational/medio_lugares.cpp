// The maps, the province list, the print selection and the places listings of the
// intermediate-level window.

#include <QPushButton>

#include "platform/canvas.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "vocational/lugares_fp.h"
#include "vocational/medio.h"

using platform::CopyPas;
using platform::TrimRightPas;

// ---------------------------------------------------------------------------
// Maps
// ---------------------------------------------------------------------------

void TForm3::mapaMouseMove(Qt::KeyboardModifiers, int X, int Y) { areasMapa_->mover(X, Y); }
// The district and zone maps hand the pointer to their own area sets in the same way.
void TForm3::mapacMouseMove(Qt::KeyboardModifiers, int X, int Y) { areasMapaC_->mover(X, Y); }
void TForm3::mapamMouseMove(Qt::KeyboardModifiers, int X, int Y) { areasMapaM_->mover(X, Y); }

void TForm3::mapaClick(QObject*) {
  PanelSelec->show();
  // `pulsar` gives 0 when the click hits no region, and then nothing changes.
  const int region = areasMapa_->pulsar();
  if (region == 0) return;
  // Both the region and the district take the clicked number.
  ComunidadSeleccionada = ComarcaSeleccionada = region;

  if (SeleccionImpresion) {
    // A region is taken once.
    if (!RegionMarcada[region]) {
      RegionMarcada[region] = 1;
      ListImp->addItem(CopyPas((*Comunidades)[region], 3, AnchoLinea));
      // Once added, the row count is the new row's 1-based index, so `RegionesImprimir` stays
      // parallel to the rows of `ListImp`. For example, the third region taken lands in
      // `RegionesImprimir[3]`, which `ListImpClick` relies on.
      RegionesImprimir[ListImp->count()] = region;
    }
    return;
  }

  // Clearing the print mode makes `ListSelLugFPClick` read the clicked province row instead of row
  // 1, and makes the listing go to the screen.
  ModoImpresionGM = 0;
  PrepararProvincias(region);

  if (ModoPorTitulo) {
    PanelSelTit->setCaption(txt[323]);
    ListarLugaresRegionGM(region);
  }
  if (ModoPorLugar) {
    LugaresDeProvincia = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{PanelEstrellas, mapac, mapam, listBarcelona, BotCerrar}) w->hide();
    MapaComarcasActivo = region == kRegionComarcas ? 1 : 0;
    MapaZonasActivo = region == kRegionZonas ? 1 : 0;
    // Before a zone is chosen the zone search lists nothing.
    if (MapaZonasActivo) ZonaSeleccionada = 0;
    if (NumProvincias == 1) {
      ProvinciaUnica = TrimRightPas((*LineasLista)[1]);
      ListSelLugFPClick(mapa);
      return;
    }
    (*LineasLista)[0] = TrimRightPas(CopyPas((*Comunidades)[region], 3, AnchoLinea));
    MostrarProvincias(ListSelLugFP, mapac, mapam, MapaComarcasActivo, MapaZonasActivo);
  }
}

void TForm3::mapacClick(QObject*) {
  // Area number 0 means the click hit no district.
  const int comarca = areasMapaC_->pulsar();
  if (comarca == 0) return;
  ComarcaSeleccionada = comarca;
  // When `AbrirSubcomarcas` returns false, the district's places are listed straight away.
  if (!AbrirSubcomarcas(comarca, listBarcelona, BotCerrar)) ListSelLugFPClick(mapac);
}

void TForm3::mapamClick(QObject*) {
  const int zona = areasMapaM_->pulsar();
  if (zona == 0) return;
  ZonaSeleccionada = zona;
  ListSelLugFPClick(mapam);
}

void TForm3::ListImpClick(QObject*) {
  const int i = ListImp->itemIndex() + 1;
  const int n = ListImp->count();
  // A click below the rows leaves `itemIndex` at -1, so `i` is 0 and nothing is removed.
  if (i <= 0 || i > n) return;
  delete ListImp->takeItem(i - 1);
  if (RegionesImprimir.dentro(i) && RegionMarcada.dentro(RegionesImprimir[i])) RegionMarcada[RegionesImprimir[i]] = 0;
  // The later entries shift down one place to follow the rows. For example, regions [5,2,9] with
  // row 2 removed become [5,9,0], and region 2 can be picked on the map again.
  for (int j = i; j <= n - 1; ++j) RegionesImprimir[j] = RegionesImprimir[j + 1];
  RegionesImprimir[n] = 0;
}

void TForm3::BotAceptarClick(QObject*) {
  PanelImp->hide();
  // The count must be read before the list is cleared; otherwise the printout would get no
  // regions.
  NumRegionesImprimir = ListImp->count();
  ListImp->clear();
  // `SeleccionImpresion` is still set, so the print run lists only the chosen regions.
  BotImprimirClick(BotAceptar);
}

// ---------------------------------------------------------------------------
// Places search
// ---------------------------------------------------------------------------

void TForm3::ListSelLugFPClick(QObject*) {
  PanelSelec->show();
  BotRetrocederFP->show();
  BotImprimir->show();
  BotTodoFP->show();
  // In print mode or with one province, `k` is 1. Otherwise it is the clicked row plus one, which
  // is 0 with nothing selected; that stops the search below unless a district or zone map is
  // active.
  const int k = (NumProvincias > 1 && !ModoImpresionGM) ? ListSelLugFP->itemIndex() + 1 : 1;
  // The heading names the current set of places and the button offers the other one.
  if (TodoFP) {
    PanelSelTit->setCaption(txt[391]);
    BotTodoFP->setCaption(txt[390]);
  } else {
    PanelSelTit->setCaption(txt[390]);
    BotTodoFP->setCaption(txt[391]);
  }
  if (k == 0 && !MapaComarcasActivo && !MapaZonasActivo) return;

  QChar letra;
  // First stage: the section and the letter are the first two characters of the province code.
  // Second stage: the values stored by the first stage are reused, and `LugarElegido` is the
  // clicked locality.
  if (!LugaresDeProvincia) {
    const QString codigo = CodigoProvincia(k);
    SeccionLugares = CaracterEn(codigo, 0);
    letra = CaracterEn(codigo, 1);
  } else {
    LugarElegido = ListSelLugFP->itemIndex() + 1;
    letra = LetraProvinciaElegida;
    SeccionLugares = SeccionElegida;
  }
  CorteLargo = EsCorteLargo(SeccionLugares, letra) ? 1 : 0;
  // `CorteLargo` is worked out from the province's own section before the district and zone maps
  // replace that section.
  if (MapaComarcasActivo) SeccionLugares = QLatin1Char('4');
  if (MapaZonasActivo) SeccionLugares = QLatin1Char('2');
  const SeccionFP seccion = SeccionDeLugares(SeccionLugares);
  if (seccion.valida()) ListarLugaresGM(seccion, ModoImpresionGM != 0, letra);
}

void TForm3::ListarLugaresGM(const SeccionFP& seccion, bool impresion, QChar letra) {
  QVector<int> filas;
  int filaElegida = 0;
  if (MapaComarcasActivo) {
    filas = FilasDeComarca(ComarcaSeleccionada);
  } else if (MapaZonasActivo) {
    filas = FilasDeZona(ZonaSeleccionada);
    NombreLugarImpresion = QStringLiteral("Madrid");
  } else {
    filas = FilasDeProvincia(seccion, letra);
    const QVector<Localidad> localidades = LocalidadesDe(seccion, filas, TodoFP, CorteLargo);
    // After the all-places button is toggled, the first stage runs again so the locality list
    // follows the new setting.
    if (!LugaresDeProvincia || TodoFPCambiado) {
      // First stage: the province's localities.
      LetraProvinciaElegida = letra;
      SeccionElegida = SeccionLugares;
      if (!LugaresDeProvincia)
        NombreLugarImpresion = NumProvincias > 1 ? ListSelLugFP->itemText(ListSelLugFP->itemIndex()) : ProvinciaUnica;
      PanelCarSel->show();
      reja->show();
      PanelCarSel->setCaption(TrimRightPas(NombreLugarImpresion));
      ListSelLugFP->show();
      ListSelLugFP->clear();
      for (const Localidad& l : localidades) ListSelLugFP->addItem(l.nombre);
      LugaresDeProvincia = 1;
      TodoFPCambiado = 0;
      return;
    }
    // A printout with no locality chosen falls back to the first locality. An out-of-range choice
    // leaves `filaElegida` at 0.
    if (impresion && LugarElegido == 0) LugarElegido = 1;
    if (LugarElegido >= 1 && LugarElegido <= localidades.size()) filaElegida = localidades.at(LugarElegido - 1).fila;
  }

  // Second stage: every place with its titles.
  const int base = impresion ? LineaActualImpresion : 0;
  const Listado l = ListarLugares(seccion, filas, TodoFP, filaElegida, qMax(0, kMaxLineasImpresion - base));
  GuardarListado(l, base, FilaACarrera);
  if (!filas.isEmpty()) {
    PanelSelTit->setCaption(txt[190] + QStringLiteral(" - ") + (TodoFP ? txt[391] : txt[390]));
    RejaDeTitulos = 1;
  }

  PanelCarSel->show();
  PanelCarSel->setCaption(MapaComarcasActivo && NombresComarcas.dentro(ComarcaSeleccionada)
                              ? TrimRightPas(NombresComarcas[ComarcaSeleccionada])
                              : TrimRightPas(NombreLugarImpresion));
  mostrarListado(l, MapaComarcasActivo || MapaZonasActivo);
  // The print line counter moves past the listed lines; `BotImprimirClick` then joins the two
  // columns up to it.
  if (impresion) LineaActualImpresion = base + static_cast<int>(l.lineas.size());
}

void TForm3::mostrarListado(const Listado& l, bool desdeArriba) {
  PanelSelTit->show();
  reja->show();
  if (!ModoAsistente) reja->setFocus();
  const int n = static_cast<int>(l.lineas.size());
  // At least one row is kept, so an empty listing shows a single blank row.
  reja->setRowCount(qMax(n, 1));
  reja->setCell(0, 0, QString());
  reja->setCell(1, 0, QString());
  reja->setSelection({0, -1, 0, -1});
  DeslizarPanel(PanelSelec, 0);
  for (int i = 0; i < n; ++i) {
    reja->setCell(0, i, l.lineas[i].texto);
    reja->setCell(1, i, l.lineas[i].columna2);
  }
  // District and zone listings open at the top; the others scroll to the chosen locality's line.
  reja->setTopRow(desdeArriba ? 0 : l.lineaElegida);
  DeslizarPanel(PanelSelec, 1);
}

void TForm3::BotTodoFPClick(QObject*) {
  // Marking the change makes `ListarLugaresGM` rebuild the locality list instead of listing
  // places.
  TodoFPCambiado = 1;
  TodoFP = TodoFP ? 0 : 1;
  vaciarReja();
  ListSelLugFPClick(BotTodoFP);
}

void TForm3::ListarLugaresRegionGM(int region) {
  const Listado l = ListarLugaresRegion(region, TituloGMActual);
  const int n = static_cast<int>(l.lineas.size());
  if (ModoImpresion) {
    // A region with no places adds nothing to a printout, not even its heading. The "***" heading
    // is what `BotImprimirClick` later counts as a bold line.
    if (n == 0) return;
    AnadirLineaImpresion(*BufferImpresion, LineaActualImpresion,
                         QStringLiteral("***  ") + CopyPas((*Comunidades)[region], 3, 30).toUpper() +
                             QStringLiteral("  ***"));
    AnadirLineaImpresion(*BufferImpresion, LineaActualImpresion, QString());
    for (const LineaListado& x : l.lineas)
      AnadirLineaImpresion(*BufferImpresion, LineaActualImpresion, x.texto + x.columna2);
    return;
  }
  listSelFP->hide();
  reja->show();
  reja->setRowCount(1);
  reja->setCell(1, 0, QString());
  if (n == 0) {
    // An empty region shows one row with the "none" text.
    reja->setCell(0, 0, txt[292]);
    return;
  }
  reja->setTopRow(0);
  reja->setRowCount(n);
  reja->setSelection({0, -1, 0, -1});
  DeslizarPanel(PanelSelec, 0);
  for (int i = 0; i < n; ++i) {
    // Column 0 is cut to 44 characters, both on screen and in the questionnaire printout.
    reja->setCell(0, i, l.lineas[i].texto.left(44));
    reja->setCell(1, i, l.lineas[i].columna2);
  }
  DeslizarPanel(PanelSelec, 1);

  if (ModoCuestionarioGM) {
    BotImprimirCuesGM->show();
    AnadirLineaImpresion(*BufferImpresion3, LineaActualImpresion, QString());
    // The bold mark is recorded only if the heading line actually fit in the buffer.
    if (AnadirLineaImpresion(*BufferImpresion3, LineaActualImpresion, txt[592]))
      LineasNegrita[4] = LineaActualImpresion;
    AnadirLineaImpresion(*BufferImpresion3, LineaActualImpresion, PanelCarSel->caption());
    AnadirLineaImpresion(*BufferImpresion3, LineaActualImpresion, QString());
    AnadirLineaImpresion(*BufferImpresion3, LineaActualImpresion, txt[593] + QStringLiteral(":"));
    AnadirLineaImpresion(*BufferImpresion3, LineaActualImpresion, QString());
    for (const LineaListado& x : l.lineas)
      AnadirLineaImpresion(*BufferImpresion3, LineaActualImpresion, x.texto.left(44) + x.columna2);
  }
}

void TForm3::ListSelLugFPDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& lienzo = ListSelLugFP->canvas();
  lienzo.fillRect(Rect);
  // Each province or locality row carries icon 5 of the grade strip, with its text 20 pixels in.
  if (platform::ImageStrip* iconos = iconosGrados()) iconos->draw(lienzo, Rect.left() + 2, Rect.top(), 5);
  lienzo.textOut(Rect.left() + 20, Rect.top(), ListSelLugFP->itemText(Index));
}
