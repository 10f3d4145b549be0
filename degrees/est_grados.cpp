/*
 * Builds the statistics window's widgets and wiring, draws its two bar charts on chart1's canvas,
 * and opens the links and documents behind them. The constructor creates the widgets and then
 * connects them. FormCreate sets size, colours, captions and fonts and clears the chart, and
 * FormShow rebuilds whichever view flag is set. ButtonMatriculaClick and ButtonDificClick each
 * fill a Grafico and hand it to dibujarGrafico. That method loads the five branch rows into the
 * shared row tables, sorts them with OrdenarDatosEst and draws each with DibujarBarra, moving
 * FilaGrafico down one row per call. The three view flags are kept exclusive: each view clears all
 * of them and then sets its own.
 */
#include "degrees/est_grados.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QUrl>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/enlace_insercion.h"
#include "data/enlace_paginas_grados.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/crear.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/richmemo.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"

using platform::crear;
using platform::tcolor;

// Starts null, and no code in this file sets it.
TFormEstGra* FormEstGra = nullptr;

namespace {

// The five branch rows, always in this order: captions of the branches and the chart row
// numbers 1..5 that pick their icons.
constexpr int kCaptionRama[6] = {0, 517, 518, 515, 519, 516};
// The row tables are indexed from 1, so slot 0 of kCaptionRama and of the figure tables is a
// filler that no loop reads.
constexpr int kRamasGrafico = 5;

// A figure as the chart uses it: valor sets the bar length, and texto is the label drawn in the
// value box, so the label is shown exactly as written rather than formatted from valor.
struct Figura {
  double valor;
  const char* texto;
};
// Students by branch (2018-19) and pass rate by branch (2017-18), by chart row.
constexpr Figura kMatricula[6] = {{0, ""},         {46.5, "46,5%"}, {17.7, "17,7%"},
                                  {10.3, "10,3%"}, {19.0, "19%"},   {6.4, "6,4%"}};
constexpr Figura kRendimiento[6] = {{0, ""},          {79.5, "79.50%"}, {67.5, "67.50%"},
                                    {76.6, "76.60%"}, {84.7, "84.70%"}, {74.1, "74.10%"}};
// The rows after the branches: public and private universities (and all of them).
constexpr Figura kMatriculaPublicas{84.6, "84,6%"}, kMatriculaPrivadas{15.4, "15,4%"};
constexpr Figura kRendimientoTotal{77.8, "77.80%"}, kRendimientoPublicas{76.5, "76.50%"},
    kRendimientoPrivadas{85.4, "85.40%"};
// The branch number given to the rows after the branches. ImagenRama(6) picks icon 3, and any
// value other than -1 makes DibujarBarra draw a full bar with a value box.
constexpr int kRamaExtra = 6;
// Extra pixels added to every bar's end in a chart, through DesplazamientoBarra. With the
// enrolment offset of 20, a value of 19.0 ends its bar at 340 + 2*19 + 20 = 398.
constexpr int kOffsetMatricula = 20, kOffsetRendimiento = 0;
// The length cap OrdenarDatosEst applies to each name and text it moves. Rows that are never
// swapped keep their full length.
constexpr int kCortoOrdenacion = 80;

// The host of the public statistics and the maker's folder of web copies.
const QString kHostEstadisticas = QStringLiteral("www.universidades.gob.es");

// A document button's caption on two lines, broken at the blank nearest its middle, when
// it does not fit the button on one.
void textoDeBoton(QPushButton* b, const QString& texto) {
  // Measured in the button's current font, so the caller must set the font first; FormCreate calls
  // this after EstilarVentana.
  const QFontMetrics m(b->font());
  QString t = texto;
  // The text must fit in the button's width less 12 pixels; otherwise it is broken.
  if (m.horizontalAdvance(t) > b->width() - 12) {
    int mejor = -1;
    // Picks the blank whose index is nearest the middle index. The comparison is strict, so on a
    // tie the earlier blank stays. For "ab cd ef" (size 8, middle 4) the blanks at 2 and 5 lie 2
    // and 1 away, so 5 wins.
    for (int k = 0; k < t.size(); ++k)
      if (t.at(k) == QLatin1Char(' ') && (mejor < 0 || qAbs(k - t.size() / 2) < qAbs(mejor - t.size() / 2))) mejor = k;
    // A blank at index 0 is never used. A text with no blank stays on one line even when it is too
    // wide.
    if (mejor > 0) t[mejor] = QLatin1Char('\n');
  }
  b->setText(t);
}

}  // namespace

// ---------------------------------------------------------------------------
// Sorting and icons
// ---------------------------------------------------------------------------

void OrdenarDatosEst(NombresBarra& nombres, ValoresBarra& valores, NombresBarra& textos, int n, RamasBarra& ramas) {
  // Caps n at the table size, so a larger count never runs past row kMaxBarras.
  n = qMin(n, kMaxBarras);
  // A bubble sort in which each pass carries the largest remaining value up toward row i. The
  // strict < leaves equal neighbours in place, which keeps ties in their first order. Values 10,
  // 30, 20 become 30, 10, 20 after the first pass and 30, 20, 10 after the second.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = n; j >= i + 1; --j)
      if (valores[j - 1] < valores[j]) {
        // Names and texts are swapped through copies cut to kCortoOrdenacion characters, so both
        // rows of a swap end at most that long. Values and branches swap whole, which keeps the
        // four tables aligned row by row.
        const QString nombre = nombres[j - 1].left(kCortoOrdenacion), texto = textos[j - 1].left(kCortoOrdenacion);
        nombres[j - 1] = nombres[j].left(kCortoOrdenacion);
        textos[j - 1] = textos[j].left(kCortoOrdenacion);
        nombres[j] = nombre;
        textos[j] = texto;
        std::swap(valores[j - 1], valores[j]);
        std::swap(ramas[j - 1], ramas[j]);
      }
}

// Maps a chart row number to an index in the branch icon strip. The order differs from the row
// order: row 3 uses icon 0, and row 6 (the extra rows) uses icon 3. Any other number, including 0
// and negatives, gives 6.
int ImagenRama(int n) {
  switch (n) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 0;
    case 4: return 2;
    case 5: return 5;
    case 6: return 3;
    default: return 6;
  }
}

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

TFormEstGra::TFormEstGra() {
  setObjectName(QStringLiteral("FormEstGra"));
  // The widgets must exist before conectar wires their signals.
  crearComponentes();
  conectar();
}

// Every widget is placed at a fixed pixel position. ButtonMas21/22 and ButtonMas31/32 share the
// slots of ButtonMas1/2, so mostrarDocumentos must leave only one set visible at a time.
void TFormEstGra::crearComponentes() {
  using namespace platform;
  QWidget* c = cliente();
  ButtonRetroEsta = crear<QPushButton>(c, "ButtonRetroEsta", 96, 20, 120, 34);
  ButtonMatricula = crear<QPushButton>(c, "ButtonMatricula", 236, 20, 170, 34);
  ButtonDific = crear<QPushButton>(c, "ButtonDific", 416, 20, 170, 34);
  ButtonTrabajo = crear<QPushButton>(c, "ButtonTrabajo", 596, 20, 170, 34);
  LabelWeb = crear<Label>(c, "LabelWeb", 780, 28, 228, 20);
  LabelWeb->setCursor(Qt::PointingHandCursor);
  PanelEst1 = crear<Panel>(c, "PanelEst1", 96, 72, 912, 640);
  LabelEst1 = crear<Label>(PanelEst1, "LabelEst1", 10, 10, 740, 22);
  LabelEst2 = crear<Label>(PanelEst1, "LabelEst2", 10, 35, 740, 52);
  LabelEst2->setWordWrap(true);
  chart1 = crear<PictureBox>(PanelEst1, "chart1", 6, 90, 741, 498);
  LabelWeb2 = crear<Label>(PanelEst1, "LabelWeb2", 10, 600, 240, 20);
  LabelWeb2->setCursor(Qt::PointingHandCursor);
  ButtonMas1 = crear<QPushButton>(PanelEst1, "ButtonMas1", 756, 84, 148, 40);
  ButtonMas2 = crear<QPushButton>(PanelEst1, "ButtonMas2", 756, 134, 148, 40);
  ButtonMas3 = crear<QPushButton>(PanelEst1, "ButtonMas3", 756, 184, 148, 40);
  ButtonMas21 = crear<QPushButton>(PanelEst1, "ButtonMas21", 756, 84, 148, 40);
  ButtonMas22 = crear<QPushButton>(PanelEst1, "ButtonMas22", 756, 134, 148, 40);
  ButtonMas31 = crear<QPushButton>(PanelEst1, "ButtonMas31", 756, 84, 148, 40);
  ButtonMas32 = crear<QPushButton>(PanelEst1, "ButtonMas32", 756, 134, 148, 40);
  // PanelInser covers nearly all of PanelEst1, chart included. It starts hidden,
  // ButtonTrabajoClick shows it, and dibujarGrafico hides it again.
  PanelInser = crear<Panel>(PanelEst1, "PanelInser", 6, 10, 741, 620);
  PanelInser->setBevel(false);
  PanelInser->hide();
  LabelInser = crear<Label>(PanelInser, "LabelInser", 4, 2, 600, 22);
  RichSalidas = crear<RichMemo>(PanelInser, "RichSalidas", 4, 26, 733, 196);
  LabelInser2 = crear<Label>(PanelInser, "LabelInser2", 4, 230, 600, 22);
  // The insertion grid starts with only its fixed title row; ButtonTrabajoClick later sets its
  // column widths and row count.
  reja = crear<StringGrid>(PanelInser, "reja", 4, 254, 733, 362);
  reja->setColCount(kColumnasInsercion);
  reja->setRowCount(1);
  reja->setFixedRows(1);
  reja->setFixedCols(1);
  reja->setDefaultRowHeight(20);
  reja->setSelection({0, -1, 0, -1});
  // Mouse tracking makes mouseMoved fire with no button held, which the grid's per-cell hints
  // depend on.
  reja->setMouseTracking(true);
}

void TFormEstGra::conectar() {
  // Binds a button's click to a member handler and passes the button as Sender, the way the
  // handlers are written to receive it.
  auto clic = [this](QPushButton* b, void (TFormEstGra::*h)(QObject*)) {
    connect(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
  };
  clic(ButtonRetroEsta, &TFormEstGra::ButtonRetroEstaClick);
  clic(ButtonMatricula, &TFormEstGra::ButtonMatriculaClick);
  clic(ButtonDific, &TFormEstGra::ButtonDificClick);
  clic(ButtonTrabajo, &TFormEstGra::ButtonTrabajoClick);
  clic(ButtonMas1, &TFormEstGra::ButtonMas1Click);
  clic(ButtonMas2, &TFormEstGra::ButtonMas2Click);
  clic(ButtonMas3, &TFormEstGra::ButtonMas3Click);
  clic(ButtonMas21, &TFormEstGra::ButtonMas21Click);
  clic(ButtonMas22, &TFormEstGra::ButtonMas22Click);
  clic(ButtonMas31, &TFormEstGra::ButtonMas31Click);
  clic(ButtonMas32, &TFormEstGra::ButtonMas32Click);
  // Both links open the same statistics address, and both hover handlers underline LabelWeb.
  for (platform::Label* l : {LabelWeb, LabelWeb2}) {
    connect(l, &platform::Label::clicked, this, [this, l] { LabelWebClick(l); });
    connect(l, &platform::Label::mouseMoved, this, [this, l] { LabelWebMouseMove(l); });
  }
  connect(PanelEst1, &platform::Panel::mouseMoved, this, [this] { FormMouseMove(PanelEst1); });
  // Over the chart, the link underline is cleared only in the maze edition; in other editions,
  // moving over the chart leaves it as it was.
  connect(chart1, &platform::PictureBox::mouseMoved, this, [this] {
    if (EdicionLaberinto()) chart1MouseMove(chart1);
  });
  connect(reja, &platform::StringGrid::mouseMoved, this, [this](Qt::KeyboardModifiers, QPoint p) { rejaMouseMove(p); });
}

// Leaving the panel and moving over the client area both clear the link underline. Every event
// still goes on to FormBase, so its own handling is kept.
bool TFormEstGra::eventFilter(QObject* o, QEvent* e) {
  if (o == PanelEst1 && e->type() == QEvent::Leave) PanelEst1MouseLeave(PanelEst1);
  if (o == cliente() && e->type() == QEvent::MouseMove) FormMouseMove(this);
  return FormBase::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Creation, showing and closing
// ---------------------------------------------------------------------------

void TFormEstGra::FormCreate() {
  // One-time setup of size, centring, colours, captions and fonts. It draws no chart; that is left
  // to FormShow.
  AjustesDeVentana(this);
  move(0, 0);
  setTamanoCliente(1024, 768);
  if (CentrarVentanas) centrar();
  setWindowTitle(QStringLiteral("FormEstGra"));
  cliente()->setMouseTracking(true);
  PanelEst1->move(96, 72);
  PanelEst1->show();
  // With no view flag set, the first FormShow rebuilds nothing.
  VistaMatricula = VistaRendimiento = VistaInsercion = 0;
  NombrePublicas = txt[402];
  NombrePrivadas = txt[403];

  QPalette fondo = cliente()->palette();
  fondo.setColor(QPalette::Window, tcolor(ColorAzulClaro));
  cliente()->setPalette(fondo);
  // The chart gets a new image of chart1's current size, so chart1 must already have its final
  // size here. limpiarGrafico later paints this image cream.
  chart1->setPicture(QImage(chart1->size(), QImage::Format_RGB32));
  platform::Canvas& lienzo = chart1->canvas();
  lienzo.setFontName(FuenteRotulos);
  lienzo.setFontSize(10);

  ButtonRetroEsta->setText(txt[82]);
  ButtonTrabajo->setText(txt[404]);
  ButtonMatricula->setText(txt[406]);
  ButtonDific->setText(txt[651]);
  LabelWeb->setCaption(txt[173]);
  LabelWeb->setHint(txt[174]);
  LabelWeb2->setCaption(QStringLiteral("Más información"));
  // The branch captions are loaded here once. dibujarGrafico reloads them on every draw, because
  // sorting reorders this table and cuts its entries.
  for (int r = 1; r <= kRamasGrafico; ++r) NombresBarras[r] = txt[kCaptionRama[r]];

  LabelEst1->move(LabelEst1->x(), 10);
  LabelEst1->setCaption(txt[408]);
  LabelEst1->show();
  LabelEst2->move(LabelEst2->x(), 35);
  LabelEst2->setCaption(QStringLiteral("\n") + txt[409] + QStringLiteral(". ") + txt[175] + QStringLiteral(" 2018-19"));
  LabelEst2->show();

  // This styles every button's font. The document captions below are measured after it, so the
  // line breaks match the final font.
  EstilarVentana(this, {.boton = {FuenteRotulos, 10},
                        .rotulo = {FuenteRotulos, 10},
                        .rotuloTransparente = true,
                        .colorPanel = ColorCrema,
                        .rejilla = {FuenteRotulos, 11},
                        .colorRejilla = ColorCrema});
  // The document buttons' captions, once their font is set.
  textoDeBoton(ButtonMas1, txt[603]);
  textoDeBoton(ButtonMas2, txt[604]);
  textoDeBoton(ButtonMas3, txt[605]);
  textoDeBoton(ButtonMas21, txt[407]);
  textoDeBoton(ButtonMas22, txt[346]);
  // Paints the new image cream, since a fresh QImage's pixels are not initialised.
  limpiarGrafico();
  PonerLetra(LabelEst1, {.puntos = 12, .negrita = true});
  for (platform::Label* l : {LabelInser, LabelInser2}) PonerLetra(l, {.puntos = 11, .negrita = true});
  // An empty list hides all seven document buttons until a view picks its own.
  mostrarDocumentos({});
}

void TFormEstGra::limpiarGrafico() {
  platform::Canvas& c = chart1->canvas();
  c.setBrushColor(tcolor(ColorCrema));
  c.fillRect(QRect(QPoint(0, 0), chart1->size()));
}

// Shows exactly the listed buttons among the seven and hides the others. A listed button that is
// not one of the seven has no effect.
void TFormEstGra::mostrarDocumentos(std::initializer_list<QPushButton*> visibles) {
  for (QPushButton* b : {ButtonMas1, ButtonMas2, ButtonMas3, ButtonMas21, ButtonMas22, ButtonMas31, ButtonMas32})
    b->setVisible(std::find(visibles.begin(), visibles.end(), b) != visibles.end());
}

// At most one flag can be set, because each view clears the others, so at most one view is
// rebuilt.
void TFormEstGra::FormShow() {
  // The view that was on show when the window was left, built again.
  if (VistaMatricula)
    ButtonMatriculaClick(this);
  else if (VistaRendimiento)
    ButtonDificClick(this);
  else if (VistaInsercion)
    ButtonTrabajoClick(this);
}

// Hides this window and shows the degrees window if it exists. The view flags stay as they are, so
// the next show rebuilds the same view.
void TFormEstGra::ButtonRetroEstaClick(QObject*) {
  hide();
  if (Form1) platform::App::instancia().mostrar(Form1);
  mostrarDocumentos({});
  PanelInser->hide();
}

// Closing only hides the window, so it keeps its state and closing never frees it.
void TFormEstGra::FormClose(platform::CloseAction& Action) {
  Action = platform::CloseAction::caHide;
  ButtonRetroEstaClick(this);
}

// ---------------------------------------------------------------------------
// Charts
// ---------------------------------------------------------------------------

void TFormEstGra::DibujarBarra(const QString& nombre, const QString& texto, int rama, double valor) {
  platform::Canvas& c = chart1->canvas();
  // The top of the current row: 10 + 35*(FilaGrafico-1), which puts row 1 at 10 and row 7 at 220.
  const int y = kFilaGraficoArriba + kPasoFilaGrafico * (FilaGrafico - 1);
  // The bar's right end. For 19.0 in the enrolment chart it is 340 + 2*19 + 20 = 398.
  const int xe = kFinNombres + 2 * platform::Redondear(valor) + DesplazamientoBarra;
  c.setBrushStyle(platform::BrushStyle::Clear);
  // Names are right-aligned so that they end at kFinNombres.
  const int xNombre = kFinNombres - c.textWidth(nombre);
  // A heading row draws only its name, in navy, with no icon, bar or value.
  if (rama == -1) {
    c.setFontColor(tcolor(ColorMarino));
    c.textOut(xNombre, y + 2, nombre);
    return;
  }
  c.setFontColor(Qt::black);
  // The icon is drawn 42 pixels left of the name, and only if the degrees window and its icon
  // strip both exist.
  if (Form1 && Form1->ImageListRamas) Form1->ImageListRamas->draw(c, xNombre - 42, y - 10, ImagenRama(rama));
  c.textOut(xNombre, y + 2, nombre);
  c.setFontColor(tcolor(ColorResaltado));
  c.setBrushColor(tcolor(ColorVerdeCorte));
  // The bar runs from kInicioBarras to xe and is kAltoBarra high. The four numbers are its left,
  // top, right and bottom edges, as the value box call below also uses them.
  c.fillRect(kInicioBarras, y, xe, y + kAltoBarra);
  c.setBrushColor(tcolor(ColorCrema));
  // A connector of kLargoConector pixels at mid-height joins the bar's end to the value box.
  c.moveTo(xe, y + kAltoBarra / 2);
  c.lineTo(xe + kLargoConector, y + kAltoBarra / 2);
  c.setBrushColor(tcolor(ColorAmarillo));
  // The yellow value box is kAnchoValor wide, and its text starts 3 pixels inside it.
  c.fillRect(xe + kLargoConector, y, xe + kLargoConector + kAnchoValor, y + kAltoBarra);
  c.textOut(xe + kLargoConector + 3, y + 2, texto);
}

// A chart: its figures by chart row, its view flag, titles and documents, its bar offset,
// its heading and the rows after the branches.
struct TFormEstGra::Grafico {
  // Indexed by chart row 1..5, like kMatricula and kRendimiento.
  const Figura* figuras;
  // Points at the view flag this chart sets; dibujarGrafico clears all three flags first.
  int* vista;
  QString titulo, comentario;
  std::initializer_list<QPushButton*> documentos;
  int desplazamiento;
  QString cabecera;
  QString cabeceraExtra;  // empty: no heading before the extra rows
  // Rows drawn after the branches, unsorted and in list order, each with branch kRamaExtra.
  QVector<std::pair<QString, Figura>> extras;
};

// Reloads the branch rows on every draw, because the previous sort left them reordered and cut.
void TFormEstGra::dibujarGrafico(const Grafico& g) {
  PanelInser->hide();
  for (int r = 1; r <= kRamasGrafico; ++r) {
    NombresBarras[r] = txt[kCaptionRama[r]];
    ValoresBarras[r] = g.figuras[r].valor;
    EtiquetasBarras[r] = QString::fromUtf8(g.figuras[r].texto);
  }
  VistaMatricula = VistaRendimiento = VistaInsercion = 0;
  *g.vista = 1;
  LabelEst1->setCaption(g.titulo);
  LabelEst2->setCaption(g.comentario);
  LabelEst1->show();
  LabelEst2->show();
  mostrarDocumentos(g.documentos);
  DesplazamientoBarra = g.desplazamiento;
  limpiarGrafico();
  // The heading takes row 1, and each later row increments FilaGrafico before it is drawn. The
  // enrolment chart thus ends at row 9 (heading, five branches, the extra heading and two rows),
  // and the pass-rate chart also ends at row 9 (heading, five branches and three rows).
  FilaGrafico = 1;
  DibujarBarra(g.cabecera, QString(), -1, 0);
  // Branch numbers are reset to 1..5 before sorting, so each row keeps its own icon after the sort
  // moves it.
  for (int r = 1; r <= kRamasGrafico; ++r) RamasBarras[r] = r;
  // Only the five branch rows are sorted; the extra rows keep the order they were given in.
  OrdenarDatosEst(NombresBarras, ValoresBarras, EtiquetasBarras, kRamasGrafico, RamasBarras);
  for (int r = 1; r <= kRamasGrafico; ++r) {
    ++FilaGrafico;
    DibujarBarra(NombresBarras[r], EtiquetasBarras[r], RamasBarras[r], ValoresBarras[r]);
  }
  // An empty extra heading takes no row, as in the pass-rate chart.
  if (!g.cabeceraExtra.isEmpty()) {
    ++FilaGrafico;
    DibujarBarra(g.cabeceraExtra, QString(), -1, 0);
  }
  for (const auto& [nombre, f] : g.extras) {
    ++FilaGrafico;
    DibujarBarra(nombre, QString::fromUtf8(f.texto), kRamaExtra, f.valor);
  }
}

// The enrolment chart: three document buttons, a bar offset of 20, an extra heading, and rows for
// public and private universities after the branches.
void TFormEstGra::ButtonMatriculaClick(QObject*) {
  const QString b = QStringLiteral(" ");
  dibujarGrafico(
      {kMatricula,
       &VistaMatricula,
       txt[418] + QStringLiteral("   2018-19"),
       txt[419] + b + txt[517] + QStringLiteral("\n") + txt[420] + b + QString::fromUtf8(kMatriculaPublicas.texto),
       {ButtonMas1, ButtonMas2, ButtonMas3},
       kOffsetMatricula,
       txt[375] + QStringLiteral("..."),
       txt[421],
       {{NombrePublicas, kMatriculaPublicas}, {NombrePrivadas, kMatriculaPrivadas}}});
}

// The pass-rate chart: two document buttons, no bar offset, no extra heading, and three rows after
// the branches.
void TFormEstGra::ButtonDificClick(QObject*) {
  const QString n = QStringLiteral("\n");
  dibujarGrafico(
      {kRendimiento,
       &VistaRendimiento,
       txt[422] + QStringLiteral(" 2017-18"),
       txt[423] + n + txt[424] + n + txt[425] + QStringLiteral(" ") + QString::fromUtf8(kRendimientoTotal.texto),
       {ButtonMas21, ButtonMas22},
       kOffsetRendimiento,
       txt[375],
       QString(),
       {{txt[426], kRendimientoTotal},
        {NombrePublicas, kRendimientoPublicas},
        {NombrePrivadas, kRendimientoPrivadas}}});
}

// ---------------------------------------------------------------------------
// Links and documents
// ---------------------------------------------------------------------------

QString TFormEstGra::UrlEstadisticas() {
  // Joins the host constant to a fixed document path under https.
  return QStringLiteral("https://") + kHostEstadisticas +
         QStringLiteral(
             "/stfls/MICINN/Universidades/Ficheros/Estadisticas/"
             "Informe_Datos_Cifras_Sistema_Universitario_Espanol_2019-2020.pdf");
}

void TFormEstGra::LabelWebClick(QObject*) { platform::servicios().abrirUrl(UrlEstadisticas()); }

// Only LabelWeb is underlined, whichever link the pointer is over. FormMouseMove removes the
// underline.
void TFormEstGra::LabelWebMouseMove(QObject*) {
  QFont f = LabelWeb->font();
  f.setUnderline(true);
  LabelWeb->setFont(f);
}

void TFormEstGra::FormMouseMove(QObject*) {
  QFont f = LabelWeb->font();
  f.setUnderline(false);
  LabelWeb->setFont(f);
}

void TFormEstGra::PanelEst1MouseLeave(QObject* Sender) { FormMouseMove(Sender); }

void TFormEstGra::chart1MouseMove(QObject* Sender) { FormMouseMove(Sender); }

// Tries the copy in the statistics folder first. Only when abrirDocumento reports failure does it
// open the maker's web folder instead, with the name percent-encoded so that blanks and accents
// survive in the address.
void TFormEstGra::AbrirDocumentoEst(const QString& nombre) {
  platform::Services& s = platform::servicios();
  if (s.abrirDocumento(CarpetaEstadisticas() + nombre)) return;
  s.abrirUrl(QStringLiteral("https://") + WebDelFabricante() + QStringLiteral("/materiales/est/") +
             QString::fromLatin1(QUrl::toPercentEncoding(nombre)));
}

// Each document button opens one fixed file name through AbrirDocumentoEst.
void TFormEstGra::ButtonMas1Click(QObject*) { AbrirDocumentoEst(QStringLiteral("PreciosMatricula.pdf")); }
void TFormEstGra::ButtonMas2Click(QObject*) { AbrirDocumentoEst(QStringLiteral("NotaMedia.pdf")); }
void TFormEstGra::ButtonMas3Click(QObject*) { AbrirDocumentoEst(QStringLiteral("Movilidad.pdf")); }
void TFormEstGra::ButtonMas21Click(QObject*) { AbrirDocumentoEst(QStringLiteral("Tasa_Rendimiento.pdf")); }
void TFormEstGra::ButtonMas22Click(QObject*) { AbrirDocumentoEst(QStringLiteral("Becas.pdf")); }
void TFormEstGra::ButtonMas31Click(QObject*) { AbrirDocumentoEst(QStringLiteral("ResumenInsercion.pdf")); }
void TFormEstGra::ButtonMas32Click(QObject*) { AbrirDocumentoEst(QStringLiteral("CompletoInsercion.pdf")); }
