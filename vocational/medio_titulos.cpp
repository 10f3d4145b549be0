// The by-title path of the intermediate-level window: family groups, the families of a
// group, the titles of a family, the chosen title with its regions pulsing on the map
// and its caption blinking, and the back button of both paths.

#include <QPushButton>

#include "data/programa.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "vocational/filas.h"
#include "vocational/medio.h"

using platform::TrimPas;

namespace {

constexpr int kAltoFamilias = 169;
constexpr int kAltoGrupos = 301;

}  // namespace

platform::ImageStrip* TForm3::iconosFamilias() const {
  return Programa().iconosFamilias();
}

platform::ImageStrip* TForm3::iconosGrados() const { return Programa().iconosGrados(); }

// ---------------------------------------------------------------------------
// Groups and families
// ---------------------------------------------------------------------------

void TForm3::ListPreFamDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListPreFam->canvas();
  c.fillRect(Rect);
  TextoDesdeEsquina(c, Rect, 40, 4, ListPreFam->itemText(Index));
  int icono;
  if (VistaGruposFamilias) {
    icono = Index >= 0 && Index < static_cast<int>(std::size(kIconoGrupoFP)) ? kIconoGrupoFP[Index] : kIconoGrupoFP[0];
  } else if (Index == 0) {
    icono = kIconoVolver;
  } else {
    // Rows after the third carry the icon of the group's first family.
    const int fila = Index <= 3 ? Index : 1;
    icono = IconoFamilia(SeccionDeFilaGM.value(fila));
  }
  if (platform::ImageStrip* iconos = iconosFamilias()) iconos->draw(c, Rect.left() + 2, Rect.top(), icono);
}

void TForm3::ListPreFamMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint P) {
  const int fila = ListPreFam->itemIndex();
  // A release beside the rows opens nothing.
  if (fila < 0 || ListPreFam->itemAtY(P.y()) < 0) return;
  ListPreFam->resize(ListPreFam->width(), kAltoFamilias);
  if (VistaGruposFamilias) {
    const int g = fila + 1;
    FilaPreFam = g;
    const FilasDeGrupoGM familias = FamiliasDelGrupoGM(g);
    ListPreFam->clear();
    ListPreFam->addItem(txt[82]);
    SeccionDeFilaGM = QVector<int>{0} + familias.secciones;
    for (const QString& f : familias.filas) ListPreFam->addItem(f);
    if (familias.alto != kAltoFamilias) ListPreFam->resize(ListPreFam->width(), familias.alto);
    VistaGruposFamilias = 0;
    PanelSelTit->setCaption(txt[578]);
    return;
  }
  if (fila == 0) {
    BotRetroFamiClick(ListPreFam);
    return;
  }
  FilaPreFam = fila;
  NombreFamiliaGM = TrimPas(ListPreFam->itemText(fila));
  ListPreFam->clearSelection();
  ListPreFam->setItemIndex(fila);
  const QStringList titulos = TitulosDeFamiliaGM(SeccionDeFilaGM.value(fila));
  ListTit->show();
  ListTit->clear();
  for (const QString& t : titulos) ListTit->addItem(t);
  Labeltitulo->move(ListTit->x(), ListTit->y() - 25);
  Labeltitulo->show();
  Labeltitulo->setCaption(NombreFamiliaGM + QStringLiteral(" - ") +
                          (titulos.isEmpty() ? txt[292] : txt[307] + QStringLiteral("...")));
}

void TForm3::BotRetroFamiClick(QObject*) {
  VistaGruposFamilias = 1;
  ListPreFam->resize(ListPreFam->width(), kAltoGrupos);
  ListTit->hide();
  Labeltitulo->hide();
  ListPreFam->clear();
  for (int k = 1; k <= NumGruposFamilias && k <= kGruposFamiliasGM; ++k) ListPreFam->addItem(GruposFamiliasGM[k]);
  PanelSelTit->setCaption(txt[595]);
}

// ---------------------------------------------------------------------------
// The chosen title
// ---------------------------------------------------------------------------

void TForm3::filaDeTitulo(platform::ListBox* lista, int fila, const QRect& r) const {
  platform::Canvas& c = lista->canvas();
  c.fillRect(r);
  if (platform::ImageStrip* iconos = iconosGrados()) iconos->draw(c, r.left() + 2, r.top(), kIconoVineta);
  TextoDesdeEsquina(c, r, 20, 0, lista->itemText(fila));
}

void TForm3::ListTitDrawItem(int Index, const QRect& Rect, platform::EstadoItem) { filaDeTitulo(ListTit, Index, Rect); }

void TForm3::ListTitMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  // The title to open: a questionnaire result, a title handed over by the places grid,
  // or the clicked row of the family's titles.
  int titulo = TituloGMActual;
  if (!TituloDesdeCuestionarioGM) {
    if (TituloPendiente) {
      titulo = CarreraPendiente;
    } else {
      int primera = 0;
      TitulosDeFamiliaGM(SeccionDeFilaGM.value(FilaPreFam), &primera);
      const int fila = ListTit->itemIndex();
      // A release that leaves no title row current opens nothing.
      if (fila < 0 || primera == 0) return;
      titulo = primera + fila;
    }
  }
  ListaBloqueada = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{ListPreFam, ListTit, LabAyuGM, HeliPeque, Labeltitulo}) w->hide();
  listSelFP->show();
  PanelSelTit->show();
  PanelCarSel->show();
  if (!TituloDesdeCuestionarioGM) {
    TituloGMActual = titulo;
    TituloPendiente = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{BotPuesto, botRequisitos, botAsig, BotImprimir, BotRetrocederFP})
      w->show();
  }
  TituloDesdeCuestionarioGM = 0;
  PanelSelTit->setCaption(QString());
  PanelCarSel->setCaption(NombreTituloGM(TituloGMActual));
  listSelFP->clear();

  FijarRegionesMarcadas(RegionesConTituloGM(TituloGMActual));
  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);
  TimerEstrellas->setEnabled(true);
  PanelEstrellas->show();
  TimerParpadeo->setEnabled(true);
}

// Nine ticks 200 ms apart: the title shows on the odd ones and ends shown.
void TForm3::TimerParpadeoTimer(QObject*) {
  ++ContadorParpadeo;
  PanelCarSel->setCaption(ContadorParpadeo % 2 == 1 ? NombreTituloGM(TituloGMActual) : QString());
  if (ContadorParpadeo > 8) {
    TimerParpadeo->setEnabled(false);
    ContadorParpadeo = 0;
  }
}

// Circles of radius 1 to 3 around every marked region, each in the colours the
// previous tick chose, drawn over the last until the map is wiped.
void TForm3::TimerEstrellasTimer(QObject*) {
  PasoMarcasRegiones(mapa->canvas());
  mapa->update();
}

// ---------------------------------------------------------------------------
// One step back, on either path
// ---------------------------------------------------------------------------

void TForm3::abandonarSeleccionImpresion() {
  if (!SeleccionImpresion && !PanelImp->isVisibleTo(this)) return;
  PanelImp->hide();
  ListImp->clear();
  SeleccionImpresion = 0;
  ModoImpresion = 0;
  ModoImpresionGM = 0;
}

void TForm3::BotRetrocederFPClick(QObject*) {
  degradeMapa2->show();
  abandonarSeleccionImpresion();
  // A province's places are listed in a region of several provinces: back to its
  // provinces.
  // provinces, as the region click showed them: an empty grid, no province named, nothing
  // to print.
  if (LugaresDeProvincia && NumProvincias > 1) {
    LugaresDeProvincia = 0;
    RejaDeTitulos = 1;
    vaciarReja();
    ListSelLugFP->clear();
    for (int p = 1; p <= NumProvincias && p <= kMaxProvinciasRegion; ++p) ListSelLugFP->addItem(ProvinciasRegion[p]);
    ListSelLugFP->show();
    BotImprimir->hide();
    BotTodoFP->hide();
    PanelCarSel->setCaption(QString());
    PanelSelTit->setCaption(txt[190] + QStringLiteral(" - ") + txt[390]);
    TodoFP = 0;
    return;
  }
  if (NumProvincias == 1) LugaresDeProvincia = 0;
  const bool conMapa = PanelEstrellas->isVisibleTo(this);
  auto borrarMapa = [this] {
    if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);
    TimerEstrellas->setEnabled(false);
  };
  auto ocultar = [](std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) w->hide();
  };
  auto eleccionDeModo = [this] {
    botTit2->show();
    botLug2->show();
    botSalir->show();
  };
  if (ModoPorLugar) {
    if (conMapa) {
      // Back to the mode choice.
      eleccionDeModo();
      ocultar({BotImprimir, BotTodoFP});
      borrarMapa();
      ocultar({PanelEstrellas, mapac, mapam, listBarcelona, BotCerrar, PanelMapa, ListSelLugFP});
      vaciarReja();
      ocultar({reja, PanelSelTit, PanelCarSel, BotRetrocederFP, PanelSelec, listSelFP});
      reja->setCursor(Qt::ArrowCursor);
      RejaDeTitulos = 0;
    } else {
      // Back to the region map: nothing of the district map, the sub-district list or
      // the places stays over it.
      ocultar({ListSelLugFP, BotImprimir, BotTodoFP});
      PanelEstrellas->show();
      ocultar({mapac, mapam, listBarcelona, BotCerrar, PanelMapa});
      vaciarReja();
      ocultar({PanelSelec, reja, listSelFP, PanelSelTit, PanelCarSel});
      PanelCarSel->setCaption(QString());
      PanelSelTit->setCaption(QString());
      TodoFP = 0;
    }
    return;
  }
  if (conMapa) {
    // A title is open: back to the family and title lists, without the title's caption
    // or page heading (a title opened from the places grid goes back to the groups).
    ocultar({reja, LabAyuGM, HeliPeque, BotPuesto, botRequisitos, botAsig, BotImprimir, BotTodoFP, mapac, mapam,
             listBarcelona, BotCerrar});
    borrarMapa();
    ocultar({PanelEstrellas, PanelMapa, listSelFP, PanelCarSel});
    TimerParpadeo->setEnabled(false);
    ContadorParpadeo = 0;
    PanelCarSel->setCaption(QString());
    PanelSelTit->show();
    ListPreFam->show();
    if (ListPreFam->count() == 0 || ListTit->count() == 0) {
      BotRetroFamiClick(BotRetrocederFP);
      return;
    }
    PanelSelTit->setCaption(txt[578]);
    ListTit->show();
    Labeltitulo->show();
    VistaGruposFamilias = 0;
    return;
  }
  // The lists on show: back to the mode choice.
  ListPreFam->hide();
  ListPreFam->resize(ListPreFam->width(), kAltoGrupos);
  ocultar({ListTit, botRequisitos, BotPuesto, botAsig, BotImprimir, BotTodoFP, mapac, mapam, listBarcelona, BotCerrar,
           PanelEstrellas, PanelMapa});
  eleccionDeModo();
  ocultar({PanelSelec, listSelFP, reja, Labeltitulo, BotRetrocederFP, PanelSelTit, PanelCarSel});
}
