// The print button of the page area (the degree dossier, or the listing of the arts view
// on show), the page list's links, and the print button beside the map (the masters page,
// a degree's double degrees, an other study's subjects or a university's degrees).

#include <QPushButton>
#include <QSet>

#include "data/enlace_dossier.h"
#include "data/enlace_impresion.h"
#include "data/enlace_mapa_grados.h"
#include "data/enlace_numeros.h"
#include "degrees/grados.h"
#include "platform/enlaceweb.h"
#include "platform/label.h"
#include "platform/listbox.h"

namespace {

// The title caption of an arts kind's view.
int tituloArte(TipoArte tipo) {
  switch (tipo) {
    case TipoArte::Musica: return 530;
    case TipoArte::Danza: return 531;
    case TipoArte::Dramatico: return 532;
    case TipoArte::Plasticas: break;
  }
  return 529;
}

// Lines 0..ultima of the print buffer go bold when they begin with "-".
void negritasPorGuion(int ultima) {
  NumLineasNegrita = 0;
  for (int k = 0; k <= ultima; ++k)
    if ((*BufferImpresion)[k].str().startsWith(QLatin1Char('-')) && !MarcarNegrita(k)) break;
}

}  // namespace

// ---------------------------------------------------------------------------
// Print button of the page area
// ---------------------------------------------------------------------------

void TForm1::BotImprimirNClick(QObject*) {
  GridNotas->hide();
  if (VistaArtes) {
    const TipoArte arte = ArteEnVista();
    ModoImpresion = 1;
    (*BufferImpresion)[0] = txt[tituloArte(arte)];
    int i = 0;
    AnadirLineaImpresion(*BufferImpresion, i, QString());
    const LineasArteImpresion copia =
        LineasArteParaImprimir(*LineasTrabajo, qBound(0, LineasDeArte(arte), kMaxLineas), arte);
    for (const QString& l : copia.lineas)
      if (!AnadirLineaImpresion(*BufferImpresion, i, l)) break;
    if (copia.sigueListado) {
      // The schools listing follows the last line copied: the map of every region for
      // plastic arts, the places page for drama.
      LineasImpresion = i;
      if (arte == TipoArte::Plasticas)
        mapaClick(mapa);
      else
        BotArtesLugClick(BotArtesLug);
      i = qBound(i, LineasImpresion, kMaxLineasImpresion);
    }
    ModoImpresion = 0;
    ListSel->clear();
    for (int k = 0; k <= i; ++k) ListSel->addItem((*BufferImpresion)[k]);
    ListSel->setTopIndex(0);
    negritasPorGuion(i);
    LineasImpresion = i;
    Imprimir(Impreso::Columnas(*BufferImpresion, i, false));
    return;
  }

  LineasImpresion = 0;
  ModoImpresion = 1;
  if (!EsCarrera(CarreraActual)) {
    ModoImpresion = 0;
    return;
  }
  (*LineasTrabajo)[0] = TituloDossier(CarreraActual);
  SiguenImpresion.clear();
  // Entries 2 and 4 of the bold lines belong to no line of the dossier.
  LineasNegrita[2] = 0;
  LineasNegrita[4] = 0;
  BotUniClick(BotUni);
  BotReqClick(BotReq);
  BotSalClick(BotSal);
  ModoImpresion = 0;
  const int paginas = qBound(0, LineasImpresion, kMaxLineas);
  for (int k = 0; k <= paginas; ++k) (*BufferImpresion)[k] = (*LineasTrabajo)[k].str();
  int i = paginas;
  AnadirLineaImpresion(*BufferImpresion, i, QString(13, QLatin1Char(' ')) + txt[278]);
  // The profile's paragraphs are broken into lines that fit the buffer, none cut short;
  // the column printout joins them again and breaks each paragraph once, at its column,
  // as it does the requirements' paragraphs.
  QSet<int> siguen;
  for (int k : SiguenImpresion)
    if (k >= 1 && k <= paginas) siguen.insert(k);
  SiguenImpresion.clear();
  for (int k = 0; k < RichSalidas->lineCount(); ++k) {
    const QString parrafo = RichSalidas->line(k);
    qsizetype desde = 0;
    for (const QString& l : PartirLineaImpresion(parrafo)) {
      if (!AnadirLineaImpresion(*BufferImpresion, i, l)) break;
      // A piece after a blank goes on the one before it; one cut inside a word too long
      // for a line stands on its own.
      const qsizetype en = parrafo.indexOf(l, desde);
      if (desde > 0 && en > desde) siguen.insert(i);
      desde = en < 0 ? desde : en + l.size();
    }
  }
  LineasImpresion = i;
  NumLineasNegrita = 4;
  // The universities' marks stand in a column made of blanks: a letter of one width keeps
  // them in line, however long the dossier.
  Imprimir(Impreso::Columnas(*BufferImpresion, LineasImpresion, true, siguen));
}

// ---------------------------------------------------------------------------
// The page list's links
// ---------------------------------------------------------------------------

void TForm1::ListSelDblClick(QObject*) {
  if (!VistaArtes) return;
  const QString fila = platform::TrimPas(ListSel->itemText(ListSel->itemIndex()));
  if (fila.startsWith(QLatin1String("http"))) platform::AbrirDireccionWeb(fila);
}

void TForm1::ListSelMouseMove(Qt::KeyboardModifiers, QPoint) {
  if (!VistaArtes) return;
  // Only a list of links (the hand pointer) tells how to open them.
  const bool enlaces = ListSel->cursor().shape() == Qt::PointingHandCursor;
  ListSel->setToolTip(enlaces ? platform::HtmlDeHint(QStringLiteral("Clic~Clic - ") + txt[173]) : QString());
}

// ---------------------------------------------------------------------------
// Print button beside the map
// ---------------------------------------------------------------------------

void TForm1::BotImprimirClick(QObject*) {
  if (VistaMaster) {
    ModoImpresion = 1;
    BotMasterClick(BotImprimir);
    ModoImpresion = 0;
    return;
  }
  if (VistaDobles && VistaCarrera) {
    ImprimirDobles = 1;
    ListComunidadClick(BotImprimir);
    ImprimirDobles = 0;
    return;
  }
  const int fila = ListComunidad->itemIndex() + 1;
  if (VistaDeportes) {
    if (fila < 1) return;
    CarreraActual = fila;
    ImprimirLista(1);
    return;
  }
  // A university's degrees in the grid: a row of the region list that names a university.
  const int u = UniversidadDeFila(fila);
  if (u < 1 || u > qMin(NumUniversidades, RegionUniversidad.hasta)) return;
  (*BufferImpresion)[0] = txt[289] + QStringLiteral(": ") + platform::TrimRightPas((*NombresUniversidades)[u]);
  int i = 0;
  NumLineasNegrita = 0;
  AnadirLineaImpresion(*BufferImpresion, i,
                       QStringLiteral("    ") + txt[48] + QString(24, QLatin1Char(' ')) + txt[296]);
  MarcarNegrita(1);
  for (int r = 0; r < GridNotas->rowCount(); ++r) {
    const QString linea = (GridNotas->cell(0, r) + QString(44, QLatin1Char(' '))).left(50) + GridNotas->cell(1, r);
    if (!AnadirLineaImpresion(*BufferImpresion, i, linea)) break;
    if (linea.startsWith(QLatin1Char('-')) || linea.startsWith(QLatin1String("   "))) MarcarNegrita(i);
  }
  Imprimir(Impreso::Columna(*BufferImpresion, i, true, 10));
  ModoImpresion = 0;
}
