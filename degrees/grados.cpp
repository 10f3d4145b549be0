/*
 * Builds the degrees window: a background and frame, the module menus, the region map, the degree
 * finder, the page panel and the animation panel. All of them are created at fixed positions on
 * one full-window panel. The constructor runs crearComponentes and then conectar. FormCreate then
 * paints the frame, records the page panels' tops, loads the language captions and tables and then
 * the root degree tables, and ends the application on a start-up or language-table failure. It
 * also defines BotonDesplegable, a gradient button whose right-hand arrow strip emits arrowClicked
 * instead of an ordinary click. Closing stops the animation timers and asks the program to
 * confirm.
 */
#include "degrees/grados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "data/edicion.h"
#include "data/enlace_aspecto.h"
#include "data/marco.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/crear.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/timer.h"

using platform::tcolor;
using platform::TrimRightPas;

// Starts null, and no code in this file sets it.
TForm1* Form1 = nullptr;

namespace {

// One step of the degree-structure animation per screen frame.
constexpr int kIntervaloAnimacion = 16;

}  // namespace

// ---------------------------------------------------------------------------
// Drop-down gradient button
// ---------------------------------------------------------------------------

BotonDesplegable::BotonDesplegable(QWidget* parent) : platform::GradientButton(parent) {}

// Paints the normal gradient button first. Over it go a translucent white divider kAnchoFlecha
// pixels from the right edge and a dark down-pointing triangle centred in that strip.
void BotonDesplegable::paintEvent(QPaintEvent* e) {
  platform::GradientButton::paintEvent(e);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const int x0 = width() - kAnchoFlecha;
  p.setPen(QColor(255, 255, 255, 160));
  p.drawLine(x0, 5, x0, height() - 6);
  const double cx = x0 + kAnchoFlecha / 2.0, cy = height() / 2.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 60));
  // A triangle 8 pixels wide and 5 high, with its base 2 pixels above the centre and its tip 3
  // below.
  p.drawPolygon(QPolygonF({{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 3}}));
}

// A left-button release inside the button, within the arrow strip and while the button is down
// becomes arrowClicked. Any other release goes to the base class and may become an ordinary click.
void BotonDesplegable::mouseReleaseEvent(QMouseEvent* e) {
  const bool enFlecha = e->button() == Qt::LeftButton && isDown() && e->position().x() >= width() - kAnchoFlecha &&
                        rect().contains(e->position().toPoint());
  if (!enFlecha) {
    platform::GradientButton::mouseReleaseEvent(e);
    return;
  }
  // The button is unpressed and the event accepted here, and the base class never sees this
  // release, so no clicked signal follows an arrow click.
  setDown(false);
  e->accept();
  emit arrowClicked();
}

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

namespace {

// Height of the page panel as designed: a slide always ends at it.
constexpr int kAltoPanelSel = 505;

}  // namespace

TForm1::TForm1() {
  setObjectName(QStringLiteral("Form1"));
  crearComponentes();
  conectar();
}

// The order matters. crearFondo makes Panelinicio, the parent of every later panel, and
// crearComponentesSinLugar hands Tree its images, so it must follow crearPanelBuscador.
void TForm1::crearComponentes() {
  crearFondo();
  crearPanelesMenu();
  crearPanelMapa();
  crearPanelBuscador();
  crearPanelPaginas();
  crearPanelAnimacion();
  crearComponentesSinLugar();
}

void TForm1::crearFondo() {
  using namespace platform;
  QWidget* c = cliente();

  // Fills the client area and is the parent of every other panel in the window.
  Panelinicio = crear<Panel>(c, "Panelinicio", 0, 0, 1024, 768);
  Panelinicio->setBevel(false);
  degradeini = crear<PictureBox>(Panelinicio, "degradeini", 0, 0, 1024, 768);
  TilArr = crear<PictureBox>(Panelinicio, "TilArr", 0, 0, 1024, 50);
  TilArr->setStretch(true);
  TilIzq = crear<PictureBox>(Panelinicio, "TilIzq", 0, 0, 12, 768);
  TilDer = crear<PictureBox>(Panelinicio, "TilDer", 1012, 0, 12, 768);
  // labelCentro1 sits 2 pixels right of and below labelCentro, and both get the same caption.
  // labelCentro1 is white and labelCentro navy; labelCentro is created later, so it lies on top
  // and the white copy shows as a shadow.
  labelCentro1 = crear<Label>(Panelinicio, "labelCentro1", 14, 722, 1000, 30);
  labelCentro1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  labelCentro = crear<Label>(Panelinicio, "labelCentro", 12, 720, 1000, 30);
  labelCentro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void TForm1::crearPanelesMenu() {
  using namespace platform;
  // All menu panels start hidden. CargarDatosIdioma moves PanelMenu2 and PanelMenu4 beside
  // PanelMenu.
  PanelMenu = crear<Panel>(Panelinicio, "PanelMenu", 74, 60, 300, 300);
  PanelMenu->hide();
  BotMenuGrados = crear<GradientButton>(PanelMenu, "BotMenuGrados", 20, 16, 260, 30);
  BotMenuUni = crear<GradientButton>(PanelMenu, "BotMenuUni", 20, 56, 260, 30);
  BotMenuDobles = crear<GradientButton>(PanelMenu, "BotMenuDobles", 20, 96, 260, 30);
  // BotMenuInfo and BotMenuArtes are drop-down buttons, and conectar wires their arrow strips to
  // open the submenus.
  BotMenuInfo = crear<BotonDesplegable>(PanelMenu, "BotMenuInfo", 20, 136, 260, 30);
  BotMenuArtes = crear<BotonDesplegable>(PanelMenu, "BotMenuArtes", 20, 176, 260, 30);
  BotMenuDepor = crear<GradientButton>(PanelMenu, "BotMenuDepor", 20, 216, 260, 30);
  BotMenuRetro = crear<GradientButton>(PanelMenu, "BotMenuRetro", 20, 256, 260, 30);

  PanelMenu2 = crear<Panel>(Panelinicio, "PanelMenu2", 374, 166, 257, 206);
  PanelMenu2->hide();
  BotMaster = crear<GradientButton>(PanelMenu2, "BotMaster", 10, 10, 237, 30);
  botinfo1 = crear<GradientButton>(PanelMenu2, "botinfo1", 10, 49, 237, 30);
  ButEstadisticas = crear<GradientButton>(PanelMenu2, "ButEstadisticas", 10, 88, 237, 30);
  botinfo2 = crear<GradientButton>(PanelMenu2, "botinfo2", 10, 127, 237, 30);
  botinfo3 = crear<GradientButton>(PanelMenu2, "botinfo3", 10, 166, 237, 30);

  PanelMenu4 = crear<Panel>(Panelinicio, "PanelMenu4", 374, 206, 257, 167);
  PanelMenu4->hide();
  BotArtesPlas = crear<GradientButton>(PanelMenu4, "BotArtesPlas", 10, 10, 237, 30);
  BotMusica = crear<GradientButton>(PanelMenu4, "BotMusica", 10, 49, 237, 30);
  BotDanza = crear<GradientButton>(PanelMenu4, "BotDanza", 10, 88, 237, 30);
  BotDramatico = crear<GradientButton>(PanelMenu4, "BotDramatico", 10, 127, 237, 30);
}

void TForm1::crearPanelMapa() {
  using namespace platform;
  // The map panel and its picture share one 281 by 196 area, and the picture shows a pointing-hand
  // cursor over the regions.
  PanelEstrellas = crear<Panel>(Panelinicio, "PanelEstrellas", 70, 76, 281, 196);
  PanelEstrellas->hide();
  mapa = crear<PictureBox>(PanelEstrellas, "mapa", 0, 0, 281, 196);
  mapa->setCursor(Qt::PointingHandCursor);
  // A small label, hidden at first; FormCreate colours it yellow with black text.
  PanelMapa = crear<Panel>(Panelinicio, "PanelMapa", 62, 270, 115, 17);
  PanelMapa->setFont(FuentePixeles(CaraSerif, 12, true));
  PanelMapa->hide();
  ListComunidad = crear<ListBox>(Panelinicio, "ListComunidad", 58, 54, 340, 297);
  ListComunidad->setCursor(Qt::PointingHandCursor);
  ListComunidad->setOwnerDraw(true);
  ListComunidad->setItemHeight(17);
  ListComunidad->setFont(FuentePixeles(CaraSerif, 13, true));
  ListComunidad->hide();
  BotRetroceder = crear<QPushButton>(Panelinicio, "BotRetroceder", 78, 358, 161, 35);
  BotRetroceder->setFont(FuentePixeles(CaraSerif, 16, true));
  BotRetroceder->hide();
  BotImprimir = crear<QPushButton>(Panelinicio, "BotImprimir", 258, 358, 105, 35);
  BotImprimir->setFont(FuentePixeles(CaraSerif, 16, true));
  BotImprimir->hide();
}

void TForm1::crearPanelBuscador() {
  using namespace platform;
  PanelTree = crear<Panel>(Panelinicio, "PanelTree", 20, 60, 412, 650);
  PanelTree->hide();
  ComboAgru = crear<QComboBox>(PanelTree, "ComboAgru", 6, 8, 306, 28);
  ComboAgru->setCursor(Qt::PointingHandCursor);
  ButtonRetroN = crear<GradientButton>(PanelTree, "ButtonRetroN", 318, 7, 88, 30);
  Listramas = crear<ListBox>(PanelTree, "Listramas", 6, 44, 400, 500);
  Listramas->setOwnerDraw(true);
  Listramas->setItemHeight(40);
  Listramas->setCursor(Qt::PointingHandCursor);
  listgrados = crear<StringGrid>(PanelTree, "listgrados", 6, 44, 400, 500);
  listgrados->setColCount(2);
  listgrados->setRowCount(1);
  listgrados->setFixedRows(0);
  listgrados->setFixedCols(0);
  listgrados->setGridLines(false);
  listgrados->setDefaultRowHeight(20);
  listgrados->setSelection({0, -1, 0, -1});
  listgrados->setCursor(Qt::PointingHandCursor);
  listgrados->hide();
  Tree = crear<TreeView>(PanelTree, "Tree", 6, 44, 400, 500);
  Tree->setCursor(Qt::PointingHandCursor);
  Tree->hide();
  LabelBusTit = crear<Label>(PanelTree, "LabelBusTit", 8, 556, 396, 20);
  LabelBusTit2 = crear<Label>(PanelTree, "LabelBusTit2", 8, 578, 396, 20);
  EditBusTit = crear<QLineEdit>(PanelTree, "EditBusTit", 8, 602, 300, 26);
  BitBusTit = crear<QPushButton>(PanelTree, "BitBusTit", 314, 601, 40, 28);
  BitBusTit->setIcon(IconoLupa());
}

void TForm1::crearPanelPaginas() {
  using namespace platform;
  PanelSelTit = crear<Panel>(Panelinicio, "PanelSelTit", 444, 80, 566, 30);
  PanelSelTit->hide();
  PanelCarSel = crear<Panel>(Panelinicio, "PanelCarSel", 444, 52, 566, 24);
  PanelCarSel->hide();
  // Created at kAltoPanelSel, the same height the slide helper is prepared with in conectar.
  PanelSel = crear<Panel>(Panelinicio, "PanelSel", 444, 110, 566, kAltoPanelSel);
  PanelSel->hide();
  // The page buttons stand in two rows under the page views, which fill the panel's top.
  const int anchoBoton = 134;
  // Buttons form a grid starting at 8, 420. Column c sits at x = 8 + 138c and row f at y = 420 +
  // 36f, so BotDoblesCar in column 3 is at 422. The arts buttons take the first row's first three
  // slots, on top of the degree buttons there.
  auto boton = [&](const char* nombre, int fila, int col) {
    auto* b = crear<GradientButton>(PanelSel, nombre, 8 + col * (anchoBoton + 4), 420 + fila * 36, anchoBoton, 30);
    b->hide();
    return b;
  };
  BotUni = boton("BotUni", 0, 0);
  BotReq = boton("BotReq", 0, 1);
  BotSal = boton("BotSal", 0, 2);
  BotDoblesCar = boton("BotDoblesCar", 0, 3);
  BotPonde = boton("BotPonde", 1, 0);
  BotCorte = boton("BotCorte", 1, 1);
  BotImprimirN = boton("BotImprimirN", 1, 2);
  BotArtesTit = boton("BotArtesTit", 0, 0);
  BotArtesEsp = boton("BotArtesEsp", 0, 1);
  BotArtesLug = boton("BotArtesLug", 0, 2);
  ListSel = crear<ListBox>(PanelSel, "ListSel", 17, 10, 457, 399);
  ListSel->setCursor(Qt::ForbiddenCursor);
  ListSel->setOwnerDraw(true);
  ListSel->setItemHeight(18);
  ListSel->hide();
  listSel2 = crear<ListBox>(PanelSel, "listSel2", 16, 56, 458, 399);
  listSel2->hide();
  GridNotas = crear<StringGrid>(PanelSel, "GridNotas", 9, 8, 467, 407);
  GridNotas->setColCount(2);
  GridNotas->setRowCount(1);
  GridNotas->setFixedRows(0);
  GridNotas->setFixedCols(0);
  GridNotas->setGridLines(false);
  GridNotas->setDefaultRowHeight(20);
  GridNotas->hide();
  // The same rectangle as ListSel, so the two share the page area.
  RichSalidas = crear<RichMemo>(PanelSel, "RichSalidas", 17, 10, 457, 399);
  RichSalidas->hide();
  LabelMaster = crear<Label>(PanelSel, "LabelMaster", 10, 8, 540, 20);
  LabelMaster->setFont(FuentePixeles(CaraVentanas, 15, true));
  LabelMaster->hide();
  LabelMaster2 = crear<Label>(PanelSel, "LabelMaster2", 10, 31, 540, 18);
  LabelMaster2->setCursor(Qt::PointingHandCursor);
  LabelMaster2->hide();
  // Under a university's list of degrees, where the page buttons stand on a degree's pages.
  BotIntUni = crear<QPushButton>(PanelSel, "BotIntUni", 98, 420, 230, 30);
  BotIntUni->hide();
}

void TForm1::crearPanelAnimacion() {
  using namespace platform;
  // Covers the whole window, and starts hidden.
  PanelGradosT = crear<Panel>(Panelinicio, "PanelGradosT", 0, 0, 1024, 768);
  PanelGradosT->hide();
  PanelGrado = crear<Panel>(PanelGradosT, "PanelGrado", 374, 86, 609, 489);
  LabelG4 = crear<Label>(PanelGrado, "LabelG4", 60, 320, 300, 18);
  crearAnimacion();
}

void TForm1::crearComponentesSinLugar() {
  using namespace platform;
  // Ticks every 30 ms and drives the page panel's slide through deslizamiento.
  TimerSlide = new platform::Timer(this, "TimerSlide", 30);
  // The animation's covers and sentence take a step each screen frame: at a 10 ms pace a
  // sentence would be whole before a pupil saw it grow.
  Timergrado = new platform::Timer(this, "Timergrado", kIntervaloAnimacion);
  Timerfrase = new platform::Timer(this, "Timerfrase", kIntervaloAnimacion);
  // Two icon strips: 16-pixel degree icons for the tree and 40-pixel branch icons. The statistics
  // chart also draws its icons from the branch strip.
  ImageList1 = new ImageStrip(this, "ImageList1", 16, 16);
  ImageListRamas = new ImageStrip(this, "ImageListRamas", 40, 40);
  DibujarIconosGrados(ImageList1);
  DibujarIconosRamas(ImageListRamas);
  // Tree already exists here, because crearPanelBuscador runs earlier.
  Tree->setImages(ImageList1);
}

void TForm1::conectar() {
  // Only the arrow strips of the two drop-down buttons are wired here.
  connect(BotMenuInfo, &BotonDesplegable::arrowClicked, this, [this] { BotMenuInfoButtonClick(BotMenuInfo); });
  connect(BotMenuArtes, &BotonDesplegable::arrowClicked, this, [this] { BotMenuArtesButtonClick(BotMenuArtes); });
  connect(BotMenuGrados, &QAbstractButton::clicked, this, [this] { BotMenuGradosClick(BotMenuGrados); });
  connect(BotMenuRetro, &QAbstractButton::clicked, this, [this] { BotMenuRetroClick(BotMenuRetro); });
  connect(Listramas, &platform::ListBox::clicked, this, [this] { ListramasClick(Listramas); });
  // Owner-drawn lists, grids and the tree are painted through callbacks rather than signals.
  Listramas->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListramasDrawItem(i, r, e); };
  connect(listgrados, &platform::StringGrid::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { listgradosMouseUp(b, m, p); });
  connect(listgrados, &platform::StringGrid::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { listgradosMouseMove(m, p); });
  listgrados->OnDrawCell = [this](int c, int r, const QRect& rc, platform::EstadoCelda e) {
    listgradosDrawCell(c, r, rc, e);
  };
  connect(ComboAgru, &QComboBox::activated, this, [this] { ComboAgruChange(ComboAgru); });
  connect(Tree, &platform::TreeView::clicked, this, [this] { TreeClick(Tree); });
  // The tree's double-click acts only in the maze edition.
  connect(Tree, &platform::TreeView::doubleClicked, this, [this] {
    if (EdicionLaberinto()) TreeDblClick(Tree);
  });
  Tree->OnCustomDrawItem = [this](platform::Nodo* n, platform::EstadoNodo e, platform::Canvas& l) {
    TreeCustomDrawItem(n, e, l);
  };
  connect(ButtonRetroN, &QAbstractButton::clicked, this, [this] { ButtonRetroNClick(ButtonRetroN); });
  connect(BotRetroceder, &QAbstractButton::clicked, this, [this] { BotRetrocederClick(BotRetroceder); });
  connect(BotUni, &QAbstractButton::clicked, this, [this] { BotUniClick(BotUni); });
  connect(BotReq, &QAbstractButton::clicked, this, [this] { BotReqClick(BotReq); });
  connect(BotSal, &QAbstractButton::clicked, this, [this] { BotSalClick(BotSal); });
  connect(BotDoblesCar, &QAbstractButton::clicked, this, [this] { BotDoblesCarMouseUp(BotDoblesCar); });
  connect(BotCorte, &QAbstractButton::clicked, this, [this] { BotCorteMouseUp(BotCorte); });
  connect(BotPonde, &QAbstractButton::clicked, this, [this] { BotPondeMouseUp(BotPonde); });
  GridNotas->OnDrawCell = [this](int c, int r, const QRect& rc, platform::EstadoCelda e) {
    GridNotasDrawCell(c, r, rc, e);
  };
  // A press on any cell selects its whole row, both columns; a press outside the cells changes
  // nothing.
  connect(GridNotas, &platform::StringGrid::mousePressed, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
            int col = -1, fila = -1;
            if (GridNotas->mouseToCell(p, col, fila)) GridNotas->setSelection({0, fila, 1, fila});
          });
  connect(GridNotas, &platform::StringGrid::doubleClicked, this, [this] { GridNotasDblClick(GridNotas); });
  ListSel->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListSelDrawItem(i, r, e); };
  TimerSlide->OnTimer = [this] { TimerSlideTimer(TimerSlide); };
  // Binds the slide helper to PanelSel, its designed height and TimerSlide. TimerSlide must
  // already exist, which holds because crearComponentes runs before conectar.
  deslizamiento.preparar(PanelSel, kAltoPanelSel, TimerSlide);

  // Printouts, the page list's links, the universities by region and the region map.
  connect(BotImprimirN, &QAbstractButton::clicked, this, [this] { BotImprimirNClick(BotImprimirN); });
  connect(BotImprimir, &QAbstractButton::clicked, this, [this] { BotImprimirClick(BotImprimir); });
  connect(ListSel, &platform::ListBox::doubleClicked, this, [this] { ListSelDblClick(ListSel); });
  connect(ListSel, &platform::ListBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { ListSelMouseMove(m, p); });
  connect(BotMenuUni, &QAbstractButton::clicked, this, [this] { BotMenuUniClick(BotMenuUni); });
  connect(Panelinicio, &platform::Panel::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { PanelinicioMouseMove(m, p); });
  connect(mapa, &platform::PictureBox::mouseMoved, this, [this](Qt::KeyboardModifiers m, QPoint p) { mapaMouseMove(m, p); });
  connect(mapa, &platform::PictureBox::clicked, this, [this] { mapaClick(mapa); });
  connect(BotIntUni, &QAbstractButton::clicked, this, [this] { BotIntUniMouseUp(BotIntUni); });
  conectarListasYMenu();
  conectarArtes();
  conectarAnimacion();
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void TForm1::FormCreate() {
  // Cream background, the small-screen rule and centring.
  AjustesDeVentana(this);

  // The window's frame, its side strips and its background.
  setTamanoCliente(1024, 768);
  // Paints the background and the three frame strips once the client size is final.
  Marco(degradeini, TilArr, TilIzq, TilDer).pintar();

  // The page panels' tops are taken from their creation positions and kept.
  TopPanelSel = PanelSel->y();
  TopPanelSelTit = PanelSelTit->y();
  TopPanelCarSel = PanelCarSel->y();

  // Initial state: the branch list on show, no degree chosen, no print mode and no sports view.
  EnListaRamas = 1;
  CarreraActual = 0;
  ModoImpresion = 0;
  VistaDeportes = 0;

  // The map picture is set only when ImagenMapa.reservado() holds.
  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);

  CargarDatosIdioma();

  estilos();
  // The region label of the map.
  PanelMapa->setColor(tcolor(ColorAmarillo));
  PanelMapa->setFontColor(Qt::black);

  PonerLetra(LabelG4, {.puntos = 9});
  PonerLetra(LabelBusTit2, {.puntos = 9, .negrita = false});
  PonerLetra(LabelBusTit, {.negrita = true});
  LabelBusTit->setCaption(txt[569] + QStringLiteral(" ..."));
  LabelBusTit2->setCaption(txt[570]);
  EditBusTit->clear();
  listgrados->setColWidth(0, 375);
  listgrados->setColWidth(1, 12);
  GridNotas->setColWidth(0, 387);
  GridNotas->setColWidth(1, 60);

  // On a start-up error the application is ended and returns before the root degree tables load.
  if (ErrorArranque) {
    platform::App::instancia().terminate();
    return;
  }

  CargarTablasRaizGrados(RutaDatos);

  VistaDobles = 0;

  // Both title labels get the same caption; their colours come from CargarDatosIdioma.
  for (platform::Label* l : {labelCentro, labelCentro1}) {
    PonerLetra(l, {.puntos = 15});
    l->setCaption(TrimRightPas(NombreCentro) + QStringLiteral(" - ") + QString::fromLatin1(kCurso));
  }
  PanelSelTit->setCaption(QString());
}

void TForm1::CargarDatosIdioma() {
  // Module-menu geometry and the work area.
  PanelMenu2->move(PanelMenu->x() + PanelMenu->width(), PanelMenu->y() + BotMenuInfo->y() - 30);
  PanelMenu4->move(PanelMenu->x() + PanelMenu->width(), PanelMenu->y() + BotMenuArtes->y() - 30);
  Panelinicio->show();
  Panelinicio->setGeometry(0, 0, 1024, 768);
  degradeini->setGeometry(Panelinicio->rect());

  // Captions. Two caption lines on one button line take one blank between them.
  const QString uno = QStringLiteral(" ");
  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);
  for (auto* b : {BotRetroceder}) b->setText(txt[82]);
  BotMenuRetro->setCaption(txt[82]);
  ButtonRetroN->setCaption(txt[82]);
  BotImprimir->setText(txt[36]);
  BotImprimirN->setCaption(txt[36]);
  BotMenuGrados->setCaption(txt[523]);
  BotMenuUni->setCaption(txt[503]);
  BotMenuDobles->setCaption(txt[242]);
  BotDoblesCar->setCaption(txt[242]);
  BotMenuInfo->setCaption(txt[79]);
  BotMenuArtes->setCaption(txt[524]);
  BotMenuDepor->setCaption(txt[300]);
  BotMaster->setCaption(txt[551]);
  botinfo1->setCaption(txt[553]);
  botinfo2->setCaption(txt[111] + uno + txt[178]);
  botinfo3->setCaption(txt[346] + uno + txt[347]);
  ButEstadisticas->setCaption(txt[227]);
  BotArtesPlas->setCaption(txt[525]);
  BotMusica->setCaption(txt[526]);
  BotDanza->setCaption(txt[527]);
  BotDramatico->setCaption(txt[528]);
  BotArtesTit->setCaption(txt[533]);
  BotArtesEsp->setCaption(txt[534]);
  BotArtesLug->setCaption(txt[535]);
  BotUni->setCaption(txt[276]);
  BotReq->setCaption(txt[277]);
  BotSal->setCaption(txt[311]);
  BotCorte->setCaption(txt[296]);
  BotPonde->setCaption(txt[719]);
  BotIntUni->setText(txt[173]);
  BotIntUni->setToolTip(platform::HtmlDeHint(txt[174]));
  LabelMaster->setCaption(txt[535] + QStringLiteral(" ?"));
  LabelMaster2->setCaption(QStringLiteral("https://www.educacion.gob.es/ruct/ListadoTitulos/"));
  LabelMaster2->setHint(txt[174]);
  ListSel->setToolTip(platform::HtmlDeHint(QStringLiteral("Clic~Clic - ") + txt[173]));
  ComboAgru->setPlaceholderText(txt[373]);

  // Colours.
  AjustesDeVentana(this);
  labelCentro->setFontColor(tcolor(ColorMarino));
  labelCentro1->setFontColor(tcolor(ColorBlanco));
  for (platform::Panel* p : {PanelSelTit, PanelCarSel, PanelSel}) p->setFontColor(tcolor(ColorGranate));
  ImageList1->setBkColor(tcolor(ColorCrema));

  // The language folder's tables.
  const bool cargadas = CargarTablasIdiomaGrados(RutaDatos + CarpetaIdioma);

  // The combo is filled whether or not the tables loaded, since the result is checked only
  // afterwards.
  ComboAgru->clear();
  ComboAgru->addItems({txt[375], txt[374], txt[377], txt[376], txt[372]});
  // Index -1 leaves no grouping chosen, so the placeholder text shows.
  ComboAgru->setCurrentIndex(-1);

  if (!cargadas) {
    platform::App::instancia().terminate();
    return;
  }
  // The view flags are cleared only when the tables loaded.
  VistaGrados = VistaArtes = VistaMusica = VistaDanza = VistaDramatico = VistaArtesPlasticas = 0;
}

void TForm1::estilos() {
  // Styles every widget of the window in one call: a gradient of 8, fonts for buttons, labels,
  // lists, grids and the tree, and cream backgrounds for the lists, grids and tree.
  EstilarVentana(this, {.puntosDegradado = 8,
                        .boton = {FuenteRotulos, 10},
                        .tintaBoton = ColorNegro,
                        .rotulo = {FuenteRotulos, 10, true},
                        .colorPanel = ColorAzulClaro,
                        .lista = {FuenteTexto, 10, false},
                        .colorLista = ColorCrema,
                        .anchoScrollLista = 300,
                        .rejilla = {FuenteTexto, 10},
                        .colorRejilla = ColorCrema,
                        .arbol = {FuenteTexto, 9},
                        .colorArbol = ColorCrema});
}

// ---------------------------------------------------------------------------
// Activation and closing
// ---------------------------------------------------------------------------

void TForm1::FormActivate() { ListaBloqueada = 0; }

bool TForm1::FormCloseQuery() {
  // Both animation timers are stopped before the question. If the exit is refused, they stay
  // stopped.
  Timergrado->setEnabled(false);
  Timerfrase->setEnabled(false);
  return Programa().confirmarSalida();
}

// Closing frees this window, while the statistics window only hides.
void TForm1::FormClose(platform::CloseAction& Action) { Action = platform::CloseAction::caFree; }
