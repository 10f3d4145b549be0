// The pages of one degree in the page panel: universities (GridNotas), requirements
// (ListSel), profile (RichSalidas), double degrees (GridNotas), their drawing, and the
// way to the cut-off marks and weighting window.

#include <QEvent>
#include <QPointer>

#include "data/enlace_aspecto.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/imagestrip.h"
#include "platform/panel.h"
#include "platform/services.h"

using platform::tcolor;
using platform::TrimPas;

namespace {

// Title line and headings of a profile: red and bold.
QColor colorTitulo() { return tcolor(ColorTituloPerfil); }

// A grid emptied to one blank row.
void vaciarRejilla(platform::StringGrid* g, int filas) {
  g->setRowCount(filas);
  for (int r = 0; r < filas; ++r) {
    g->setCell(0, r, QString());
    g->setCell(1, r, QString());
  }
}

// A row of a page drawn by its marker: "-" a maroon bold heading, "<" the small icon
// and the text from its second character; any other text at `margen` from the left.
void dibujarFila(platform::Canvas& c, platform::ImageStrip* iconos, const QRect& r, const QString& texto, int margen) {
  if (texto.startsWith(QLatin1Char('-'))) {
    c.setFontColor(ColorGranate);
    c.setBold(true);
  }
  c.fillRect(r);
  if (texto.startsWith(QLatin1Char('<'))) {
    iconos->draw(c, r.left() + 2, r.top(), 3);
    c.textOut(r.left() + 20, r.top(), texto.mid(1));
  } else {
    c.textOut(r.left() + margen, r.top(), texto);
  }
}

}  // namespace

QString NombreCarrera(int carrera) {
  return carrera >= 0 && carrera <= qMin(NumCarreras, kMaxCarreras) ? TrimPas((*NombresCarreras)[carrera]) : QString();
}

// ---------------------------------------------------------------------------
// Universities page
// ---------------------------------------------------------------------------

void TForm1::BotUniClick(QObject*) {
  // Switching to this page leaves the double-degree view, so VistaDobles goes back to 0 before
  // anything is drawn.
  VistaDobles = 0;
  // A degree chosen elsewhere and left pending becomes the current one here, before the caption
  // and the page are built from CarreraActual.
  if (HayCarreraPendiente) CarreraActual = CarreraPendiente;
  int desde = 0;
  // In print mode a blank separator line is appended to the work lines, and LineasNegrita[1] takes
  // the line after it. `desde` passes the separator's index on. For example, LineasImpresion 40
  // becomes 41, LineasNegrita[1] becomes 42, and with a total of 10 the page ends with
  // LineasImpresion at 51. The kMaxLineas guard keeps the increment inside the buffer.
  if (ModoImpresion && LineasImpresion < kMaxLineas) {
    ++LineasImpresion;
    (*LineasTrabajo)[LineasImpresion] = QString();
    LineasNegrita[1] = LineasImpresion + 1;
    desde = LineasImpresion;
  }
  PanelSelTit->setCaption(NombreCarrera(CarreraActual));
  RichSalidas->hide();
  ListSel->hide();
  // A non-degree clears the requirements list and hides the grid and star map, leaving only the
  // caption, which NombreCarrera may have set empty.
  if (!EsCarrera(CarreraActual)) {
    ListSel->clear();
    GridNotas->hide();
    mapaEstrellas(false);
    return;
  }

  const int total = PaginaUniversidades(CarreraActual, desde);
  mapaEstrellas(true);
  // In print mode the page's lines stay in LineasTrabajo and LineasImpresion moves past them. The
  // grid is not touched.
  if (ModoImpresion) {
    LineasImpresion = desde + total;
    return;
  }
  GridNotas->show();
  // In ModoAsistente the grid is shown but focus is not moved to it.
  if (!ModoAsistente) GridNotas->setFocus();

  GridNotas->setTopRow(0);
  vaciarRejilla(GridNotas, qMax(total, 2));
  GridNotas->setCell(0, 0, (*LineasTrabajo)[1]);
  GridNotas->setCell(1, 1, (*LineasTrabajo)[2]);
  // A selection whose rows are -1 leaves no row highlighted.
  GridNotas->setSelection({0, -1, 0, -1});
  // The grid's refill is bracketed by DeslizarPanel with 0 before and 1 after.
  DeslizarPanel(this, PanelSel, 0);
  // Work line i goes to row i-1. Its last four characters, after a space, go to column 1 and the
  // rest to column 0: a 30-character line gives characters 0–25 and 26–29. A line shorter than
  // four characters lands entirely in column 1, and column 0 is left empty.
  for (int i = 3; i <= total; ++i) {
    const QString linea = (*LineasTrabajo)[i];
    const int L = static_cast<int>(linea.size());
    GridNotas->setCell(0, i - 1, linea.left(qMax(0, L - 4)));
    GridNotas->setCell(1, i - 1, QStringLiteral(" ") + linea.right(4));
  }
  DeslizarPanel(this, PanelSel, 1);
}

void TForm1::GridNotasDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda) {
  // Both columns are drawn through dibujarFila with a 2-pixel left margin.
  dibujarFila(GridNotas->canvas(), ImageList1, Rect, GridNotas->cell(ACol, ARow), 2);
}

void TForm1::GridNotasDblClick(QObject*) {
  // Only a university's list of degrees opens a degree from a row.
  if (!VistaGrados || VistaCarrera) return;
  // The selection's Top is 0-based and FilaACarrera is 1-based, so the first row maps to entry 1.
  // Rows outside 1..kMaxLineasListado give 0 instead of indexing the table.
  const int fila = GridNotas->selection().Top + 1;
  const int d = fila >= 1 && fila <= kMaxLineasListado ? FilaACarrera[fila] : 0;
  if (!EsCarrera(d)) return;
  // The pending degree and VistaCarrera are set before the calls that follow, because BotUniClick,
  // called last, takes CarreraPendiente as the current degree only while HayCarreraPendiente is
  // true.
  CarreraPendiente = d;
  HayCarreraPendiente = true;
  VistaCarrera = 1;
  BotRetrocederClick(GridNotas);
  BotMenuGradosClick(GridNotas);
  mostrarBotonesPagina();
  PanelSelTit->setCaption(NombreCarrera(d));
  BotUniClick(GridNotas);
}

// ---------------------------------------------------------------------------
// Requirements page
// ---------------------------------------------------------------------------

void TForm1::BotReqClick(QObject*) {
  // The catalogue flag is read once, at the start, because DesdeCatalogo is reset to 0 before each
  // of the early returns.
  const bool catalogo = DesdeCatalogo != 0;
  GridNotas->hide();
  VistaDobles = 0;
  // The catalogue asks for the degree it set; a degree left pending here is not its.
  if (HayCarreraPendiente && !catalogo) CarreraActual = CarreraPendiente;
  mapaEstrellas(false);
  RichSalidas->hide();
  PanelSelTit->setCaption(NombreCarrera(CarreraActual));

  int i = 0;
  // This is the same print separator as on the universities page, recorded in LineasNegrita[3]. A
  // catalogue request never adds it.
  if (ModoImpresion && !catalogo && LineasImpresion < kMaxLineas) {
    ++LineasImpresion;
    (*LineasTrabajo)[LineasImpresion] = QString();
    i = LineasImpresion;
    LineasNegrita[3] = LineasImpresion + 1;
  }
  // For a catalogue request a non-degree reports zero lines and ends the request.
  if (!EsCarrera(CarreraActual)) {
    if (catalogo) {
      NumLineasCatalogo = 0;
      DesdeCatalogo = 0;
    }
    return;
  }
  // `i` carries the running line count: AnadirRequisitos starts after it, and AnadirConsejosAcceso
  // continues from its result.
  i = AnadirRequisitos(CarreraActual, i);
  // A catalogue request receives only the requirements, counted into NumLineasCatalogo. Nothing is
  // shown on screen.
  if (catalogo) {
    NumLineasCatalogo = i;
    DesdeCatalogo = 0;
    return;
  }
  i = AnadirConsejosAcceso(i, ModoImpresion ? &SiguenImpresion : nullptr);

  if (ModoImpresion) {
    LineasImpresion = i;
  } else {
    DeslizarPanel(this, PanelSel, 0);
    ListSel->clear();
    ListSel->show();
    for (int k = 1; k <= i; ++k) ListSel->addItem((*LineasTrabajo)[k]);
  }
  ListSel->setTopIndex(0);
  DeslizarPanel(this, PanelSel, 1);
}

void TForm1::ListSelDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  // Items are drawn with no left margin. A "<" item still gets its icon and a 20-pixel offset.
  dibujarFila(ListSel->canvas(), ImageList1, Rect, ListSel->itemText(Index), 0);
}

// ---------------------------------------------------------------------------
// Profile page
// ---------------------------------------------------------------------------

void ResaltarTitulo(platform::RichMemo* memo, const QString& titulo) {
  // A null memo or an empty title does nothing. An empty title would match without moving `desde`,
  // so the loop would never end.
  if (!memo || titulo.isEmpty()) return;
  // The search starts at the memo's current selection start, so callers reset it to 0 to cover the
  // whole text. Each hit is coloured and bolded, then searching resumes just past it, and the
  // selection start moves there too. The loop ends when find returns a negative value.
  int desde = memo->selStart();
  for (int hit = memo->find(titulo, desde); hit >= 0; hit = memo->find(titulo, desde)) {
    memo->setAttributes(hit, static_cast<int>(titulo.size()), colorTitulo(), true);
    desde = hit + static_cast<int>(titulo.size());
    memo->setSelStart(desde);
  }
}

void TForm1::BotSalClick(QObject*) {
  GridNotas->hide();
  ListSel->hide();
  mapaEstrellas(false);
  VistaDobles = 0;
  if (HayCarreraPendiente) CarreraActual = CarreraPendiente;
  if (!EsCarrera(CarreraActual)) return;
  // The profile memo takes the list's place and size on the page.
  RichSalidas->setGeometry(ListSel->geometry());
  RichSalidas->show();
  PanelSelTit->setCaption(NombreCarrera(CarreraActual));

  const QString ruta = RutaGradosTxt();
  // The degree's section is looked up by its Codigo field in the degrees text file.
  const SeccionPerfil seccion = SeccionDeGrados(ruta, DatosGrados[CarreraActual][TRegistroGrado::Codigo]);
  DeslizarPanel(this, PanelSel, 0);
  // The memo is cleared before the missing-file check, so on failure it is left empty.
  RichSalidas->clearLines();
  RichSalidas->setFontSize(9);
  RichSalidas->setFontColor(Qt::black);
  if (seccion.estado == SeccionPerfil::SinFichero) {
    // Never the previous degree's profile under this one's title.
    platform::servicios().mensaje(QStringLiteral("Faltan ficheros (") + ruta +
                                  QStringLiteral("). Vuelva a instalar el programa"));
    return;
  }
  // Repainting is off while the lines are added and coloured, and on again after.
  RichSalidas->setUpdatesEnabled(false);
  for (const QString& l : seccion.lineas) RichSalidas->addLine(l);
  // The first line, the degree's title, gets the title colour and bold over its full length.
  if (!seccion.lineas.isEmpty()) RichSalidas->setAttributes(0, static_cast<int>(seccion.lineas.front().size()), colorTitulo(), true);
  // Each heading in kTitulosPerfil is searched from the start. The selection is reset before each
  // one because ResaltarTitulo begins at selStart and leaves it after its last hit.
  for (const char* titulo : kTitulosPerfil) {
    RichSalidas->setSelStart(0);
    RichSalidas->setSelLength(0);
    ResaltarTitulo(RichSalidas, QString::fromUtf8(titulo));
  }
  RichSalidas->setUpdatesEnabled(true);
  DeslizarPanel(this, PanelSel, 1);
  RichSalidas->setSelStart(0);
}

// ---------------------------------------------------------------------------
// Double-degree page
// ---------------------------------------------------------------------------

void TForm1::BotDoblesCarMouseUp(QObject*) {
  if (HayCarreraPendiente) CarreraActual = CarreraPendiente;
  if (!EsCarrera(CarreraActual)) return;
  // VistaDobles 1 marks this view, and the caption becomes txt[242] rather than the degree's name.
  VistaDobles = 1;
  PanelSelTit->setCaption(txt[242]);
  RichSalidas->hide();
  // The double-degree lines are fetched only when MarcarRegionesDobles returns true.
  const bool alguna = MarcarRegionesDobles(CarreraActual);
  GridNotas->show();
  ListSel->hide();
  GridNotas->setTopRow(0);
  GridNotas->setSelection({0, -1, 0, -1});
  const QString cinco(5, QLatin1Char(' '));
  const QStringList lineas = alguna ? LineasDobles(CarreraActual) : QStringList();
  if (alguna && !lineas.isEmpty()) {
    DeslizarPanel(this, PanelSel, 0);
    const int n = static_cast<int>(lineas.size());
    // The grid gets n+3 rows: the "-" heading in row 0, the subtitle in row 1, row 2 blank, and
    // the lines in rows 3..n+2. Each line is split into its first 47 characters and the next four
    // after a space. With n = 2 there are 5 rows, and the lines sit in rows 3 and 4.
    vaciarRejilla(GridNotas, n + 3);
    GridNotas->setCell(0, 0, QStringLiteral("- ") + NombreCarrera(CarreraActual));
    GridNotas->setCell(0, 1, cinco + txt[593] + QStringLiteral("..."));
    for (int k = 1; k <= n; ++k) {
      const QString& l = lineas[k - 1];
      GridNotas->setCell(0, k + 2, l.left(47));
      GridNotas->setCell(1, k + 2, QStringLiteral(" ") + l.mid(47, 4));
    }
    DeslizarPanel(this, PanelSel, 1);
  } else {
    // With no double degrees the grid gets four rows: the txt[242] title, the degree as a "-"
    // heading, a blank row, and the txt[393] notice.
    vaciarRejilla(GridNotas, 4);
    GridNotas->setCell(0, 0, cinco + txt[242] + QStringLiteral(" de..."));
    GridNotas->setCell(0, 1, QStringLiteral("- ") + NombreCarrera(CarreraActual));
    GridNotas->setCell(0, 3, cinco + txt[393]);
  }
  // The star map is shown in both cases.
  mapaEstrellas(true);
}

// ---------------------------------------------------------------------------
// Cut-off marks and weighting window
// ---------------------------------------------------------------------------

namespace {
// When the cut-off marks window goes, the page it covered comes back as it was: its grid,
// its double-degree view and its star map, unless another page has been opened meanwhile.
class VueltaDeForm6 : public QObject {
 public:
  // The object is parented to Form6, so it goes with it. It records the grid's visibility,
  // VistaDobles, whether Form7 is visible, and the caption at the moment of opening. Form6 must
  // exist, because the constructor hooks it.
  VueltaDeForm6(TForm1* f) : QObject(Form6), f_(f) {
    rejilla_ = !f->GridNotas->isHidden();
    dobles_ = VistaDobles;
    estrellas_ = Form7 && Form7->isVisible();
    titulo_ = f->PanelSelTit->caption();
    Form6->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // Restoring happens only on Form6's Hide, and only if the degrees panel is still up with all
    // three page widgets hidden and the caption unchanged. Anything else means another page was
    // opened.
    if (o == Form6 && e->type() == QEvent::Hide) {
      if (f_->isVisible() && !f_->PanelSel->isHidden() && f_->GridNotas->isHidden() && f_->ListSel->isHidden() &&
          f_->RichSalidas->isHidden() && f_->PanelSelTit->caption() == titulo_) {
        VistaDobles = dobles_;
        f_->GridNotas->setVisible(rejilla_);
        if (estrellas_ && Form7) Form7->MostrarSobre(f_);
      }
      // The object is one-shot: after the first hide it is unhooked and deleted whether or not it
      // restored anything. Once it is deleted, the QPointer in abrirForm6 clears.
      deleteLater();
      Form6->removeEventFilter(this);
    }
    // Returning false lets Form6 handle its own Hide as usual.
    return false;
  }

 private:
  TForm1* f_;
  bool rejilla_ = false, estrellas_ = false;
  int dobles_ = 0;
  QString titulo_;
};

// The page's grid and star map give way to the cut-off marks window, shown over this one.
void abrirForm6(TForm1* f, void (TForm6::*panel)()) {
  // One return pending at a time: a second opening keeps the page of the first.
  static QPointer<QObject> vuelta;
  // The page state is recorded before the grid is hidden and VistaDobles is cleared, since those
  // are the values VueltaDeForm6 restores.
  if (Form6 && !vuelta) vuelta = new VueltaDeForm6(f);
  f->GridNotas->hide();
  VistaDobles = 0;
  if (Form7) Form7->hide();
  // Without Form6 the grid and star map are still hidden, and nothing replaces them.
  if (!Form6) return;
  Form6->show();
  Form6->raise();
  (Form6->*panel)();
}
}  // namespace

// This opens the window on its cut-off marks panel.
void TForm1::BotCorteMouseUp(QObject*) { abrirForm6(this, &TForm6::MostrarPanelCorte); }

// This opens the window on its weighting panel.
void TForm1::BotPondeMouseUp(QObject*) { abrirForm6(this, &TForm6::MostrarPonderacion); }
