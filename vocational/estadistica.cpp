/*
 * Draws two scrolling bar charts on picture boxes and animates the bar of the current row. Each
 * entry operation picks a mode and an origin x0, fills the shared row tables, places a scroll bar,
 * draws the chart and starts a timer. Drawing records the current row's bar in BarraQueCrece. Each
 * timer tick repaints the whole chart and redraws that bar a step longer until it reaches its end.
 * Chart 1 shows titles or families in fifteen rows, and chart 2 shows a studies bar and a jobs bar
 * per family in ten rows. The wheel scrolls whichever chart was drawn last.
 */
#include "vocational/estadistica.h"

#include <QFont>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "data/enlace.h"
#include "data/enlace_iconos.h"
#include "data/enlace_seleccion.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/crear.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/shape.h"
#include "platform/texto.h"
#include "platform/timer.h"
#include "vocational/superior.h"

using platform::crear;
using platform::tcolor;

TEstadisticas* Estadisticas = nullptr;

namespace {

constexpr int kFamiliasCharted = kFamilias;
// Chart 1's rows are 30 pixels apart, so row 15 ends at 470 inside its 500-pixel height.
constexpr int kFilasEnPantalla = 15;
// Chart 2's rows are 50 pixels apart: ten fit whole in its drawing area.
constexpr int kFilasGrafico2 = 10;
// The family charted for a caller's family outside 1..26.
constexpr int kFamiliaPorDefecto = 5;

// Resets font and pen, and every row draw calls it because drawing changes the font colour.
void lienzoDeGrafico(platform::Canvas& c) {
  c.setFontName(FuenteRotulos);
  c.setFontSize(10);
  c.setBold(false);
  c.setPenColor(Qt::black);
}

// Jobs value / 10 with one decimal and "." as its point.
QString unDecimal(int decimas) { return QString::number(decimas / 10.0, 'f', 1); }

}  // namespace

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

TEstadisticas::TEstadisticas() {
  setObjectName(QStringLiteral("Estadisticas"));
  crearComponentes();
  conectar();
}

void TEstadisticas::crearComponentes() {
  using namespace platform;
  QWidget* c = cliente();
  ButtonRetroEsta = crear<QPushButton>(c, "ButtonRetroEsta", 40, 8, 75, 25);
  LabelEst1 = crear<Label>(c, "LabelEst1", 220, 33, 600, 20);
  PanelEst1 = crear<Panel>(c, "PanelEst1", 96, 72, 849, 585);
  PanelEst1->hide();
  chart1 = crear<PictureBox>(PanelEst1, "chart1", 30, 30, 785, 500);
  LabelEst2 = crear<Label>(PanelEst1, "LabelEst2", 138, 7, 600, 18);
  ScrollBar1 = crear<QScrollBar>(PanelEst1, "ScrollBar1", 816, 30, 13, 497);
  PanelEst2 = crear<Panel>(c, "PanelEst2", 72, 72, 881, 617);
  PanelEst2->hide();
  Chart2 = crear<PictureBox>(PanelEst2, "Chart2", 4, 31, 707, 520);
  ScrollBar2 = crear<QScrollBar>(PanelEst2, "ScrollBar2", 710, 31, 13, 520);
  // The range starts at 1..1 until an entry operation widens it through colocar.
  for (QScrollBar* b : {ScrollBar1, ScrollBar2}) {
    b->setOrientation(Qt::Vertical);
    b->setMinimum(1);
    b->setMaximum(1);
    b->setValue(1);
    b->setPageStep(0);
  }
  Shape1 = crear<platform::Shape>(PanelEst2, "Shape1", 738, 183, 25, 25);
  LabelVerde = crear<Label>(PanelEst2, "LabelVerde", 774, 185, 100, 20);
  Shape2 = crear<platform::Shape>(PanelEst2, "Shape2", 738, 222, 25, 25);
  LabelRojo = crear<Label>(PanelEst2, "LabelRojo", 774, 216, 100, 60);
  LabelExplica3 = crear<Label>(PanelEst2, "LabelExplica3", 138, 7, 560, 20);
  LabelExplica1 = crear<Label>(PanelEst2, "LabelExplica1", 50, 563, 800, 18);
  LabelExplica2 = crear<Label>(PanelEst2, "LabelExplica2", 50, 588, 800, 18);
  LabelInfo2 = crear<Label>(PanelEst2, "LabelInfo2", 728, 8, 150, 24);
  // Timer1 (200 ms) grows chart 1's bar and Timer2 (100 ms) grows chart 2's bar.
  Timer1 = new Timer(this, "Timer1", 200);
  Timer2 = new Timer(this, "Timer2", 100);
}

void TEstadisticas::conectar() {
  connect(ButtonRetroEsta, &QAbstractButton::clicked, this, [this] { ButtonRetroEstaClick(ButtonRetroEsta); });
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(ScrollBar1); });
  connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(ScrollBar2); });
  Timer1->OnTimer = [this] { Timer1Timer(Timer1); };
  Timer2->OnTimer = [this] { Timer2Timer(Timer2); };
  connect(LabelInfo2, &platform::Label::clicked, this, [this] { LabelInfoClick(LabelInfo2); });
  // Moving over LabelInfo2 strikes its text out, and moving over the panel clears the strike-out.
  connect(LabelInfo2, &platform::Label::mouseMoved, this, [this] { LabelInfo2MouseMove(LabelInfo2); });
  connect(PanelEst2, &platform::Panel::mouseMoved, this, [this] { PanelEst2MouseMove(PanelEst2); });
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void TEstadisticas::FormCreate() {
  AjustesDeVentana(this);
  move(0, 0);
  setTamanoCliente(1024, 768);
  // Centred only when CentrarVentanas is set.
  if (CentrarVentanas) centrar();
  setWindowTitle(QStringLiteral("Estadisticas"));
  PanelEst1->move(96, 72);
  PanelEst2->move(72, 72);

  // The charts start empty in the panel's colour; their pictures are made at the first drawing.
  for (platform::PictureBox* p : {chart1, Chart2}) {
    platform::RellenarColor(p, tcolor(ColorAzulClaro));
    lienzoDeGrafico(p->canvas());
    p->canvas().setBrushColor(ColorAzulClaro);
  }
  EstilarVentana(this, {.boton = {FuenteRotulos, 0, false},
                        .rotulo = {FuenteRotulos, 10, false},
                        .rotuloTransparente = true,
                        .colorPanel = ColorAzulClaro});
  for (platform::Label* l : {LabelEst1, LabelEst2, LabelExplica3}) l->setFontColor(tcolor(ColorGranate));
  for (platform::Label* l : {LabelExplica1, LabelExplica2, LabelInfo2}) l->setFontColor(tcolor(ColorMarino));
  LabelRojo->setWordWrap(true);
  Shape1->setBrushColor(tcolor(ColorVerdeOscuro));
  Shape2->setBrushColor(tcolor(ColorResaltado));
  LabelInfo2->setHint(txt[174]);
  LabelInfo2->setShowHint(true);
  LabelInfo2->setCursor(Qt::PointingHandCursor);
  PonerLetra(LabelInfo2, {FuenteRotulos, 14, false});
  for (platform::Label* l : {LabelExplica1, LabelExplica2}) PonerLetra(l, {FuenteRotulos, 9, false});
  LabelInfo2->setAutoSize(true);
  LabelVerde->setAutoSize(true);

  ButtonRetroEsta->setText(txt[82]);
  LabelVerde->setCaption(txt[400]);
  LabelRojo->setCaption(txt[401]);
  LabelExplica3->setCaption(txt[233]);
  LabelExplica1->setCaption(txt[234] + QLatin1Char(' ') + txt[235]);
  LabelExplica2->setCaption(txt[236] + QLatin1Char(' ') + txt[237]);
  LabelInfo2->setCaption(txt[43]);
  ModoPorcentajeEstad = 0;

  // These tables feed every entry operation, and the number of families is then fixed to the
  // charted count.
  CargarTablasEstadistica(LineasTitulosEstad, FamiliaTituloEstad, NumTitulosEstad, FamiliasEstad, ValoresEstad);
  NumFamiliasEstad = kFamiliasCharted;
  prepararGraficos();
}

// What the first drawing of a chart would make at the pupil's click is made while the
// window is built: the charts' pictures (over a megabyte each; their memory's first touch
// is the costly part) and the chart font's glyphs, which are kept for the places inside
// a text where they fall: every text the charts can write is written once, at a whole
// pixel as the charts write it. The pictures are left in their ground colour, as the
// window shows them until a chart is drawn.
void TEstadisticas::prepararGraficos() {
  // The texts are the dash placeholder, the numbers 0 to 99, every title, and each family's name,
  // studies figure and jobs figure, written as the rows would write them.
  QStringList textos{QStringLiteral("----")};
  for (int n = 0; n < 100; ++n) textos << QString::number(n);
  // Bounded both by the titles read and by the table size.
  for (int i = 1; i <= NumTitulosEstad && i <= kMaxLineasEstad; ++i) textos << LineasTitulosEstad[i];
  for (int i = 1; i <= kFamiliasCharted; ++i) {
    textos << FamiliasEstad[i].mid(1, AnchoLinea) << CampoEstudios(ValoresEstad[i]) + QLatin1Char('%');
    double v = 0;
    // A jobs field that does not parse adds no text.
    if (ValorEstad(CampoTrabajo(ValoresEstad[i]), v)) textos << unDecimal(platform::Redondear(v * 10)) + QLatin1Char('%');
  }
  platform::Canvas& c = chart1->canvas();
  // A clear brush writes the glyphs with no background box, and the fills below then erase them.
  c.setBrushStyle(platform::BrushStyle::Clear);
  for (const QString& t : textos) c.textOut(0, 0, t);
  for (platform::PictureBox* p : {chart1, Chart2}) {
    p->canvas().setBrushColor(ColorAzulClaro);
    p->canvas().fillRect(QRect(QPoint(0, 0), p->size()));
  }
}

// ---------------------------------------------------------------------------
// Entry operations
// ---------------------------------------------------------------------------

void TEstadisticas::colocar(QScrollBar* barra, int maximo, int posicion) {
  // The maximum never falls below the minimum, however few rows there are.
  const QSignalBlocker bloqueo(barra);
  barra->setMaximum(qMax(barra->minimum(), maximo));
  // Signals are blocked, so setting range and value draws nothing and the callers draw next. For
  // example, maximum 12 and position -3 give value 1.
  barra->setValue(qBound(barra->minimum(), posicion, barra->maximum()));
}

// Chart 1 by title, with bars from x0 450. A title outside the range is replaced here only.
void TEstadisticas::labelEstad1Click(QObject*) {
  LabelInfo2->hide();
  // A selection beyond the titles read is charted from title 2; the higher-level window
  // keeps its own selection.
  const int titulo = TituloGSActual >= 1 && TituloGSActual <= NumTitulosEstad ? TituloGSActual : 2;
  ModoPorcentajeEstad = 0;
  Grafico2Visible = 0;
  x0 = 450;
  PanelEst1->show();
  PanelEst2->hide();
  LabelEst1->setCaption(txt[228]);
  LabelEst2->setCaption(txt[325] + QStringLiteral(": ") + LineasTitulosEstad[titulo]);
  FilaActualEstad = titulo;
  ContarLugaresPorTitulo(ValorFilaEstad);
  for (int i = 1; i <= kMaxLineasEstad; ++i) FilasEstad[i] = LineasTitulosEstad[i];
  // A maximum of NumTitulosEstad-14 lets the last screen of 15 end on the last title, and a first
  // row of current-8 puts the current title in row 9.
  colocar(ScrollBar1, NumTitulosEstad - 14, FilaActualEstad - 8);
  ScrollBar1Change(ScrollBar1);
  // Growth restarts from zero before the timer starts.
  CrecimientoBarra = 0;
  Timer1->setEnabled(true);
}

// Fills the rows from the family table with the name, the studies text and its parsed value, and
// with conTrabajo the jobs value. Without conTrabajo, ValorFilaEstad takes the studies value in
// tenths, so 12.5 becomes 125. A field that does not parse clears its flag, keeps the previous
// number and shows a message.
void TEstadisticas::filasDeFamilias(bool conTrabajo) {
  for (int i = 1; i <= kFamiliasCharted; ++i) {
    FilasEstad[i] = FamiliasEstad[i].mid(1, AnchoLinea);
    TextoPorcentajeEstad[i] = CampoEstudios(ValoresEstad[i]);
    double v = 0;
    EstudiosValido[i] = ValorEstad(TextoPorcentajeEstad[i], v);
    if (EstudiosValido[i]) {
      EstudiosEstad[i] = v;
      if (!conTrabajo) ValorFilaEstad[i] = platform::Redondear(v * 10);
    } else {
      platform::servicios().mensaje(QStringLiteral("problema decimales"));
    }
    if (!conTrabajo) continue;
    TrabajoValido[i] = ValorEstad(CampoTrabajo(ValoresEstad[i]), v);
    if (TrabajoValido[i])
      TrabajoEstad[i] = v;
    else
      platform::servicios().mensaje(QStringLiteral("problema decimales"));
  }
}

namespace {
int familiaCharted() {
  return FamiliaEstadistica >= 1 && FamiliaEstadistica <= kFamiliasCharted ? FamiliaEstadistica : kFamiliaPorDefecto;
}
}  // namespace

// Chart 1 by family percentage: mode 1 draws icons and percentages, with bars from x0 350.
void TEstadisticas::labelEstad3Click(QObject*) {
  LabelInfo2->hide();
  ModoPorcentajeEstad = 1;
  Grafico2Visible = 0;
  x0 = 350;
  PanelEst1->show();
  PanelEst2->hide();
  const int familia = familiaCharted();
  LabelEst1->setCaption(txt[231]);
  LabelEst2->setCaption(txt[583] + QStringLiteral(": ") + FamiliasEstad[familia].mid(1, AnchoLinea));
  FilaActualEstad = familia;
  filasDeFamilias(false);
  colocar(ScrollBar1, kFamiliasCharted - 14, FilaActualEstad - 8);
  ScrollBar1Change(ScrollBar1);
  CrecimientoBarra = 0;
  Timer1->setEnabled(true);
}

// Chart 2, two bars per family. A maximum of families-9 lets ten rows end on the last family, and
// current-5 puts the current family in row 6.
void TEstadisticas::labelEstad4Click(QObject*) {
  LabelInfo2->show();
  ModoPorcentajeEstad = 0;
  Grafico2Visible = 1;
  LabelEst1->setCaption(txt[232]);
  x0 = 400;
  PanelEst2->show();
  PanelEst1->hide();
  FilaActualEstad = familiaCharted();
  filasDeFamilias(true);
  colocar(ScrollBar2, kFamiliasCharted - 9, FilaActualEstad - 5);
  ScrollBar2Change(ScrollBar2);
  CrecimientoBarra = 0;
  Timer2->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void TEstadisticas::icono(platform::PictureBox* caja, int clave, int x, int y) {
  if (platform::ImageStrip* iconos = Programa().iconosFamilias())
    iconos->draw(caja->canvas(), x, y, IconoFamilia(clave));
}

// Clears chart 1 and draws up to 15 rows from the scroll value, stopping past the table end. It
// also marks chart 1 as the wheel's target and as drawn.
void TEstadisticas::ScrollBar1Change(QObject*) {
  RuedaGrafico1 = 1;
  RuedaGrafico2 = 0;
  const int primera = ScrollBar1->value();
  platform::Canvas& c = chart1->canvas();
  c.setBrushColor(PanelEst1->color());
  c.fillRect(QRect(QPoint(0, 0), chart1->size()));
  for (int k = 1; k <= kFilasEnPantalla; ++k) {
    const int i = primera + k - 1;
    if (i > kMaxLineasEstad) break;
    if (i == FilaActualEstad) PosicionActual = k;
    // In title mode the icon key is the title's family, and in family mode it is the row itself.
    DibujarFilaGrafico1(FilasEstad[i], ValorFilaEstad[i], ModoPorcentajeEstad ? i : FamiliaTituloEstad[i], k);
  }
  graficoAlDia_ = 1;
}

// Bar length in title mode is round((valor+40)/3.4), so 100 gives 41. In family mode it is
// valor+11, so 125 gives 136. Text is right-aligned to x0, and the bar runs from x0+10 to x0+L,
// followed by a 15-pixel tick and a 50-pixel yellow box holding the figure.
void TEstadisticas::DibujarFilaGrafico1(const QString& texto, int valor, int clave, int k) {
  platform::Canvas& c = chart1->canvas();
  lienzoDeGrafico(c);
  const bool porTitulo = ModoPorcentajeEstad == 0;
  const int L = porTitulo ? platform::Redondear((valor + 40) / 3.4) : valor + 11;
  const int y = 30 * k, end = x0 + L, bottom = y + 20;
  const int xTexto = x0 - c.textWidth(texto);
  // A family whose studies value is not a percentage gets its name and no bar.
  const bool conValor = porTitulo || EstudiosValido[qBound(1, clave, kMaxLineasEstad)];
  c.setBrushStyle(platform::BrushStyle::Clear);
  // The current row is saved for crecer even without a value, and then its flag makes crecer stop.
  if (k == PosicionActual) BarraQueCrece = {y, bottom, end, valor, clave, conValor};
  if (!porTitulo) icono(chart1, clave, xTexto - 33, y - 10);
  // A row starting with '-' is a heading, drawn in the highlight colour and with an icon.
  const bool cabecera = texto.startsWith(QLatin1Char('-'));
  c.setFontColor(tcolor(cabecera ? ColorResaltado : ColorMarino));
  if (cabecera) icono(chart1, clave, xTexto - 33, y - 10);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.textOut(xTexto, y + 2, texto);
  if (!conValor) return;
  c.setBrushColor(ColorVerdeOscuro);
  c.fillRect(x0 + 10, y, end, bottom);
  c.moveTo(end, y + 10);
  c.lineTo(end + 15, y + 10);
  c.setBrushColor(ColorAmarillo);
  c.fillRect(end + 15, y, end + 65, bottom);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.setFontColor(Qt::black);
  // Zero shows as the dash placeholder.
  if (porTitulo)
    c.textOut(end + 21, y + 2, valor == 0 ? QStringLiteral("----") : QString::number(valor));
  else
    c.textOut(end + 18, y + 2, TextoPorcentajeEstad[qBound(1, clave, kMaxLineasEstad)] + QLatin1Char('%'));
}

// Same as chart 1, but with ten rows and the studies and jobs values passed in tenths.
void TEstadisticas::ScrollBar2Change(QObject*) {
  RuedaGrafico2 = 1;
  RuedaGrafico1 = 0;
  const int primera = ScrollBar2->value();
  platform::Canvas& c = Chart2->canvas();
  c.setBrushColor(PanelEst1->color());
  c.fillRect(QRect(QPoint(0, 0), Chart2->size()));
  for (int k = 1; k <= kFilasGrafico2; ++k) {
    const int i = primera + k - 1;
    if (i > kMaxLineasEstad) break;
    if (i == FilaActualEstad) PosicionActual = k;
    DibujarFilaGrafico2(FilasEstad[i], platform::Redondear(EstudiosEstad[i] * 10),
                        platform::Redondear(TrabajoEstad[i] * 10), i, k);
  }
  graficoAlDia_ = 2;
}

void TEstadisticas::DibujarFilaGrafico2(const QString& texto, int estudios, int trabajo, int clave, int k) {
  platform::Canvas& c = Chart2->canvas();
  lienzoDeGrafico(c);
  // Row k is centred at y = 50k-20, with the studies bar above that line and the jobs bar below
  // it. Each bar ends at x0+value+11, so 453 tenths with x0 400 end at 864.
  const int y = 50 * k - 20;
  const int xTexto = x0 - c.textWidth(texto);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.setFontColor(tcolor(ColorMarino));
  c.textOut(xTexto, y + 2, texto);
  const int endS = x0 + estudios + 11, endJ = x0 + trabajo + 11;
  // Each bar, with its tick and figure, only for a value that is a percentage.
  const int f = qBound(1, clave, kMaxLineasEstad);
  const bool conEstudios = EstudiosValido[f], conTrabajo = TrabajoValido[f];
  if (conEstudios) {
    c.setBrushColor(ColorVerdeOscuro);
    c.fillRect(x0 + 10, y - 10, endS, y + 10);
  }
  if (conTrabajo) {
    c.setBrushColor(ColorResaltado);
    c.fillRect(x0 + 10, y + 10, endJ, y + 30);
  }
  // Only the jobs bar is grown.
  if (k == PosicionActual) BarraQueCrece = {y + 10, y + 30, endJ, trabajo, clave, conTrabajo};
  icono(Chart2, clave, xTexto - 33, y - 10);
  if (conEstudios) {
    c.moveTo(endS, y);
    c.lineTo(endS + 15, y);
    c.setBrushColor(ColorAmarillo);
    c.fillRect(endS + 15, y - 11, endS + 65, y + 9);
    c.setBrushStyle(platform::BrushStyle::Clear);
    c.setFontColor(Qt::black);
    c.textOut(endS + 18, y - 8, TextoPorcentajeEstad[f] + QLatin1Char('%'));
  }
  if (conTrabajo) {
    c.moveTo(endJ, y + 20);
    c.lineTo(endJ + 15, y + 20);
    c.setBrushColor(ColorAmarillo);
    c.fillRect(endJ + 15, y + 11, endJ + 65, y + 31);
    c.setBrushStyle(platform::BrushStyle::Clear);
    c.setFontColor(Qt::black);
    c.textOut(endJ + 18, y + 12, unDecimal(trabajo) + QLatin1Char('%'));
  }
}

// ---------------------------------------------------------------------------
// Growth of the current bar
// ---------------------------------------------------------------------------

void TEstadisticas::crecer(bool grafico2) {
  // Repainting the chart first also refreshes BarraQueCrece for the current scroll position.
  FormPaint();
  const Barra& b = BarraQueCrece;
  // A row without a value stops the timer at once.
  if (!b.valida) {
    (grafico2 ? Timer2 : Timer1)->setEnabled(false);
    return;
  }
  platform::PictureBox* caja = grafico2 ? Chart2 : chart1;
  platform::Canvas& c = caja->canvas();
  graficoAlDia_ = 0;  // the growing bar is drawn over it
  const int start = x0 + 10;
  c.setBrushColor(ColorAzulClaro);
  c.setPenColor(ColorAzulClaro);
  c.rectangle(start, b.top, b.end + 65, b.bottom + (grafico2 ? 2 : 0));
  // Each step is a tenth of the full length and at least 3 pixels. A 200-pixel bar grows by 20 per
  // tick and snaps to its end on the twelfth tick, when 240 passes end+20.
  CrecimientoBarra += qMax(b.end - start, 30) / 10;
  int ahora = start + CrecimientoBarra;
  if (ahora > b.end + (grafico2 ? 10 : 20)) {
    ahora = b.end;
    (grafico2 ? Timer2 : Timer1)->setEnabled(false);
  }
  c.setPenColor(Qt::black);
  c.setBrushColor(grafico2 ? ColorResaltado : ColorVerdeOscuro);
  c.rectangle(start, b.top, ahora, b.bottom);
  c.moveTo(ahora, b.top + 10);
  c.lineTo(ahora + 15, b.top + 10);
  c.setBrushColor(ColorAmarillo);
  c.fillRect(ahora + 15, b.top, ahora + 65, b.bottom);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.setFontColor(Qt::black);
  if (grafico2)
    c.textOut(ahora + 18, b.top + 2, unDecimal(b.valor) + QLatin1Char('%'));
  else if (ModoPorcentajeEstad == 0)
    c.textOut(ahora + 21, b.top + 2, QString::number(b.valor));
  else
    c.textOut(ahora + 18, b.top + 2, TextoPorcentajeEstad[qBound(1, b.clave, kMaxLineasEstad)] + QLatin1Char('%'));
}

void TEstadisticas::Timer1Timer(QObject*) { crecer(false); }

void TEstadisticas::Timer2Timer(QObject*) { crecer(true); }

// ---------------------------------------------------------------------------
// Scrolling, painting, links, back
// ---------------------------------------------------------------------------

void TEstadisticas::FormMouseWheel(int delta) {
  // One 120-unit wheel notch moves one row, and wheeling up scrolls back.
  const int d = delta / 120;
  if (RuedaGrafico1) ScrollBar1->setValue(ScrollBar1->value() - d);
  if (RuedaGrafico2) ScrollBar2->setValue(ScrollBar2->value() - d);
}

void TEstadisticas::wheelEvent(QWheelEvent* e) {
  FormMouseWheel(e->angleDelta().y());
  e->accept();
}

// Redraws whichever chart Grafico2Visible names.
void TEstadisticas::FormPaint() {
  if (Grafico2Visible)
    ScrollBar2Change(ScrollBar2);
  else
    ScrollBar1Change(ScrollBar1);
}

// Showing the window redraws its chart, unless the chart already shows what the redraw
// would draw (an entry operation has just drawn it).
void TEstadisticas::FormShow() {
  if (graficoAlDia_ != (Grafico2Visible ? 2 : 1)) FormPaint();
}

// Both timers stop before the window hides, so no tick draws on it, and Form8 is shown.
void TEstadisticas::ButtonRetroEstaClick(QObject*) {
  Timer1->setEnabled(false);
  Timer2->setEnabled(false);
  hide();
  platform::App::instancia().mostrar(Form8);
}

// The report's address is built on the host that WebDelFabricante gives.
QString TEstadisticas::UrlInforme() {
  return QStringLiteral("https://") + WebDelFabricante() +
         QStringLiteral("/materiales/est/Resumen-infoempleo-adecco-2018.pdf");
}

void TEstadisticas::LabelInfoClick(QObject*) { platform::servicios().abrirUrl(UrlInforme()); }

// Strike-out acts as a hover mark on the link label.
void TEstadisticas::LabelInfo2MouseMove(QObject*) {
  QFont f = LabelInfo2->font();
  f.setStrikeOut(true);
  LabelInfo2->setFont(f);
}

void TEstadisticas::PanelEst2MouseMove(QObject*) {
  QFont f = LabelInfo2->font();
  f.setStrikeOut(false);
  LabelInfo2->setFont(f);
}
