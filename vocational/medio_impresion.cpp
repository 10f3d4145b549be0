// The printouts of the intermediate-level window: the dossier of the open title (its
// pages, then where it is taught region by region; a long listing of every region asks
// the pupil to pick regions on the map first), and the places list on show on the
// by-place path, its two columns joined into one line.

#include "data/enlace_aspecto.h"
#include "data/enlace_impresion.h"
#include "platform/gradientbutton.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "vocational/lugares_fp.h"
#include "vocational/medio.h"

using platform::TrimRightPas;

namespace {

// A dossier of every region over this many lines asks for a choice of regions.
constexpr int kLineasSinEleccion = 150;
// Bold marks the page headings take (1-3) before the region headings.
constexpr int kNegritasDePagina = 3;

}  // namespace

void TForm3::BotImprimirClick(QObject*) {
  auto acabar = [this] {
    ModoImpresion = 0;
    ModoImpresionGM = 0;
  };
  QString titulo;  // the document's whole title; line 0 holds what fits of it
  if (ModoPorLugar) {
    // Only a places list on show (a province's, a district's or a zone's) is printed.
    if (!LugaresDeProvincia && !MapaComarcasActivo && !MapaZonasActivo) return;
    ModoImpresionGM = 1;
    ModoImpresion = 1;
    LineaActualImpresion = 0;
    if (MapaComarcasActivo && NombresComarcas.dentro(ComarcaSeleccionada)) {
      RegionActual = ComarcaSeleccionada;
      NombreLugarImpresion = NombresComarcas[RegionActual];
    }
    titulo = txt[289] + QStringLiteral(": ") + TrimRightPas(NombreLugarImpresion) + QStringLiteral(" - ") + txt[113];
    (*BufferImpresion)[0] = titulo;
    (*BufferImpresion2)[0] = QString();
    ListSelLugFPClick(BotImprimir);
    NumLineasNegrita = 0;
    for (int i = 1; i <= LineaActualImpresion; ++i)
      (*BufferImpresion)[i] = UnirColumnasLugar((*BufferImpresion)[i], (*BufferImpresion2)[i]);
    acabar();
  } else if (ModoPorTitulo) {
    ModoImpresionGM = 1;
    ModoImpresion = 1;
    LineaActualImpresion = 0;
    // The title itself: the caption may be blank half the time while it blinks.
    titulo = NombreTituloGM(TituloGMActual) + QStringLiteral(" (") + txt[113] + QStringLiteral(")");
    (*BufferImpresion)[0] = titulo;
    (*BufferImpresion2)[0] = QString();
    BotRequisitosClick(BotImprimir);
    BotPuestoClick(BotImprimir);
    botAsigClick(BotImprimir);
    lineaDossier(QString(34, QLatin1Char('_')));
    lineaDossier(QString());
    lineaDossier(QStringLiteral("-") + txt[317].toUpper());
    lineaDossier(QString());
    const int antesDeLugares = LineaActualImpresion;

    QVector<int> regiones;
    if (SeleccionImpresion) {
      for (int k = 1; k <= NumRegionesImprimir && k <= kRegiones; ++k)
        if (RegionesImprimir[k] >= 1 && RegionesImprimir[k] <= kRegiones) regiones << RegionesImprimir[k];
    } else {
      for (int r = 1; r <= kRegiones; ++r) regiones << r;
    }
    for (int r : regiones) {
      ComunidadSeleccionada = r;
      const ProvinciasDeRegion p = ProvinciasDe(r);
      PrimerCodigoRegion = p.primerCodigo;
      NumProvincias = qMin(static_cast<int>(p.nombres.size()), kMaxProvinciasRegion);
      for (int n = 1; n <= NumProvincias; ++n) ProvinciasRegion[n] = p.nombres.at(n - 1);
      ListarLugaresRegionGM(r);
    }

    if (LineaActualImpresion > kLineasSinEleccion && regiones.size() == kRegiones) {
      // Too long for every region: the pupil picks regions on the map, then BotAceptar.
      PanelImp->show();
      PanelImp->raise();
      PanelEstrellas->show();
      RegionesImprimir.vaciar();
      RegionMarcada.vaciar();
      NumRegionesImprimir = 0;
      ListImp->clear();
      SeleccionImpresion = 1;
      acabar();
      return;
    }
    if (LineaActualImpresion == antesDeLugares) lineaDossier(txt[292]);

    // The page list shows the dossier now, under its own heading.
    PanelSelTit->setCaption(txt[321]);
    reja->hide();
    listSelFP->show();
    listSelFP->clear();
    PonerLetra(listSelFP, {.familia = CaraMonoespaciada});
    listSelFP->setCursor(Qt::ArrowCursor);
    int c = 0;
    for (int i = 1; i <= LineaActualImpresion; ++i) {
      const QString l = (*BufferImpresion)[i].str();
      listSelFP->addItem(l);
      if (l.startsWith(QStringLiteral("***")) && c + kNegritasDePagina < kMaxLineasNegrita) {
        ++c;
        LineasNegrita[c + kNegritasDePagina] = i;
      }
    }
    NumLineasNegrita = c + kNegritasDePagina;
    listSelFP->resize(listSelFP->width(), AltoListSelFP);
    SeleccionImpresion = 0;
    acabar();
  } else {
    return;
  }
  Imprimir(Impreso::Columnas(*BufferImpresion, LineaActualImpresion, true).conTitulo(titulo));
}
