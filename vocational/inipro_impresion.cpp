// The printout of the basic-level window: the dossier of the chosen title (requirements,
// subjects, jobs and its places in the clicked region) or, in the place mode, the places
// grid of the chosen province, collected in the shared print buffer and printed in one
// monospaced column.

#include "data/enlace_aspecto.h"
#include "data/enlace_impresion.h"
#include "platform/gradientbutton.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "vocational/lugares_fp.h"
#include "vocational/inipro.h"

void TFIniPro::BotImprimirClick(QObject*) {
  ModoImpresionBasica = 1;
  LineasImpresion = 0;
  NumLineasNegrita = 0;
  QString titulo;  // the document's whole title; line 0 holds what fits of it

  if (ModoPorLugar) {
    // The places grid of the province is printed while its localities are listed.
    if (LugaresListados != 1) {
      ModoImpresionBasica = 0;
      return;
    }
    titulo = txt[289] + QStringLiteral(": ") + QuitarBlancosFinales(NombreProvincia) + QStringLiteral(" - ") + txt[263];
    (*BufferImpresion)[0] = titulo;
    (*BufferImpresion2)[0] = QString();
    ListSelLugFPClick(ListSelLugFP);
    NumLineasNegrita = 0;
    for (int i = 1; i <= LineasImpresion; ++i)
      (*BufferImpresion)[i] = UnirColumnasLugar((*BufferImpresion)[i], (*BufferImpresion2)[i]);
  } else {
    if (!RegionElegidaBasica) {
      platform::servicios().mensaje(txt[585]);
      ModoImpresionBasica = 0;
      return;
    }
    // The title's own name heads the printout, whatever the blinking caption shows.
    titulo = NombreTituloBasica(TituloBasicaActual) + QStringLiteral(" (") + txt[263] + QStringLiteral(")");
    (*BufferImpresion)[0] = titulo;
    auto vacia = [] { AnadirLineaImpresion(*BufferImpresion, LineasImpresion, QString()); };
    BotRequisitosClick(BotImprimir);
    vacia();
    botAsigClick(BotImprimir);
    vacia();
    BotTraClick(BotImprimir);
    vacia();
    if (AnadirLineaImpresion(*BufferImpresion, LineasImpresion, txt[323])) MarcarNegrita(LineasImpresion);
    const QString region = platform::CopyPas((*Comunidades)[ComunidadSeleccionada], 3, 30).toUpper();
    AnadirLineaImpresion(*BufferImpresion, LineasImpresion, QStringLiteral("***  ") + region + QStringLiteral("  ***"));
    for (int r = 0; r < reja->rowCount(); ++r)
      AnadirLineaImpresion(*BufferImpresion, LineasImpresion, reja->cell(0, r) + QStringLiteral("  ") + reja->cell(1, r));

    // The preview, in the printout's monospaced face, under its own heading.
    PanelSelTit->setCaption(txt[321]);
    Listsel->show();
    reja->hide();
    Listsel->clear();
    PonerLetra(Listsel, {.familia = CaraMonoespaciada});
    for (int i = 1; i <= LineasImpresion; ++i) {
      const QString s = (*BufferImpresion)[i];
      Listsel->addItem(s);
      if (s.startsWith(QStringLiteral("***"))) MarcarNegrita(i);
    }
  }

  Imprimir(Impreso::Columna(*BufferImpresion, LineasImpresion, true, 10).conTitulo(titulo));
  ModoImpresionBasica = 0;
}
