/*
 * The cut-off marks and weighting window over the degrees window has two full-size panels, with
 * one shown at a time by MostrarPanelCorte or MostrarPonderacion. Construction places the
 * components at fixed positions and connects them, and FormCreate then sets the texts, gradients,
 * styles and column widths. A threshold button fills grid L from ListarCorte's tables, and a click
 * on a row of L fills listCalc with that degree's universities and marks from the same tables. The
 * weighting panel lists the PDF names of the data folder and opens one locally or on the web. Both
 * close buttons, and any close request, only hide the window.
 */
#include "degrees/pasarelaFP.h"

#include <QPushButton>

#include "data/enlace.h"
#include "data/enlace_aspecto.h"
#include "platform/crear.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/stringgrid.h"

using platform::crear;
using platform::tcolor;
using platform::TrimPas;

// The pointer starts null. The degrees pages check it before showing or hooking the window.
TForm6* Form6 = nullptr;

// Components are created before conectar, because the connections take their pointers.
TForm6::TForm6() {
  setObjectName(QStringLiteral("Form6"));
  crearComponentes();
  conectar();
}

void TForm6::crearComponentes() {
  using namespace platform;
  QWidget* c = cliente();

  PanelCorte = crear<Panel>(c, "PanelCorte", 0, 0, 1024, 768);
  PanelCorte->setBevel(false);
  // The picture box fills the whole panel and is created before its siblings, so under Qt the
  // later labels and buttons paint above it.
  Imagecorte = crear<PictureBox>(PanelCorte, "Imagecorte", 0, 0, 1024, 768);
  LabelCorteSelecti = crear<Label>(PanelCorte, "LabelCorteSelecti", 40, 24, 940, 30);
  LabelCorte1 = crear<Label>(PanelCorte, "LabelCorte1", 40, 66, 940, 22);
  LabelCorte2 = crear<Label>(PanelCorte, "LabelCorte2", 540, 148, 440, 22);
  LabelTotal = crear<Label>(PanelCorte, "LabelTotal", 384, 148, 120, 22);
  Buttoncorte6 = crear<QPushButton>(PanelCorte, "Buttoncorte6", 40, 100, 130, 32);
  Buttoncorte7 = crear<QPushButton>(PanelCorte, "Buttoncorte7", 180, 100, 130, 32);
  ButtonCorte8 = crear<QPushButton>(PanelCorte, "ButtonCorte8", 320, 100, 130, 32);
  LabelMasde = crear<Label>(PanelCorte, "LabelMasde", 40, 148, 330, 22);
  // The two grids: two columns, no fixed rows or columns, no selection, hidden until
  // something is listed in them.
  auto rejilla = [](StringGrid* g) {
    g->setColCount(2);
    g->setRowCount(0);
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setDefaultRowHeight(20);
    g->setSelection({0, -1, 0, -1});
    g->hide();
  };
  // L sits at x 40 and listCalc at x 540, side by side under their labels.
  L = crear<StringGrid>(PanelCorte, "L", 40, 174, 440, 520);
  rejilla(L);
  L->setCursor(Qt::PointingHandCursor);
  LabelCorte3 = crear<Label>(PanelCorte, "LabelCorte3", 540, 174, 440, 22);
  listCalc = crear<StringGrid>(PanelCorte, "listCalc", 540, 204, 360, 490);
  rejilla(listCalc);
  BotCerrar3 = crear<QPushButton>(PanelCorte, "BotCerrar3", 860, 712, 120, 32);

  // The weighting panel starts hidden, so the cut-off panel is the one first seen.
  PanelPonderacion = crear<Panel>(c, "PanelPonderacion", 0, 0, 1024, 768);
  PanelPonderacion->setBevel(false);
  PanelPonderacion->hide();
  ImagePonderacion = crear<PictureBox>(PanelPonderacion, "ImagePonderacion", 0, 0, 1024, 768);
  // The inner panel is centred horizontally: (1024 − 600) / 2 = 212.
  PanelPonderacion2 = crear<Panel>(PanelPonderacion, "PanelPonderacion2", 212, 60, 600, 640);
  LabelPondera1 = crear<Label>(PanelPonderacion2, "LabelPondera1", 20, 56, 560, 22);
  LabelUni2 = crear<Label>(PanelPonderacion2, "LabelUni2", 20, 84, 560, 22);
  LabelUnis = crear<Label>(PanelPonderacion2, "LabelUnis", 20, 16, 560, 30);
  ListUnis = crear<ListBox>(PanelPonderacion2, "ListUnis", 20, 114, 560, 460);
  ListUnis->setCursor(Qt::PointingHandCursor);
  Botcerrar4 = crear<QPushButton>(PanelPonderacion2, "Botcerrar4", 460, 590, 120, 32);
}

void TForm6::conectar() {
  // Each button click forwards to its handler with the button as sender.
  connect(Buttoncorte6, &QAbstractButton::clicked, this, [this] { Buttoncorte6Click(Buttoncorte6); });
  connect(Buttoncorte7, &QAbstractButton::clicked, this, [this] { Buttoncorte7Click(Buttoncorte7); });
  connect(ButtonCorte8, &QAbstractButton::clicked, this, [this] { ButtonCorte8Click(ButtonCorte8); });
  // A press selects the row under the pointer, as the grid does by itself.
  connect(L, &platform::StringGrid::mousePressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
    int col = -1, fila = -1;
    // The selection spans both columns of the row under the pointer. A press outside any cell
    // leaves the selection as it was.
    if (L->mouseToCell(p, col, fila)) L->setSelection({0, fila, 1, fila});
  });
  // LClick reads the chosen row from the grid's selection.
  connect(L, &platform::StringGrid::clicked, this, [this] { LClick(L); });
  // A click on a university changes nothing: the list is already that of the degree under
  // the heading, and listing it again would take it back to its first row (or, after a
  // press on another degree released off the first grid, list that one in its place).
  connect(ListUnis, &platform::ListBox::doubleClicked, this, [this] { ListUnisDblClick(ListUnis); });
  // Each close button hides its own panel and the window.
  connect(BotCerrar3, &QAbstractButton::clicked, this, [this] { BotCerrar3Click(BotCerrar3); });
  connect(Botcerrar4, &QAbstractButton::clicked, this, [this] { Botcerrar4Click(Botcerrar4); });
}

void TForm6::FormCreate() {
  // Cream background, the small-screen rule and centring.
  AjustesDeVentana(this);
  // The client area is 1024×768, the size every panel and picture is placed in.
  setTamanoCliente(1024, 768);
  setWindowTitle(QStringLiteral("Sendara"));

  LabelUnis->setCaption(txt[678] + QStringLiteral(" ") + txt[239]);
  LabelPondera1->setCaption(txt[689]);
  LabelUni2->setCaption(QString::fromLatin1(kCurso));
  Buttoncorte6->setText(txt[690]);
  Buttoncorte7->setText(txt[691]);
  ButtonCorte8->setText(txt[692]);
  LabelTotal->setCaption(txt[693]);
  LabelCorte2->setCaption(txt[694]);
  LabelCorte1->setCaption(txt[695]);
  // The title and the course text are joined with two spaces.
  LabelCorteSelecti->setCaption(txt[696] + QStringLiteral("  ") + QString::fromLatin1(kCurso));
  BotCerrar3->setText(txt[13]);
  Botcerrar4->setText(txt[13]);

  // Both pages open on the same gradient.
  for (platform::PictureBox* imagen : {Imagecorte, ImagePonderacion}) imagen->setGeometry(0, 0, 1024, 768);
  // Both pictures get the same white-to-green vertical gradient.
  DegradadoVerticalDiferido({Imagecorte, ImagePonderacion}, ColorBlanco, ColorVerdeCorte);
  PanelCorte->setGeometry(0, 0, 1024, 768);
  PanelPonderacion->setGeometry(0, 0, 1024, 768);
  // Styles are applied before the column widths and the PonerLetra calls, so those later settings
  // are the ones the labels and grids end with.
  estilos();
  // The column widths fit the grids: 340 + 80 = 420 of L's 440, and 300 + 40 = 340 of listCalc's
  // 360.
  L->setColWidth(0, 340);
  L->setColWidth(1, 80);
  listCalc->setColWidth(0, 300);
  listCalc->setColWidth(1, 40);
  for (platform::Label* l : {LabelCorteSelecti, LabelUnis}) PonerLetra(l, {.puntos = 16, .negrita = true});
  for (platform::Label* l : {LabelCorte3, LabelMasde, LabelCorte1}) PonerLetra(l, {.negrita = true});
  PanelPonderacion2->setColor(tcolor(ColorAzulClaro));
}

void TForm6::estilos() {
  EstilarVentana(this, {.boton = {FuenteRotulos, 10},
                        .rotulo = {FuenteRotulos, 10},
                        .tintaRotulo = ColorMarino,
                        .rotuloTransparente = true,
                        .lista = {FuenteTexto, 10},
                        .colorLista = ColorCrema,
                        .rejilla = {FuenteTexto, 10},
                        .colorRejilla = ColorCrema});
}

// ---------------------------------------------------------------------------
// Panels
// ---------------------------------------------------------------------------

void TForm6::MostrarPanelCorte() {
  // The two panels swap: each Mostrar shows one and hides the other.
  PanelPonderacion->hide();
  PanelCorte->show();
}

void TForm6::MostrarPonderacion() {
  PanelPonderacion->show();
  PanelCorte->hide();
  ListUnis->clear();
  // The pdf folder is read again on each opening, so the list matches the folder at that moment.
  ListarPDFs(RutaDatos + QStringLiteral("pdf/"));
}

// ---------------------------------------------------------------------------
// Cut-off marks
// ---------------------------------------------------------------------------

void TForm6::umbral(QPushButton* boton, int valor) {
  // The previous degree's universities and heading are cleared, and the button's own text becomes
  // the threshold label. By the header's rule, 60, 80 and 100 stand for marks 6, 8 and 10.
  listCalc->setRowCount(0);
  LabelCorte3->setCaption(QString());
  LabelMasde->setCaption(boton->text());
  ListarGradosConCorte(valor);
}

void TForm6::Buttoncorte6Click(QObject*) { umbral(Buttoncorte6, 60); }
void TForm6::Buttoncorte7Click(QObject*) { umbral(Buttoncorte7, 80); }
void TForm6::ButtonCorte8Click(QObject*) { umbral(ButtonCorte8, 100); }

void TForm6::ListarGradosConCorte(int valor) {
  // L is shown even when nothing qualifies; it then has zero rows.
  L->show();
  listCalc->setRowCount(0);
  // ListarCorte's count n is used together with entries 1..n of CarreraCorte, UniversidadesCorte
  // and TotalCorte, so entry r fills row r-1.
  const int n = ListarCorte(valor);
  L->setTopRow(0);
  // No row is selected until the user clicks one.
  L->setSelection({0, -1, 0, -1});
  L->setRowCount(n);
  for (int r = 1; r <= n; ++r) {
    L->setCell(0, r - 1, TrimPas((*NombresCarreras)[CarreraCorte[r]]));
    L->setCell(1, r - 1, TextoCuentaCorte(UniversidadesCorte[r][0], TotalCorte[r]));
  }
}

void TForm6::LClick(QObject*) {
  // Top is 0-based, so the first row gives r = 1. With no selection Top is -1, r is 0, and the
  // method returns.
  const int r = L->selection().Top + 1;
  if (r < 1 || r > L->rowCount() || r > kMaxCarreras) return;
  LabelCorte3->setCaption(L->cell(0, r - 1));
  listCalc->show();
  listCalc->setTopRow(0);
  // Element 0 of an entry holds the university count, and elements 1..n hold the universities,
  // clamped to kMaxValoresCarrera. A count of 3 fills rows 0–2 from elements 1–3.
  const int n = qBound(0, UniversidadesCorte[r][0], kMaxValoresCarrera);
  listCalc->setRowCount(n);
  for (int k = 1; k <= n; ++k) {
    const int u = UniversidadesCorte[r][k];
    // A university index outside 1..kMaxLineas shows an empty name, but its mark is still listed.
    listCalc->setCell(0, k - 1, u >= 1 && u <= kMaxLineas ? TrimPas((*NombresUniversidades)[u]) : QString());
    listCalc->setCell(1, k - 1, TextoNotaCorte(NotasCorte[r][k]));
  }
}

// ---------------------------------------------------------------------------
// Weighting documents
// ---------------------------------------------------------------------------

void TForm6::ListarPDFs(const QString& carpeta) {
  ListUnis->clear();
  // The `::` selects the free function that returns the names; without it the name would resolve
  // to this member.
  for (const QString& nombre : ::ListarPDFs(carpeta)) ListUnis->addItem(nombre);
}

void TForm6::ListUnisDblClick(QObject*) {
  const int i = ListUnis->itemIndex();
  // With no item selected, or a name that trims to empty, nothing is opened.
  if (i < 0) return;
  const QString nombre = TrimPas(ListUnis->itemText(i));
  if (nombre.isEmpty()) return;
  platform::Services& s = platform::servicios();
  // The local file is tried first, then the web copy if a host is known, and only when both fail
  // does a message name the file.
  if (s.abrirDocumento(RutaDatos + QStringLiteral("pdf/") + nombre)) return;
  // The local copy will not open: the web copy on the maker's host.
  const QString host = WebDelFabricante();
  if (!host.isEmpty() && s.abrirUrl(UrlPonderacion(host, nombre))) return;
  s.mensaje(txt[710] + QStringLiteral(" (") + nombre + QStringLiteral(")"));
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

void TForm6::BotCerrar3Click(QObject*) {
  // This hide of the window is the event VueltaDeForm6 waits for to restore the degrees page.
  PanelCorte->hide();
  hide();
}

void TForm6::Botcerrar4Click(QObject*) {
  PanelPonderacion->hide();
  hide();
}

// Every close request is answered with caHide, the same outcome as the close buttons.
void TForm6::FormClose(platform::CloseAction& Action) { Action = platform::CloseAction::caHide; }
