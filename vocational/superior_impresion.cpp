// The printouts of the higher-level window: the dossier of the chosen title (its pages
// and its places, in every region or in the regions the pupil picks on the map when the
// whole list is too long) and the place list of a province, district or zone.

#include <QPushButton>

#include "data/enlace_aspecto.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "vocational/lugares_fp.h"
#include "vocational/superior.h"

using platform::CopyPas;

namespace {

// The rule between the title's pages and its places.
const QString kRaya = QString(6, QLatin1Char(' ')) + QString(24, QLatin1Char('_'));

// A heading of the dossier: written, and its line recorded as bold entry `entrada`
// (0 when it did not fit).
void cabecera(int entrada, const QString& texto) {
  LineasNegrita[entrada] = AnadirLineaImpresion(*BufferImpresion, LineasImpresion, texto) ? LineasImpresion : 0;
}

void anadir(const QString& texto) { AnadirLineaImpresion(*BufferImpresion, LineasImpresion, texto); }

// One page of the title after its heading, then an empty line.
void pagina(int entrada, const QString& encabezado, int titulo, int modo) {
  cabecera(entrada, encabezado);
  CopiarLineasImpresion(LineasPaginaTituloGS(titulo, *RequisitosFP, modo));
  anadir(QString());
}

}  // namespace

QString CabeceraRegionImpresion(int region) {
  const QString nombre = region >= 1 && region <= NumComunidades ? CopyPas((*Comunidades)[region], 3, 30) : QString();
  return QStringLiteral("***  ") + nombre.toUpper() + QStringLiteral("***");
}

bool AnadirLugaresRegionGS(int region, int titulo) {
  const Listado l = ListarLugaresRegion(region, titulo, kMaxLineasListado, NivelFP::Superior);
  if (l.lineas.isEmpty()) return false;
  anadir(CabeceraRegionImpresion(region));
  anadir(QString());
  for (const LineaListado& x : l.lineas)
    if (!AnadirLineaImpresion(*BufferImpresion, LineasImpresion, x.texto + x.columna2)) break;
  return true;
}

QString TituloDossierGS(int titulo) { return NombreTituloGS(titulo) + QStringLiteral(" (") + txt[47] + QStringLiteral(")"); }

int ConstruirDossierGS(int titulo, const QVector<int>& regiones) {
  LineasImpresion = 0;
  NumLineasNegrita = 4;
  for (int e = 1; e <= 4; ++e) LineasNegrita[e] = 0;
  (*BufferImpresion)[0] = TituloDossierGS(titulo);
  pagina(1, QStringLiteral("- ") + txt[277], titulo, PaginaRequisitosGS);
  pagina(2, QStringLiteral("- ") + txt[312], titulo, PaginaAsignaturasGS);
  pagina(3, QStringLiteral("- ") + txt[717], titulo, PaginaFijaGS);
  anadir(kRaya);
  anadir(QString());
  cabecera(4, QStringLiteral("-") + txt[317].toUpper());
  anadir(QString());
  for (int r : regiones) {
    if (r < 1 || r > kRegiones) continue;
    ComunidadSeleccionada = r;
    AnadirLugaresRegionGS(r, titulo);
  }
  // Every region heading is printed bold, after the four headings of the pages.
  int cabeceras = 0;
  for (int i = 1; i <= LineasImpresion; ++i) {
    if (!(*BufferImpresion)[i].str().startsWith(QStringLiteral("***"))) continue;
    ++cabeceras;
    MarcarNegrita(i);
  }
  return cabeceras;
}

// ---------------------------------------------------------------------------
// The title dossier
// ---------------------------------------------------------------------------

void TForm8::MenuFpTit5Click(QObject*) {
  ResaltarMenuFP(MenuFpTit5);
  EnUsoFPS = 1;
  QVector<int> regiones;
  if (SeleccionImpresion) {
    for (int i = 1; i <= NumRegionesImprimir && RegionesImprimir.dentro(i); ++i) regiones << RegionesImprimir[i];
  } else {
    for (int r = 1; r <= kRegiones; ++r) regiones << r;
  }
  ModoImpresion = 1;
  ConstruirDossierGS(TituloGSActual, regiones);
  // The page builders are back to the screen once the dossier is built.
  ModoImpresion = 0;
  const int L = LineasImpresion;

  if (L <= kMaxLineasDossierGS || regiones.size() < kRegiones) {
    // The preview in the page list, then the print dialog.
    reja->hide();
    listSelFP->clear();
    PonerLetra(listSelFP, {CaraMonoespaciada, qMax(1, AjusteFuente + 10), false});
    listSelFP->setCursor(Qt::ArrowCursor);
    listSelFP->show();
    for (int i = 1; i <= L; ++i) listSelFP->addItem((*BufferImpresion)[i]);
    listSelFP->resize(listSelFP->width(), AlturaListSelFP);
    // The page list shows the dossier now, under its own heading.
    PanelSelTit->setCaption(txt[321]);
    SeleccionImpresion = 0;
    Imprimir(Impreso::Columnas(*BufferImpresion, L, true).conTitulo(TituloDossierGS(TituloGSActual)));
    return;
  }

  // Too long for every region: the pupil picks the regions on the map.
  PanelImp->show();
  PanelImp->raise();
  PanelFpTit->hide();
  PanelFP->hide();
  PanelEstrellas->show();
  PanelEstrellas->raise();
  RegionesImprimir.vaciar();
  RegionMarcada.vaciar();
  NumRegionesImprimir = 0;
  ListImp->clear();
  SeleccionImpresion = 1;
  LabelSelCom1->setCaption(txt[558] + QLatin1Char(' ') + txt[559]);
  LabelSelCom2->setCaption(txt[560] + QLatin1Char(' ') + txt[561]);
  BotAceptar->setText(txt[19]);
}

void TForm8::ListImpClick(QObject*) { QuitarRegionImprimir(ListImp); }

void TForm8::BotAceptarClick(QObject*) {
  PanelImp->hide();
  PanelFpTit->show();
  for (QWidget* w : std::initializer_list<QWidget*>{mapac, mapam, listBarcelona, BotCerrar, PanelEstrellas}) w->hide();
  mapaLimpio();
  NumRegionesImprimir = ListImp->count();
  ListImp->clear();
  MenuFpTit5Click(MenuFpTit5);
}

// ---------------------------------------------------------------------------
// The place list
// ---------------------------------------------------------------------------

void TForm8::BotImprimirClick(QObject*) {
  if (!LugaresListados && !ModoComarcas && !ModoZonas) return;
  const QChar letra = LetraProvinciaGuardada;
  SeccionActual = SeccionGuardada;
  QString nombre = NombreProvincia;
  if (ModoComarcas) {
    SeccionActual = QLatin1Char('4');
    RegionActual = ComarcaSeleccionada;
    nombre = NombresComarcas.dentro(ComarcaSeleccionada) ? NombresComarcas[ComarcaSeleccionada] : QString();
  }
  const SeccionFP seccion = SeccionDeLugares(SeccionActual);
  if (!seccion.valida()) return;
  const QString titulo = txt[289] + QStringLiteral(": ") + platform::TrimRightPas(nombre);
  (*BufferImpresion)[0] = titulo;
  LineasImpresion = 0;
  ListarLugaresGS(seccion, true, letra);

  // One line a row, the two columns joined; the localities' headings bold.
  NumLineasNegrita = 0;
  for (int l = 1; l <= LineasImpresion; ++l) {
    (*BufferImpresion)[l] = UnirColumnasLugar((*BufferImpresion)[l], (*BufferImpresion2)[l]);
    if ((*BufferImpresion)[l].str().startsWith(QLatin1Char('-'))) MarcarNegrita(l);
  }
  Imprimir(Impreso::Columnas(*BufferImpresion, LineasImpresion, true).conTitulo(titulo));
}
