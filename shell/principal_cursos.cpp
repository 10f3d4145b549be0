// The main menu's panel of specialisation courses: two grids of courses with the family
// icon, the description and the web address each one opens.

#include <QFontMetrics>
#include <QPushButton>
#include <QToolTip>

#include "data/enlace.h"
#include "data/limites.h"
#include "data/marco.h"
#include "data/programa.h"
#include "platform/enlaceweb.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/shadowlabel.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "shell/principal.h"

using platform::tcolor;

namespace {
// Shown as the hint over the address column of the first grid; the second grid shows the course's
// own address instead.
const QString kHintReja = QStringLiteral("Internet... Clic/Clic! y luego espera...");
}  // namespace

// The grids are filled only after the course file of the current language folder has been read, so
// they show the rows of this reading; the panel is sized to the whole client area before it is
// shown and raised over the corridor.
void Tform0::LabelCurEspClick(QObject*) {
  PanelEspeG->setGeometry(cliente()->rect());
  PanelEspeG->show();
  PanelEspeG->raise();
  Marco(degradeini, TilArr, TilIzq, TilDer).pintar();

  for (platform::ShadowLabel* l : {RxLabelEspe, RxLabelAno}) {
    PonerLetra(l, {.puntos = 16});
    l->setFontColor(tcolor(ColorMarino));
    l->setColor(tcolor(ColorResaltado));
    l->setShadowColor(tcolor(ColorBlanco));
  }
  // The centre's name with its trailing blanks trimmed, a dash, then kCurso read as Latin-1.
  RxLabelAno->setCaption(platform::TrimRightPas(NombreCentro) + QStringLiteral(" - ") + QString::fromLatin1(kCurso));
  RxLabelEspe->setCaption(txt[572]);
  ButtonRetroEspe->setText(txt[82]);

  Panelsel->setColor(tcolor(ColorAzulClaro));
  for (platform::StringGrid* g : {reja, reja2}) {
    PonerLetra(g, {FuenteTexto, 10});
    g->setColor(tcolor(ColorCrema));
  }

  CargarCursosEspe(RutaDatos + CarpetaIdioma + QStringLiteral("cursespe"));

  ButDondeClick(nullptr);
}

// Both grids are laid out the same way. Row 0 is the fixed header, and course f goes on row f, so
// RowCount is the count plus one; for example, 12 courses give rows 1 to 12 and RowCount 13.
// Columns 1 and 2 of each table row are shown, while column 3, the address, is used only when a
// link is clicked or hinted. cabecera is the txt entry added to the second header cell.
void Tform0::ButDondeClick(QObject*) {
  struct Rejilla {
    platform::StringGrid* g;
    const TablaCursos& cursos;
    int filas;
    int cabecera;
  };
  const Rejilla rejillas[] = {{reja, CursosEspe, NumCursosEspe, 47}, {reja2, CursosEspe2, NumCursosEspe2, 113}};
  for (const Rejilla& r : rejillas) {
    r.g->show();
    r.g->setSelection(platform::RectGrid{0, -1, 0, -1});
    r.g->setColCount(2);
    r.g->setRowCount(r.filas + 1);
    r.g->setColWidth(0, 250);
    r.g->setColWidth(1, 450);
    r.g->setFixedCols(0);
    r.g->setFixedRows(1);
    r.g->setDefaultRowHeight(30);
    // Scrolls back to the first course when the panel is opened again.
    r.g->setTopRow(1);
    r.g->setCell(0, 0, txt[583]);
    r.g->setCell(1, 0, txt[175] + QStringLiteral("   -   ") + txt[r.cabecera]);
    for (int f = 1; f <= r.filas; ++f) {
      r.g->setCell(0, f, r.cursos[f][1]);
      r.g->setCell(1, f, r.cursos[f][2]);
    }
  }
}

// Shared by both grids; familias gives the family code of each row. Selected and fixed cells first
// get a cream brush and black text. The header row then overrides them with garnet and bold white
// and returns early. Data cells are filled before anything is drawn on them.
void Tform0::dibujarCelda(platform::StringGrid* g, const platform::Tabla<int, 1, kMaxCursos>& familias, int numFilas,
                          int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State) {
  platform::Canvas& l = g->canvas();
  if (State.seleccionada || State.fija) {
    l.setBrushColor(tcolor(ColorCrema));
    l.setFontColor(Qt::black);
  }
  const QString texto = g->cell(ACol, ARow);
  if (ARow == 0) {
    l.setBrushColor(tcolor(ColorGranate));
    l.setFontColor(Qt::white);
    l.setBold(true);
    l.fillRect(Rect);
    l.textOut(Rect.left() + 5, Rect.top() + 10, texto);
    return;
  }
  l.fillRect(Rect);
  if (ACol == 0) {
    // Rows past numFilas have no family, so code 0 draws no icon. The text starts 40 px in, which
    // leaves room for the icon whether or not one is drawn.
    const int codigo = ARow <= numFilas ? familias[ARow] : 0;
    if (codigo > 0) ImageListIconos->draw(l, Rect.left(), Rect.top() + 3, IconoFamilia(codigo));
    l.textOut(Rect.left() + 40, Rect.top() + 10, texto);
  } else {
    // The link symbol: the degrees window's small bullet when it has one.
    platform::ImageStrip* pequenos = Programa().iconosGrados();
    // count() > 3 is needed because picture 3 is the one drawn. Without it the link gets a 10 px
    // blue circle, and the brush is then put back.
    if (pequenos && pequenos->count() > 3) {
      pequenos->draw(l, Rect.left(), Rect.top() + 10, 3);
    } else {
      const QColor pincel = l.brushColor();
      l.setBrushColor(tcolor(ColorAzul));
      l.setPenColor(tcolor(ColorAzul));
      l.ellipse(Rect.left() + 4, Rect.top() + 12, Rect.left() + 14, Rect.top() + 22);
      l.setBrushColor(pincel);
    }
    l.setFontColor(tcolor(ColorAzul));
    l.setBold(true);
    l.textOut(Rect.left() + 25, Rect.top() + 10, texto);
  }
}

void Tform0::rejaDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State) {
  dibujarCelda(reja, FamiliaCursos, NumCursosEspe, ACol, ARow, Rect, State);
}

void Tform0::reja2DrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda State) {
  dibujarCelda(reja2, FamiliaCursos2, NumCursosEspe2, ACol, ARow, Rect, State);
}

// Only data rows of column 1 open anything: a click on the header, on the title column, past the
// last course or off every cell is ignored.
void Tform0::abrirEnlace(platform::StringGrid* g, const TablaCursos& cursos, int numFilas, QPoint pos) {
  int c = -1, r = -1;
  if (!g->mouseToCell(pos, c, r)) return;
  if (c != 1 || r < 1 || r > numFilas) return;
  platform::AbrirDireccionWeb(cursos[r][3]);
}

void Tform0::rejaMouseUp(QPoint pos) { abrirEnlace(reja, CursosEspe, NumCursosEspe, pos); }
void Tform0::reja2MouseUp(QPoint pos) { abrirEnlace(reja2, CursosEspe2, NumCursosEspe2, pos); }

namespace {
// The hint goes on both the grid and its viewport, so it shows wherever the pointer is over the
// grid. The hand cursor marks cells that open a link.
void hintDeRejilla(platform::StringGrid* g, const QString& texto, bool mano) {
  const QString html = platform::HtmlDeHint(texto);
  g->setToolTip(html);
  g->viewport()->setToolTip(html);
  g->viewport()->setCursor(mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A course title wider than its column (it follows the family icon) is given whole in the
// hint; one that fits needs none.
QString tituloCortado(platform::StringGrid* g, int fila) {
  const QString titulo = platform::TrimRightPas(g->cell(0, fila));
  // The title needs a hint when its width plus the 40 px icon offset exceeds the column. For
  // example, a 230 px title gives 270 > 250, so it is returned; a 200 px title gives 240, so an
  // empty string is returned.
  return QFontMetrics(g->font()).horizontalAdvance(titulo) + 40 > g->colWidth(0) ? titulo : QString();
}
}  // namespace

// In column 1 every row, the header included, gets the fixed hint and the hand. In column 0 the
// header gets an empty hint.
void Tform0::rejaMouseMove(QPoint pos) {
  int c = -1, r = -1;
  if (!reja->mouseToCell(pos, c, r)) return;
  if (c == 1)
    hintDeRejilla(reja, kHintReja, true);
  else
    hintDeRejilla(reja, r >= 1 ? tituloCortado(reja, r) : QString(), false);
}

// Unlike the first grid, a pointer off the cells or over the header hides any hint already shown.
// An empty title hides it too before the empty hint is set.
void Tform0::reja2MouseMove(QPoint pos) {
  int c = -1, r = -1;
  if (!reja2->mouseToCell(pos, c, r) || r == 0) {
    QToolTip::hideText();
    return;
  }
  if (c == 0) {
    const QString titulo = tituloCortado(reja2, r);
    if (titulo.isEmpty()) QToolTip::hideText();
    hintDeRejilla(reja2, titulo, false);
  } else if (c == 1 && r <= NumCursosEspe2)
    hintDeRejilla(reja2, QStringLiteral("Internet... ") + CursosEspe2[r][3], true);
  else
    hintDeRejilla(reja2, QString(), false);
}

// Only hides the panel; the next opening reads the courses and fills the grids again.
void Tform0::ButtonRetroEspeClick(QObject*) { PanelEspeG->hide(); }
