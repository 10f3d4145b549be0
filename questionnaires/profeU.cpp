/*
 * Builds and drives the professions questionnaire window. The constructor places every component
 * at fixed coordinates on a 1024 by 768 client area and wires buttons, timers and list events to
 * the handlers; FormCreate then sets captions, loads the profession tables, styles the window and
 * clears the round state. BotCuestioClick starts a run by loading the long sentences into
 * ListCues. SiguienteFrase then steps FraseActual from -2 through the introduction at -1, each
 * sentence and the review prompt at the row count, selecting each row answered yes, while
 * TimerFrase unfolds PanelFrase after each step. The arrow buttons move through the rounds by
 * RondaActual, and salir decides the way out.
 */
#include "questionnaires/profeU.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include "data/marco.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/crear.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/timer.h"

using platform::crear;
using platform::tcolor;

Tprofe* profe = nullptr;

namespace {

// Navy of the sentence on the question panel.

// The sentence panel unfolds a step each screen frame (22 steps, about a third of a
// second); at 1 ms it would stand unfolded before a pupil saw it move.
constexpr int kIntervaloFrase = 16;

// The arrow pictures of the back and next buttons.
QIcon flecha(bool aLaDerecha) {
  QImage img(30, 30, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 90, 0), 1.5));
  p.setBrush(QColor(40, 170, 60));
  // The right arrow: a shaft from x 3 to 15 between y 11 and 19, and a head from x 15 to its tip
  // at (27, 15); the left one mirrors each x about 30, moving the tip to x 3.
  QPolygonF forma({{3, 11}, {15, 11}, {15, 3}, {27, 15}, {15, 27}, {15, 19}, {3, 19}});
  if (!aLaDerecha)
    for (QPointF& q : forma) q.setX(30 - q.x());
  p.drawPolygon(forma);
  return QIcon(QPixmap::fromImage(img));
}

}  // namespace

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

Tprofe::Tprofe() {
  setObjectName(QStringLiteral("profe"));
  // Components first, because conectar connects and filters objects the builders create.
  crearComponentes();
  conectar();
}

void Tprofe::crearComponentes() {
  // Siblings built later stack above earlier ones, so the full-size background goes first and the
  // rest lie on it.
  crearFondo();
  crearCuestionario();
  crearPanelFrase();
  crearBotones();
  crearPanelSeleccion();
  crearPanelResultados();
  crearComponentesSinLugar();
}

void Tprofe::crearFondo() {
  using namespace platform;
  QWidget* c = cliente();

  degradeMapa2 = crear<PictureBox>(c, "degradeMapa2", 0, 0, 1024, 768);
  // Tracking reports moves with no button held; the background's mouseMoved is connected to
  // degradeMapa2MouseMove.
  degradeMapa2->setMouseTracking(true);
  TilArr = crear<PictureBox>(c, "TilArr", 0, 0, 1024, 50);
  TilArr->setStretch(true);
  TilIzq = crear<PictureBox>(c, "TilIzq", 0, 0, 23, 768);
  TilDer = crear<PictureBox>(c, "TilDer", 1024 - 23, 0, 23, 768);
}

void Tprofe::crearCuestionario() {
  using namespace platform;
  QWidget* c = cliente();

  ListCues = crear<ListBox>(c, "ListCues", 112, 72, 810, 512);
  ListCues->setOwnerDraw(true);
  ListCues->setItemHeight(30);
  // Multiple selection lets each yes add a row without clearing the others; filasElegidas counts
  // these selections.
  ListCues->setSelectionMode(QAbstractItemView::MultiSelection);
  ListCues->hide();
}

void Tprofe::crearPanelFrase() {
  using namespace platform;
  QWidget* c = cliente();

  // The design geometry matches the header's AltoPanelFrase and TopPanelFrase defaults; FormCreate
  // reads both back from the panel before any folding.
  PanelFrase = crear<Panel>(c, "PanelFrase", 304, 224, 481, 217);
  PanelFrase->hide();
  LabelFrase0 = crear<Label>(PanelFrase, "LabelFrase0", 76, 3, 400, 22);
  LabelFrase = crear<Label>(PanelFrase, "LabelFrase", 37, 48, 425, 81);
  LabelFrase->setWordWrap(true);
  LabelFrase->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ImageIcono = crear<PictureBox>(PanelFrase, "ImageIcono", 5, 50, 30, 30);
  BotSi = crear<QPushButton>(PanelFrase, "BotSi", 150, 150, 65, 33);
  BotNo = crear<QPushButton>(PanelFrase, "BotNo", 262, 150, 65, 33);
}

void Tprofe::crearBotones() {
  using namespace platform;
  QWidget* c = cliente();

  BotFraRet = crear<QPushButton>(c, "BotFraRet", 373, 592, 42, 40);
  BotFraSig = crear<QPushButton>(c, "BotFraSig", 432, 592, 42, 40);
  BotFraRet->setIcon(flecha(false));
  BotFraSig->setIcon(flecha(true));
  for (QPushButton* b : {BotFraRet, BotFraSig}) b->setIconSize(QSize(30, 30));
  BotAcabar = crear<QPushButton>(c, "BotAcabar", 504, 592, 73, 33);
  BotImp = crear<QPushButton>(c, "BotImp", 592, 592, 73, 33);
  BotImp->hide();
}

void Tprofe::crearPanelSeleccion() {
  using namespace platform;
  QWidget* c = cliente();

  PanelSelTit0 = crear<Panel>(c, "PanelSelTit0", 271, 187, 449, 24);
  PanelSelTit0->hide();
  LabelTit0 = crear<Label>(PanelSelTit0, "LabelTit0", 369, 3, 360, 18);
  ListSel = crear<ListBox>(c, "ListSel", 272, 208, 449, 306);
  ListSel->setSelectionMode(QAbstractItemView::MultiSelection);
  ListSel->setItemHeight(22);
  ListSel->hide();
}

void Tprofe::crearPanelResultados() {
  using namespace platform;
  QWidget* c = cliente();

  PanelResul = crear<Panel>(c, "PanelResul", 160, 104, 729, 473);
  PanelResul->setMouseTracking(true);
  PanelResul->hide();
  LabelTitulo = crear<Label>(PanelResul, "LabelTitulo", 206, 6, 500, 20);
  Bevel1 = crear<QFrame>(PanelResul, "Bevel1", 0, 30, 729, 2);
  Bevel2 = crear<QFrame>(PanelResul, "Bevel2", 0, 238, 729, 2);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel3 = crear<QFrame>(PanelResul, "Bevel3", 334, 32, 2, 206);
  Bevel3->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  LabelTit1 = crear<Label>(PanelResul, "LabelTit1", 48, 47, 300, 20);
  Labeltit2 = crear<Label>(PanelResul, "Labeltit2", 399, 39, 320, 20);
  LabelTit3 = crear<Label>(PanelResul, "LabelTit3", 352, 61, 370, 20);
  ListResulProf = crear<ListBox>(PanelResul, "ListResulProf", 6, 85, 329, 146);
  ListResulProf->setItemHeight(16);
  ListTit = crear<QTextEdit>(PanelResul, "ListTit", 350, 86, 361, 145);
  ListTit->setReadOnly(true);
  ListTit->setLineWrapMode(QTextEdit::NoWrap);
  ListTit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ListTit->hide();
  LabelActi = crear<Label>(PanelResul, "LabelActi", 22, 254, 360, 20);
  ListResulAct = crear<ListBox>(PanelResul, "ListResulAct", 6, 285, 377, 115);
  ListResulAct->setItemHeight(18);
  ListResProf = crear<ListBox>(PanelResul, "ListResProf", 392, 285, 324, 146);
  LabelTitExpli = crear<Label>(PanelResul, "LabelTitExpli", 8, 408, 376, 48);
  LabelTitExpli->setWordWrap(true);
  LabelTitExpli->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (ListBox* l : {ListResulProf, ListResulAct}) {
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setMouseTracking(true);
    // The rows are painted in the list's viewport, which receives the pointer, so tracking is
    // switched on there as well as on the list.
    l->viewport()->setMouseTracking(true);
  }
}

void Tprofe::crearComponentesSinLugar() {
  using namespace platform;
  TimerFrase = new Timer(this, "TimerFrase", kIntervaloFrase);
  TimerAyu = new Timer(this, "TimerAyu", 50);
  TimerAyu0 = new Timer(this, "TimerAyu0", 50);
  ImageListIconos = new ImageStrip(this, "ImageListIconos", 30, 30);
  ImageListIconos->setBkColor(Qt::white);
  // Cells of 30 by 30 cut from one strip picture, on white; IconoFrase and the draw handlers index
  // its cells.
  ImageListIconos->cargarTira(QStringLiteral(":/menu/iconos.png"));
}

void Tprofe::conectar() {
  // Button and handler pairs; each handler receives its own button as Sender.
  const std::pair<QPushButton*, void (Tprofe::*)(QObject*)> botones[] = {
      {BotSi, &Tprofe::botSiClick},         {BotNo, &Tprofe::BotNoClick},         {BotFraRet, &Tprofe::BotFraRetClick},
      {BotFraSig, &Tprofe::BotFraSigClick}, {BotAcabar, &Tprofe::BotAcabarClick}, {BotImp, &Tprofe::BotImpClick}};
  // The init-captures copy each pair's button and member pointer into its lambda, so every
  // connection calls its own handler after the loop has moved on.
  for (const auto& [b, h] : botones) connect(b, &QPushButton::clicked, this, [this, b = b, h = h] { (this->*h)(b); });
  TimerFrase->OnTimer = [this] { TimerFraseTimer(TimerFrase); };
  TimerAyu->OnTimer = [this] { TimerAyuTimer(TimerAyu); };
  TimerAyu0->OnTimer = [this] { TimerAyu0Timer(TimerAyu0); };
  ListCues->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListCuesDrawItem(i, r, e); };
  connect(ListSel, &platform::ListBox::clicked, this, [this] { ListSelClick(ListSel); });
  connect(ListResulProf, &platform::ListBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { ListResulProfMouseMove(m, p); });
  connect(ListResulAct, &platform::ListBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { ListResulActMouseMove(m, p); });
  connect(ListResulProf, &platform::ListBox::clicked, this, [this] { ListResulProfMouseUp(ListResulProf); });
  connect(ListResulAct, &platform::ListBox::clicked, this, [this] { ListResulActMouseUp(ListResulAct); });
  connect(PanelResul, &platform::Panel::mouseMoved, this, [this] { PanelResulMouseMove(PanelResul); });
  connect(degradeMapa2, &platform::PictureBox::mouseMoved, this, [this] { degradeMapa2MouseMove(degradeMapa2); });
  // QTextEdit has no clicked signal, so presses on its viewport are caught in eventFilter.
  ListTit->viewport()->installEventFilter(this);
}

bool Tprofe::eventFilter(QObject* o, QEvent* e) {
  if (ListTit && o == ListTit->viewport() && e->type() == QEvent::MouseButtonPress) {
    ListTitMouseDown(ListTit);
    // The press is consumed, so the text edit places no cursor and starts no selection.
    return true;
  }
  return platform::FormBase::eventFilter(o, e);
}

void Tprofe::estilos() {
  const Letra rotulos{FuenteRotulos, 10, false};
  const Letra texto{FuenteTexto, 10, false};
  EstilarVentana(cliente(), {.boton = rotulos,
                             .rotulo = rotulos,
                             .panel = {FuenteRotulos, 10, true},
                             .colorPanel = ColorAzulClaro,
                             .lista = texto,
                             .colorLista = ColorCrema});
  PonerLetra(ListTit, texto);
  QPalette pal = ListTit->palette();
  pal.setColor(QPalette::Base, tcolor(ColorCrema));
  ListTit->setPalette(pal);
  LabelFrase->setFontColor(tcolor(ColorMarino));
  PonerLetra(LabelTitExpli, {FuenteRotulos, 9, false});
  LabelTit0->setFontColor(tcolor(ColorGranate));
  ListResProf->setScrollWidth(300);
  PonerLetra(LabelTitulo, {FuenteRotulos, 10, true});
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void Tprofe::FormCreate() {
  AjustesDeVentana(this);
  move(0, 0);
  setTamanoCliente(1024, 768);
  if (CentrarVentanas) centrar();
  Marco(degradeMapa2, TilArr, TilIzq, TilDer).pintar();

  LabelTitulo->setCaption(txt[648]);
  LabelActi->setCaption(txt[642] + QLatin1Char(' ') + txt[643]);
  LabelTit1->setCaption(txt[644]);
  Labeltit2->setCaption(txt[645]);
  LabelTitExpli->setCaption(txt[646] + QLatin1Char('\n') + txt[647]);
  BotSi->setText(txt[141]);
  BotNo->setText(txt[140]);
  BotImp->setText(txt[36]);
  BotAcabar->setText(txt[54]);
  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);

  CargarTablasProfesiones();

  // The styles come first, because the fitting below measures captions in the fonts they set.
  estilos();
  // A caption longer than its button at the house font takes a smaller one.
  for (QPushButton* b : {BotSi, BotNo, BotImp, BotAcabar}) EncajarTexto(b);
  const auto alto = [](const platform::ListBox* l) {
    // A row height below 5 counts as unset and is taken from the font plus 4; ListResulProf, set
    // to 16, keeps 16.
    return l->itemHeight() >= 5 ? l->itemHeight() : qAbs(l->fontMetrics().height()) + 4;
  };
  AltoFilaProf = alto(ListResulProf);
  AltoFilaAct = alto(ListResulAct);
  // The unfolded height and top, read before any folding, are the target that plegarPanelFrase and
  // TimerFraseTimer work from.
  AltoPanelFrase = PanelFrase->height();
  TopPanelFrase = PanelFrase->y();

  ElegidasRonda.vaciar();
  Reparto = RepartoRondas{};
  NumRondas = 1;
  ModoRepaso = false;
  SalidaDesdeEstudios = false;
}

// ---------------------------------------------------------------------------
// Start and long sentences
// ---------------------------------------------------------------------------

void Tprofe::BotCuestioClick(QObject*) {
  // A new start leaves nothing of an earlier run on screen.
  ocultarPaneles();
  TimerAyu->setEnabled(false);
  TimerAyu0->setEnabled(false);
  // The list and the next arrow stay disabled under a forbidden cursor until SiguienteFrase
  // reaches the review prompt.
  for (QWidget* w : {static_cast<QWidget*>(ListCues), static_cast<QWidget*>(BotFraSig)}) {
    w->show();
    w->setCursor(Qt::ForbiddenCursor);
    w->setEnabled(false);
  }
  ListCues->clear();
  // FrasesLargas is read from index 1, bounded by kMaxFrasesLargas, with trailing blanks dropped;
  // the list rows start at 0.
  for (int k = 1; k <= qMin(NumFrasesLargas, kMaxFrasesLargas); ++k) ListCues->addItem(QuitarBlancosFinales(FrasesLargas[k]));
  ListCues->clearSelection();
  // One below the introduction: the call below moves it to -1, and its true answer selects
  // nothing, since selection starts from step 1.
  FraseActual = -2;
  PanelFrase->show();
  SiguienteFrase(true);
  RondaActual = 0;
  NumRondas = 1;
  ModoRepaso = false;
  NombreAlumno.clear();
}

void Tprofe::plegarPanelFrase() {
  // Folds the panel to 10 pixels at the middle of its unfolded height: with top 224 and height
  // 217, it stands at y 332.
  PanelFrase->setGeometry(PanelFrase->x(), TopPanelFrase + AltoPanelFrase / 2, PanelFrase->width(), 10);
}

int Tprofe::filasElegidas() const { return static_cast<int>(filasSeleccionadas(ListCues).size()); }

QList<int> Tprofe::filasSeleccionadas(const platform::ListBox* l) const {
  QList<int> filas;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->isSelected()) filas << i;
  return filas;
}

// One step of the long-sentence walk; respuesta is the answer to what was on screen before the
// step.
void Tprofe::SiguienteFrase(bool respuesta) {
  BotNo->show();
  ++FraseActual;
  const int n = ListCues->count();
  // Past the review prompt the walk ends: the animation stops and the panel hides.
  if (FraseActual > n) {
    TimerFrase->setEnabled(false);
    PanelFrase->hide();
    return;
  }
  if (FraseActual == n) {
    // The last sentence's yes is recorded here, because this step shows the review instead of
    // another sentence.
    if (respuesta && n > 0) ListCues->item(n - 1)->setSelected(true);
    plegarPanelFrase();
    const int c = filasElegidas();
    LabelFrase0->setCaption(txt[639]);
    for (QWidget* w : {static_cast<QWidget*>(ListCues), static_cast<QWidget*>(BotFraSig)}) {
      w->setCursor(Qt::PointingHandCursor);
      w->setEnabled(true);
    }
    ImageIcono->hide();
    // Up to kMaxLargasElegidas selected rows, none included, get the txt[637] prompt; more get
    // txt[634] and txt[635] in front of txt[636].
    LabelFrase->setCaption(c <= kMaxLargasElegidas ? txt[637] + QLatin1Char(' ') + txt[636]
                                                   : txt[634] + QLatin1Char(' ') + txt[635] + QLatin1Char(' ') + txt[636]);
    PanelFrase->show();
    TimerFrase->setEnabled(true);
    BotNo->hide();
    return;
  }
  plegarPanelFrase();
  if (FraseActual >= 0) {
    LabelFrase->setCaption(ListCues->itemText(FraseActual));
    ImageIcono->setPicture(ImageListIconos->bitmap(IconoFrase(FraseActual)));
    ImageIcono->show();
  }
  LabelFrase0->setCaption(txt[626]);
  // The introduction has no icon and no no button; its caption replaces the one set above.
  if (FraseActual == -1) {
    ImageIcono->hide();
    LabelFrase0->setCaption(txt[631]);
    LabelFrase->setCaption(txt[632] + QLatin1Char('\n') + txt[635] + QLatin1Char('\n') + txt[633]);
    BotNo->hide();
  }
  TimerFrase->setEnabled(true);
  // Selection lags one step: a yes on sentence 0 moves FraseActual to 1 and selects row 0.
  if (FraseActual >= 1 && respuesta) ListCues->item(FraseActual - 1)->setSelected(true);
}

void Tprofe::botSiClick(QObject*) { SiguienteFrase(true); }
void Tprofe::BotNoClick(QObject*) { SiguienteFrase(false); }

// Each tick grows the panel by 10 and raises it by 5. Starting 10 high at y 332, it stops after 22
// ticks, 220 high at y 222, once both height and top have passed the design values.
void Tprofe::TimerFraseTimer(QObject*) {
  QRect g = PanelFrase->geometry();
  if (g.height() < AltoPanelFrase) g.setHeight(g.height() + 10);
  if (g.y() > TopPanelFrase) g.moveTop(g.y() - 5);
  PanelFrase->setGeometry(g);
  if (g.height() > AltoPanelFrase && g.y() < TopPanelFrase) TimerFrase->setEnabled(false);
}

int Tprofe::IconoFrase(int fila) {
  static constexpr int kIconos[] = {2, 20, 9, 17, 16, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12};
  // Rows beyond the table keep the icon last given.
  static int ultimo = 0;
  // The kept icon is shared by every caller, so a row past row 14 gets whatever the previous call
  // left, whether that call came from drawing or from SiguienteFrase.
  if (fila >= 0 && fila < static_cast<int>(std::size(kIconos))) ultimo = kIconos[fila];
  return ultimo;
}

void Tprofe::ListCuesDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = ListCues->canvas();
  c.fillRect(Rect);
  // The row is filled already: the text goes on it without a box of its own.
  c.setBrushStyle(platform::BrushStyle::Clear);
  // The text sits 30 pixels right of the row start, clearing the 30-pixel icon drawn at its left.
  c.textOut(Rect.left() + 30, Rect.top() + 5, ListCues->itemText(Index));
  ImageListIconos->draw(c, Rect.left(), Rect.top(), IconoFrase(Index));
}

// ---------------------------------------------------------------------------
// Navigation and exit
// ---------------------------------------------------------------------------

void Tprofe::BotFraSigClick(QObject*) {
  // In review mode the arrow scores the activities instead, and the hover memory of both result
  // lists restarts at row 1.
  if (ModoRepaso) {
    PuntuarActividades();
    UltimaFilaProf = UltimaFilaAct = 1;
    return;
  }
  const int c = filasElegidas();
  // One to kMaxLargasElegidas chosen long sentences open the rounds. The round counter stops at
  // NumRondas + 1; round 1 calls ProfesionesPorFrases and later rounds call SiguienteRonda.
  if (c >= 1 && c <= kMaxLargasElegidas) {
    TimerFrase->setEnabled(false);
    PanelFrase->hide();
    if (RondaActual < NumRondas + 1) ++RondaActual;
    if (RondaActual == 1)
      ProfesionesPorFrases();
    else
      SiguienteRonda();
    return;
  }
  // Otherwise the review prompt returns: from count minus 1, the step lands on the row count with
  // no new selection.
  FraseActual = ListCues->count() - 1;
  SiguienteFrase(false);
}

void Tprofe::BotFraRetClick(QObject*) {
  // At the last step with the results shown, back only closes the results and keeps the round.
  if (RondaActual == NumRondas + 1 && visibleFlag(PanelResul)) {
    for (QWidget* w : {static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp),
                       static_cast<QWidget*>(ListResProf), static_cast<QWidget*>(ListTit)})
      w->hide();
    return;
  }
  BotFraSig->show();
  ModoRepaso = false;
  // Back one round, not below 0; round 0 returns to the long sentences' list.
  if (RondaActual > 0) --RondaActual;
  if (RondaActual > 0) {
    MostrarRonda();
  } else {
    ListSel->hide();
    PanelSelTit0->hide();
    ListCues->show();
  }
}

void Tprofe::ocultarPaneles() {
  for (QWidget* w : {static_cast<QWidget*>(PanelResul), static_cast<QWidget*>(BotImp), static_cast<QWidget*>(ListSel),
                     static_cast<QWidget*>(PanelSelTit0), static_cast<QWidget*>(ListCues),
                     static_cast<QWidget*>(ListResProf), static_cast<QWidget*>(PanelFrase)})
    w->hide();
}

// The exit: true when the window was left.
bool Tprofe::salir() {
  // The flag is read and cleared first, so one exit from the studies uses it only once.
  const bool desdeEstudios = SalidaDesdeEstudios;
  SalidaDesdeEstudios = false;
  // In assistant mode an ordinary exit leaves without asking.
  if (!desdeEstudios && ModoAsistente) {
    ocultarPaneles();
    Programa().volverAInicio(this);
    return true;
  }
  // Any answer but yes keeps the window; an exit from the studies adds txt[650] to the question.
  if (Programa().preguntaSiNo(txt[649], desdeEstudios ? txt[650] : QString()) != platform::mrYes) return false;
  ocultarPaneles();
  Programa().volverAInicio(this);
  return true;
}

void Tprofe::BotAcabarClick(QObject*) { salir(); }

bool Tprofe::FormCloseQuery() {
  // All three timers stop before the question, so none fires while it is open; the result is
  // whether the window was left.
  TimerAyu0->setEnabled(false);
  TimerAyu->setEnabled(false);
  TimerFrase->setEnabled(false);
  return salir();
}
