// The itineraries window's results: scoring on request, the owner-drawn results list, the
// hint over the ranked groups, a group's titles and degrees, printing and saving.

#include <QPushButton>

#include "data/fichero_texto.h"
#include "data/programa.h"
#include "data/enlace_consejo.h"
#include "platform/canvas.h"
#include "platform/imagestrip.h"
#include "platform/panel.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "questionnaires/fuentes.h"
#include "questionnaires/itinerarios.h"

// Toggles between the questions and the results, with ResultadosVisibles telling which side shows.
// Each switch to the results rescores the questionnaire and refills ListresCues from
// LineasResultado rows 1 to p.lines. The short questionnaire gets a continue button just right of
// AcabarCues and a font two points larger; the long one gets the save and print buttons.
void TForm2::BotResCuesClick(QObject*) {
  if (ResultadosVisibles) {
    PanelCar->hide();
    LabelAviso->hide();  // the hint belongs to the ranked groups, not to the questions
    Gcuestio->show();
    ListresCues->hide();
    PonerTextoBoton(BotResCues, txt[45]);
    grabar->hide();
    ImpResul->hide();
    ResultadosVisibles = 0;
    return;
  }
  if (!CuestionarioCorto) MuestraAyuda(32);
  ResultadosVisibles = 1;
  PanelCar->hide();
  PanelMenu->hide();
  Gcuestio->hide();
  ListresCues->show();
  PonerTextoBoton(BotResCues, txt[328]);
  PonerTextoBoton(ImpResul, txt[273]);

  const Puntuacion p = PuntuarCuestionario();
  if (CuestionarioCorto) {
    BotContinuar->move(AcabarCues->x() + AcabarCues->width() + 10, AcabarCues->y() - 4);
    BotContinuar->show();
    BotContinuar->raise();
    PonerLetra(ListresCues, {.puntos = AjusteFuente + 13});
  } else {
    grabar->show();
    ImpResul->show();
    PonerLetra(ListresCues, {.puntos = AjusteFuente + 11});
  }
  ListresCues->clear();
  for (int k = 1; k <= p.lineas; ++k) ListresCues->addItem((*LineasResultado)[k].str());
  // Back at the top, because the draw handler frames the verdict only while the first row is the
  // top one.
  ListresCues->setTopIndex(0);
}

void TForm2::ListresCuesDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& l = ListresCues->canvas();
  l.fillRect(Rect);
  const QString linea = ListresCues->itemText(Index);
  if (linea.startsWith(QLatin1String("  "))) l.setFontColor(ColorGranate);
  l.textOut(Rect.left() + 24, Rect.top() + 2, linea);
  // The frame is stroked again with each row painted while the list sits at the top, at the same
  // list coordinates, so it stays whole whichever rows repaint.
  if (ListresCues->topIndex() == 0) {
    // Around the verdict: rows 1 to 6, the longest verdict's last row included, the
    // frame's bottom half a row below it.
    l.setPenWidth(3);
    l.setPenColor(ColorGranate);
    l.setBrushStyle(platform::BrushStyle::Clear);
    l.roundRect(0, 20, ListresCues->width() - 22, kBaseMarcoVeredicto, 30, 30);
  }
  if (CuestionarioCorto) return;
  auto icono = [&](int grupo, int x1, int x2) {
    const QImage img = ImageListIconos->bitmap(IconoItinerario(grupo));
    if (!img.isNull()) l.stretchDraw(x1, Rect.top(), x2, Rect.top() + Rect.height(), img);
  };
  // The rows stand where the last scoring put the first route, the groups and the advice.
  const int grupos = Destacadas.grupos;
  if (Index == Destacadas.ruta - 2) icono(GrupoRuta1, 50, 75);
  // The six rows after the groups' line get the ranked groups' icons: with Destacadas.grupos at
  // 10, rows 11 to 16 show OrdenGrupos[1] to OrdenGrupos[6].
  if (Index > grupos && Index < grupos + 7) icono(OrdenGrupos[Index - grupos], Rect.left(), 20);
  if (Index == Destacadas.consejos - 6) {
    // A zero second route takes the first one's group, stored back into GrupoRuta2, so later draws
    // see it too.
    if (GrupoRuta2 == 0) GrupoRuta2 = GrupoRuta1;
    icono(GrupoRuta2, Rect.left(), 20);
  }
}

void TForm2::ListresCuesMouseMove(Qt::KeyboardModifiers, QPoint pos) {
  if (CuestionarioCorto || !ResultadosVisibles) return;
  // The hint invites a click on a group; with a group's details open it would only stand
  // in the way.
  if (!PanelCar->isHidden()) {
    LabelAviso->hide();
    return;
  }
  const int h = ListresCues->itemHeight();
  const int t = ListresCues->topIndex();
  // The pixel band of the six group rows in view: with Destacadas.grupos 10, top index 0 and rows
  // 20 high, it runs from 220 to 340, which are rows 11 to 16, the ones that carry the group
  // icons.
  if ((Destacadas.grupos - t + 1) * h <= pos.y() && pos.y() <= (Destacadas.grupos - t + 7) * h) {
    LabelAviso->move(LabelAviso->x(), ListresCues->y() + pos.y() + 17);
    LabelAviso->show();
    LabelAviso->raise();
  } else {
    LabelAviso->hide();
  }
}

void TForm2::ListresCuesClick(QObject*) {
  if (CuestionarioCorto) return;
  // One-based row: clicking row 11 with Destacadas.grupos at 10 gives 12, which passes and opens
  // OrdenGrupos[1]; only the six icon rows get through.
  const int fila = ListresCues->itemIndex() + 1;
  if (fila < Destacadas.grupos + 2 || fila > Destacadas.grupos + 7) return;
  // LineasDeGrupo fills LineasTitulosGrupo and NumLineasTitulos, which the titles printout reads
  // later.
  const int n = LineasDeGrupo(OrdenGrupos[fila - Destacadas.grupos - 1]);
  LabelAviso->hide();
  PanelCar->show();
  PanelCar->raise();
  ListCar->clear();
  for (int k = 1; k <= n; ++k) ListCar->addItem((*LineasTitulosGrupo)[k].str());
}

void TForm2::ListCarClick(QObject*) { PanelCar->hide(); }

void TForm2::BotCerrarMouseUp(QObject*) { PanelCar->hide(); }

void TForm2::BotImpTitMouseUp(QObject*) {
  tipoarrayI& B = *BufferImpresion;
  const int n = qMin(NumLineasTitulos, kMaxLineasImpresion);
  if (n < 1) return;
  B[0] = (*LineasTitulosGrupo)[1].str();
  B[1] = txt[190] + QString(13, QLatin1Char(' '));
  for (int k = 2; k <= n; ++k) B[k] = (*LineasTitulosGrupo)[k].str();
  Imprimir(Impreso::Columna(B, n, true, 10));
}

void TForm2::ImpResulClick(QObject*) {
  if (!Programa().pedirNombreAlumno()) return;
  const int n = CopiarResultadosImpresion();
  if (n == 0) return;
  Imprimir(Impreso::Columna(*BufferImpresion, n, true, 12));
}

void TForm2::grabarClick(QObject*) {
  if (!Programa().pedirNombreAlumno()) return;
  const auto ruta =
      platform::servicios().guardarFichero(CarpetaParaGuardar(), NombreFicheroPlano(NombreAlumno), QStringLiteral("TXT"));
  if (!ruta) return;
  const int n = CopiarResultadosImpresion();
  if (n == 0) return;
  PanelCar->hide();
  ListCar->clear();
  for (int k = 0; k <= n; ++k) ListCar->addItem((*BufferImpresion)[k].str());
  QString error;
  if (!EscribirResultados(*ruta, n, error)) {
    platform::servicios().mensaje(error);
    return;
  }
  MuestraAyuda(20);
}
