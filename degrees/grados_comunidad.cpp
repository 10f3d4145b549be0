// A click in the region list ListComunidad, by the view on show: the plastic-arts
// schools of a category, a degree's universities page, a university's list of degrees,
// the partners of a double degree, a row of the sports and other-studies list; and the
// drawing of the list's rows.

#include <QPushButton>

#include "data/enlace_impresion.h"
#include "degrees/grados.h"
#include "platform/canvas.h"
#include "platform/imagestrip.h"
#include "platform/panel.h"
#include "platform/services.h"

using platform::tcolor;
using platform::TrimPas;
using platform::TrimRightPas;

// Views are tested in a fixed order: the plastic-arts flag wins over VistaGrados, and only with
// neither set do the double-degree and sports cases apply.
void TForm1::ListComunidadClick(QObject*) {
  const int fila = ListComunidad->itemIndex();
  // No row chosen, or the message row of a region without universities: nothing to list.
  if (fila < 0 || fila >= ListComunidad->count()) {
    // Clearing the double-degree print request here keeps it from printing on a later click on a
    // real row.
    ImprimirDobles = 0;
    return;
  }
  if (VistaArtesPlasticas) {
    escuelasDeCategoria(fila);
  } else if (VistaGrados) {
    // Both sides are trimmed, so padding around the message text does not stop the match.
    if (TrimPas(ListComunidad->itemText(fila)) == TrimPas(txt[292])) return;
    if (VistaCarrera)
      universidadesDelGrado(fila);
    else
      gradosDeUniversidad(fila);
  } else {
    BotImprimir->show();
    // With VistaDeportes, VistaDobles and VistaCarrera all unset, the click only shows
    // BotImprimir.
    if (!VistaDeportes && VistaDobles && VistaCarrera)
      parejasDeDoble(fila);
    else if (VistaDeportes)
      filaDeOtros(fila);
  }
}

// CarreraActual keeps the clicked category row.
void TForm1::escuelasDeCategoria(int fila) {
  CarreraActual = fila;
  PanelSelTit->setCaption(TrimRightPas(ListComunidad->itemText(fila)));
  // A row that trims to nothing leaves the title strip hidden.
  PanelSelTit->setVisible(!PanelSelTit->caption().isEmpty());
  const QStringList lineas = EscuelasDeCategoria(fila, NumLineasArtesPlasticas, UltimaCategoriaArtes);
  ListSel->clear();
  // A category with no schools leaves ListSel empty and the panel is not slid.
  if (lineas.isEmpty()) return;
  DeslizarPanel(this, PanelSel, 0);
  for (const QString& l : lineas) ListSel->addItem(l);
  ListSel->setTopIndex(0);
  DeslizarPanel(this, PanelSel, 1);
  ListSel->setCursor(Qt::PointingHandCursor);
}

void TForm1::universidadesDelGrado(int fila) {
  for (QWidget* b : std::initializer_list<QWidget*>{BotUni, BotReq, BotSal, BotDoblesCar, BotPonde, BotCorte,
                                                    BotImprimirN})
    b->show();
  BotIntUni->hide();
  PanelSelTit->setCaption(ListComunidad->itemText(fila));
  // BotUniClick is called with the list as sender, after the title has been set.
  BotUniClick(ListComunidad);
}

void TForm1::gradosDeUniversidad(int fila) {
  // UniversidadDeFila takes 1-based rows, hence fila + 1; a result outside 1..NumUniversidades
  // changes nothing on screen.
  const int u = UniversidadDeFila(fila + 1);
  if (u < 1 || u > NumUniversidades) return;
  const ListaUniversidad lista = ListaDeUniversidad(u);
  // Every row of the grid maps to its own degree; none keeps a degree of an earlier list.
  FilaACarrera.vaciar();
  // FilaACarrera is 1-based while the grid is 0-based: with three degrees, grid rows 0..2 map
  // through FilaACarrera[1..3] to lista.carrera[0..2], and lines past kMaxLineasListado are
  // dropped.
  const int n = qMin(lista.filas(), kMaxLineasListado);
  for (int r = 1; r <= n; ++r) FilaACarrera[r] = lista.carrera[r - 1];

  // A university's list has its web button where a degree's page buttons stand.
  for (QWidget* b : std::initializer_list<QWidget*>{BotUni, BotReq, BotSal, BotDoblesCar, BotPonde, BotCorte,
                                                    BotImprimirN})
    b->hide();
  BotIntUni->show();
  UniversidadActual = u;
  PanelSelTit->setCaption(ListComunidad->itemText(fila));
  PanelSelTit->show();
  ListSel->hide();
  RichSalidas->hide();
  listSel2->hide();
  GridNotas->show();
  GridNotas->setRowCount(n);
  GridNotas->setTopRow(0);
  GridNotas->setSelection({0, -1, 0, -1});
  DeslizarPanel(this, PanelSel, 0);
  for (int r = 0; r < n; ++r) {
    GridNotas->setCell(0, r, lista.nombre[r]);
    GridNotas->setCell(1, r, lista.nota[r]);
  }
  DeslizarPanel(this, PanelSel, 1);
  BotImprimir->show();
}

void TForm1::parejasDeDoble(int fila) {
  // A row outside FilaADoble gives carrera 0.
  const int d = FilaADoble.dentro(fila + 1) ? FilaADoble[fila + 1] : 0;
  const QStringList lineas = ParejasDeCarrera(d);
  // The request is consumed on its first use, so the next click shows the partners instead of
  // printing them.
  if (ImprimirDobles) {
    ImprimirDobles = 0;
    // A branch heading has no partners: nothing to print.
    if (lineas.isEmpty()) return;
    (*BufferImpresion)[0] = txt[242] + QStringLiteral(": ") + (*NombresCarreras)[d];
    int n = 0;
    for (const QString& l : lineas) AnadirLineaImpresion(*BufferImpresion, n, l);
    Imprimir(Impreso::Columna(*BufferImpresion, n, false, 10));
    ModoImpresion = 0;
    return;
  }
  DeslizarPanel(this, PanelSel, 0);
  PanelSelTit->show();
  PanelSelTit->setCaption(txt[242]);
  ListSel->hide();
  listSel2->show();
  listSel2->clear();
  PonerLetra(listSel2, {.puntos = 9});
  for (const QString& l : lineas) listSel2->addItem(l);
  listSel2->setTopIndex(0);
  DeslizarPanel(this, PanelSel, 1);
}

void TForm1::filaDeOtros(int fila) {
  BotImprimir->hide();
  const DestinoOtros destino = DestinoFilaOtros(fila, ListComunidad->itemText(fila));
  switch (destino.tipo) {
    case DestinoOtros::DocumentoDeportes:
      // If the sports document cannot be opened, its web address is opened instead.
      if (!platform::servicios().abrirDocumento(RutaDocumentoDeportes())) platform::servicios().abrirUrl(destino.url);
      break;
    case DestinoOtros::Web:
      platform::servicios().abrirUrl(destino.url);
      break;
    case DestinoOtros::Estudio:
      DeslizarPanel(this, PanelSel, 0);
      PanelSelTit->setCaption(TrimPas(ListComunidad->itemText(fila)));
      PanelSelTit->show();
      ListSel->show();
      // CarreraActual must be set before ImprimirLista(0), which lists the block of that study.
      CarreraActual = destino.estudio;
      BotImprimir->show();
      ImprimirLista(0);
      DeslizarPanel(this, PanelSel, 1);
      break;
    case DestinoOtros::Nada:
      break;
  }
}

void TextoEnFila(platform::Canvas& c, const QRect& fila, int x, const QString& texto) {
  // The width runs from x to one pixel short of the row's right edge.
  const int ancho = fila.right() - 1 - x;
  const QFont original = c.font();
  const bool pixeles = original.pixelSize() > 0;
  const int tamano = pixeles ? original.pixelSize() : original.pointSize();
  // The size drops one step per pass and stops at 60% of the original: from 10 it tries 9, 8, 7
  // and 6. Only the right-trimmed text is measured, but the full text is drawn.
  for (int t = tamano; t > tamano * 6 / 10 && c.textWidth(TrimRightPas(texto)) > ancho; --t) {
    QFont f = original;
    // The font keeps its own unit, pixels or points.
    if (pixeles)
      f.setPixelSize(t - 1);
    else
      f.setPointSize(t - 1);
    c.setFont(f);
  }
  c.textOut(x, fila.top(), texto);
  // The original font is restored, so the next row starts from full size again.
  c.setFont(original);
}

void TForm1::ListComunidadDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListComunidad->canvas();
  const QString texto = ListComunidad->itemText(Index);
  auto conIcono = [&](int icono) {
    c.fillRect(Rect);
    ImageList1->draw(c, Rect.left() + 2, Rect.top(), icono);
    TextoEnFila(c, Rect, Rect.left() + 20, texto);
  };
  // Rows starting with "-" are headings: white text on ColorCabecera, with no icon.
  if (texto.startsWith(QLatin1Char('-'))) {
    c.setBrushColor(tcolor(ColorCabecera));
    c.setFontColor(Qt::white);
    c.fillRect(Rect);
    TextoEnFila(c, Rect, Rect.left(), texto);
  } else if (VistaGrados) {
    conIcono(5);
  } else if (VistaDobles) {
    conIcono(3);
  } else if (VistaDeportes && !texto.startsWith(QStringLiteral("   "))) {
    conIcono(3);
  } else {
    c.fillRect(Rect);
    TextoEnFila(c, Rect, Rect.left(), texto);
  }
}
