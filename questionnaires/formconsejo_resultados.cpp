// The degree-advice window's results: scoring on request, the ranked grid with its icons
// and hint, the mean of both tests, a group's degrees and titles, and the report printed
// in two printouts or saved as a text file.

#include <QPushButton>

#include "data/enlace.h"
#include "data/fichero_texto.h"
#include "data/programa.h"
#include "platform/canvas.h"
#include "platform/checklistbox.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "platform/transicion.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/fuentes.h"
#include "questionnaires/itinerarios_puntuacion.h"

using platform::CopyPas;

// ---------------------------------------------------------------------------
// Scoring and the grid
// ---------------------------------------------------------------------------

void TFormCon::mostrarGrid(const QString& titulo, const LineasNotaConsejo& lineas) {
  PanelResCon->setCaption(titulo);
  PanelResCon->show();
  Listint->hide();
  ListCua->hide();
  ListResul->setRowCount(kGruposConsejo);
  for (int r = 0; r < kGruposConsejo; ++r) {
    ListResul->setCell(0, r, CopyPas(lineas[r + 1], 1, kColumnaNota));
    ListResul->setCell(1, r, CopyPas(lineas[r + 1], kColumnaNota + 1, kAnchoNota));
  }
  ListResul->setTopRow(0);
  ListResul->show();
}

void TFormCon::VerResulClick(QObject*) {
  VerResul->hide();
  revisa->show();
  acabarCua->show();
  MuestraAyudaConsejo(6);
  const bool cualidades = ModoCualidades != 0;
  platform::CheckListBox* lista = cualidades ? ListCua : Listint;
  MarcasConsejo& marcas = cualidades ? MarcasCualidad : MarcasInteres;
  const int n = cualidades ? NumCualidades : NumIntereses;
  for (int i = 1; i <= n; ++i) marcas[i] = lista->checked(i - 1) ? 1 : 0;
  LineasNotaConsejo& lineas = cualidades ? LineasNotaCualidad : LineasNotaInteres;
  CalcularConsejo(cualidades ? *CuestionarioCualidades : *CuestionarioIntereses, lineas, n, marcas,
                  cualidades ? NotasCualidad : NotasInteres, cualidades);
  mostrarGrid(txt[286] + QStringLiteral("    ") + (cualidades ? txt[279] : txt[280]), lineas);
}

void TFormCon::MenuMediaClick(QObject*) {
  if (!CualidadesIniciadas || !InteresesIniciados) {
    MuestraAyudaConsejo(18);
    return;
  }
  MarcarBotonVisitado(MenuMedia);
  for (QWidget* w : std::initializer_list<QWidget*>{MenuGus, Menucua, MenuRetroCon, cajaCarreras()}) w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{MenuMedia, acabarCua, ImpResul}) w->show();
  PonerTextoBoton(grabar, txt[330]);
  grabar->show();
  // Both tests' marks as they stand: a test opened but not scored gives its last marks,
  // zeros when it was never scored since the program started or the last restart.
  CalcularMediaConsejo();
  MuestraAyudaConsejo(8);
  mostrarGrid(txt[288], LineasMediaConsejo);
}

void TFormCon::ListResulDrawCell(int ACol, int ARow, const QRect& Rect) {
  platform::Canvas& c = ListResul->canvas();
  c.fillRect(Rect);
  const QString texto = ListResul->cell(ACol, ARow);
  if (ACol == 0) {
    c.textOut(Rect.left() + 35, Rect.top() + 6, texto);
    if (ARow + 1 <= kGruposConsejo) ImageListIconos->draw(c, Rect.left(), Rect.top(), IconoItinerario(IndiceFilas[ARow + 1]));
  } else {
    c.textOut(Rect.left() + 5, Rect.top() + 6, texto);
  }
}

void TFormCon::ListResulMouseMove(Qt::KeyboardModifiers, QPoint pos) {
  // The hint stands under the pointer; near the bottom it stays inside the work panel.
  const int y = qMin(pos.y() + ListResul->y() + 80, PanelListCon->height() - LabelAviso->height() - 2);
  LabelAviso->move(LabelAviso->x(), y);
  LabelAviso->show();
  LabelAviso->raise();
}

void TFormCon::ListResulClick(QObject*) {
  const int fila = ListResul->selection().Top;
  if (fila < 0 || fila >= kGruposConsejo) return;
  const QStringList lineas = LineasGrupoConsejo(IndiceFilas[fila + 1]);
  tipoarray& R = *LineasResultado;
  // The maze edition rolls the list's panel in over the grid, which stays beneath it.
  if (PanelResul) platform::TransicionRollo(PanelResul, 0);
  ListCarreras->clear();
  for (int k = 0; k < lineas.size(); ++k) {
    if (k + 1 <= kMaxLineas) R[k + 1] = lineas[k];
    ListCarreras->addItem(lineas[k]);
  }
  ListCarreras->setItemIndex(0);
  VerResul->hide();
  LabelAviso->hide();
  if (PanelResul) {
    platform::TransicionRollo(PanelResul, 1);
    return;
  }
  ListCarreras->show();
  ListResul->hide();
}

// A click in the list goes back to the grid; the maze edition's panel closes only through
// its button, so there a click just selects a line.
void TFormCon::ListCarrerasClick(QObject*) {
  if (PanelResul) return;
  ListCarreras->hide();
  ListResul->show();
}

void TFormCon::BotCerrarClick(QObject*) {
  if (PanelResul) platform::OcultarPanelRollo(PanelResul);
}

QWidget* TFormCon::cajaCarreras() const {
  if (PanelResul) return PanelResul;
  return ListCarreras;
}

// ---------------------------------------------------------------------------
// The report
// ---------------------------------------------------------------------------

namespace {

void marcarNegritas(const QList<int>& lineas) {
  NumLineasNegrita = 0;
  for (int l : lineas) MarcarNegrita(l);
}

}  // namespace

void TFormCon::InformeConsejo(Byte& cancelado) {
  if (!Programa().pedirNombreConsejo()) {
    cancelado = 1;
    return;
  }
  const bool imprimir = ModoGrabarConsejo == 0;
  resumen_ = ResumenConsejo(NombreConsejo);
  LineasImpresion = CopiarAlBuffer(resumen_, 0);
  marcarNegritas({kNegritaResumen[0], kNegritaResumen[1], kNegritaResumen[2]});
  if (imprimir) {
    // Nothing printed (no printer, the dialog or the document refused) is a cancel: no
    // group lists and no "printed" help.
    if (!Imprimir(Impreso::Columna(*BufferImpresion, LineasImpresion, true, 12))) {
      cancelado = 1;
      return;
    }
    LineasImpresion = 0;
  }
  QList<int> negritas;
  grupos_ = GruposConsejo(negritas);
  const int desde = imprimir ? 0 : LineasImpresion + 1;
  LineasImpresion = CopiarAlBuffer(grupos_, desde);
  for (int& l : negritas) l += desde;
  marcarNegritas(negritas);
  if (!imprimir) return;
  if (!platform::servicios().preguntaSiNo(txt[274] + QStringLiteral(" ??"), QString())) return;
  Imprimir(Impreso::Columnas(*BufferImpresion, LineasImpresion, false), Dialogo::SoloSinImpresora);
}

void TFormCon::ImpResulClick(QObject*) {
  ModoGrabarConsejo = 0;
  InformeCancelado = 0;
  InformeConsejo(InformeCancelado);
  if (!InformeCancelado) MuestraAyudaConsejo(17);
}

void TFormCon::grabarClick(QObject*) {
  ModoGrabarConsejo = 1;
  InformeCancelado = 0;
  InformeConsejo(InformeCancelado);
  if (InformeCancelado) return;
  const auto ruta =
      platform::servicios().guardarFichero(CarpetaParaGuardar(), NombreFicheroPlano(NombreConsejo), QStringLiteral("TXT"));
  // Cancelling the save dialog saves nothing and says nothing.
  if (!ruta) return;
  // The mean grid stays on screen, saved or not.
  LabelAviso->hide();
  QString error;
  if (!GrabarInforme(*ruta, resumen_, grupos_, error)) {
    platform::servicios().mensaje(error);
    return;
  }
  MuestraAyudaConsejo(19);
}
