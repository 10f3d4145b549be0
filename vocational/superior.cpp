/*
 * Builds the Form8 window from fixed-position widgets, wires their signals to handler methods, and
 * moves the user between a start menu, a family-group list and a region, district and zone map
 * view. The constructor creates every widget first, then the three MapaAreas and conectar(),
 * because both of those take the widget pointers. FormCreate fills captions, colours and pictures
 * and resets the file-level flags. The click handlers and BotRetrocederFPClick read those shared
 * flags to know which view is showing and which step back to take. Because the flags are globals
 * rather than members, FormCreate must reset them each time the window is created.
 */
#include "vocational/superior.h"

#include <QCursor>
#include <QPushButton>

#include "data/enlace_aspecto.h"
#include "data/marco.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/crear.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "platform/listbox.h"
#include "platform/stringgrid.h"
#include "vocational/filas.h"
#include "vocational/lugares_fp.h"

using platform::crear;
using platform::tcolor;
using platform::TrimRightPas;

TForm8* Form8 = nullptr;

// Byte flags used as booleans. This one is 1 while the place route (the region map) is active:
// MenuFP2Click sets it, and the back button's start-menu branch clears it.
Byte ModoPorLugarGS = 0;
// Set back to 1 whenever the group list is shown again: in MenuFP1Click, FormCreate and the back
// button's last branch.
Byte ListaDeGrupos = 1;
int FilaFamiliaGS = 0;
QString NombreFamiliaGS;
Byte RejaConTitulos = 0;
// Nonzero while a locality list is showing; the first two branches of BotRetrocederFPClick test it
// before any other state.
Byte LugaresListados = 0;
Byte TodaFPGS = 0;
// ModoComarcas and ModoZonas choose which map, mapac or mapam, the back button shows again;
// ModoComarcas is checked first.
Byte ModoComarcas = 0, ModoZonas = 0, RelistarLugares = 0, UnaProvincia = 0;
QChar SeccionActual, LetraProvinciaGuardada, SeccionGuardada;
QString NombreProvincia;
// Indexed from 1 up to kMaxLineasListado; FormCreate empties it on every creation.
Tabla<int, 1, kMaxLineasListado> TituloDeFila;

// Order matters: crearComponentes must run before the MapaAreas and conectar, which take mapa,
// mapac, mapam and PanelMapa; otherwise they would receive null pointers.
TForm8::TForm8() {
  setObjectName(QStringLiteral("Form8"));
  crearComponentes();
  // There is one MapaAreas per map picture, and all three share PanelMapa as the place for names.
  areasMapa_ = std::make_unique<MapaAreas>(mapa, PanelMapa, TipoMapa::Regiones);
  areasMapaC_ = std::make_unique<MapaAreas>(mapac, PanelMapa, TipoMapa::Comarcas);
  areasMapaM_ = std::make_unique<MapaAreas>(mapam, PanelMapa, TipoMapa::Zonas);
  conectar();
}

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

void TForm8::crearComponentes() {
  // Later-created siblings paint over earlier ones, so the background is made first. FormCreate
  // still lowers it after Marco has painted it.
  crearFondo();
  crearPanelMenu();
  crearPanelPaginas();
  crearPanelMenuTitulo();
  crearPanelEstadistica();
  crearPanelMapa();
  crearPanelImpresion();
  crearListaExplicaciones();
  crearComponentesSinLugar();
}

void TForm8::crearFondo() {
  using namespace platform;
  QWidget* c = cliente();

  // The background fills the inside of the frame strips. It starts at x=23 after the 23-pixel left
  // strip and y=33 below the 33-pixel top strip. Its width is 978 = 1024 - 23 - 23, so the right
  // strip begins at 23 + 978 = 1001.
  degradeini = crear<PictureBox>(c, "degradeini", 23, 33, 978, 689);
  TilArr = crear<PictureBox>(c, "TilArr", 0, 0, 1024, 33);
  TilArr->setStretch(true);
  TilIzq = crear<PictureBox>(c, "TilIzq", 0, 33, 23, 689);
  TilDer = crear<PictureBox>(c, "TilDer", 1001, 33, 23, 689);
  // The title and its copy grow with their text.
  LabelFP0 = crear<Label>(c, "LabelFP0", 45, 52, 139, 84);
  LabelFP0->setTransparent(true);
  LabelFP0->setAutoSize(true);
  // The copy sits 2 pixels left of and above the title (43,50 against 45,52), so its white shows
  // along the title's edges. labelCentro1 uses the same offset.
  LabelFP1 = crear<Label>(c, "LabelFP1", 43, 50, 139, 84);
  LabelFP1->setTransparent(true);
  LabelFP1->setAutoSize(true);
  LabelFP1->hide();
  LabelFP1->stackUnder(LabelFP0);  // the white copy lies behind the title
  labelCentro = crear<Label>(c, "labelCentro", 110, 640, 800, 40);
  labelCentro->setTransparent(true);
  labelCentro1 = crear<Label>(c, "labelCentro1", 108, 638, 800, 40);
  labelCentro1->setTransparent(true);
  labelCentro1->stackUnder(labelCentro);
}

void TForm8::crearPanelMenu() {
  using namespace platform;
  QWidget* c = cliente();

  // Three menu buttons of the same size, stacked about 43 pixels apart.
  PanelFP = crear<Panel>(c, "PanelFP", 58, 162, 265, 149);
  PanelFP->hide();
  MenuFP1 = crear<GradientButton>(PanelFP, "MenuFP1", 12, 13, 240, 33);
  MenuFP2 = crear<GradientButton>(PanelFP, "MenuFP2", 12, 56, 240, 33);
  MenuFP3 = crear<GradientButton>(PanelFP, "MenuFP3", 12, 98, 240, 33);
}

void TForm8::crearPanelPaginas() {
  using namespace platform;
  QWidget* c = cliente();

  PanelCarSel = crear<Panel>(c, "PanelCarSel", 456, 67, 492, 32);
  PanelCarSel->setFont(FuentePixeles(FuenteRotulos, 20));
  PanelCarSel->hide();
  PanelSelTit = crear<Panel>(c, "PanelSelTit", 456, 98, 492, 29);
  PanelSelTit->setFont(FuentePixeles(FuenteRotulos, 17));
  PanelSelTit->hide();
  // Its height is kAltoPanelSelGS, the same constant that conectar passes to
  // deslizamiento.preparar, so the slide covers the panel's full height.
  PanelSel = crear<Panel>(c, "PanelSel", 458, 126, 492, kAltoPanelSelGS);
  PanelSel->hide();
  // Both top lists are owner-drawn; conectar assigns their OnDrawItem callbacks. ListPreFam's
  // 301-pixel height reaches below ListTitFP's top at 275, and the back button restores that
  // height.
  ListPreFam = crear<ListBox>(PanelSel, "ListPreFam", 14, 20, 460, 301);
  ListPreFam->setOwnerDraw(true);
  ListPreFam->setItemHeight(30);
  ListPreFam->setCursor(Qt::PointingHandCursor);
  ListPreFam->hide();
  ListTitFP = crear<ListBox>(PanelSel, "ListTitFP", 14, 275, 460, 138);
  ListTitFP->setOwnerDraw(true);
  ListTitFP->setItemHeight(23);
  ListTitFP->setCursor(Qt::PointingHandCursor);
  ListTitFP->hide();
  Labeltitulo = crear<Label>(PanelSel, "Labeltitulo", 14, 245, 223, 26);
  Labeltitulo->setTransparent(true);
  Labeltitulo->setAutoSize(true);
  Labeltitulo->hide();
  listSelFP = crear<ListBox>(PanelSel, "listSelFP", 12, 54, 470, 361);
  listSelFP->setOwnerDraw(true);
  listSelFP->setItemHeight(17);
  listSelFP->hide();
  // The two columns take 367 + 80 = 447 of the 480-pixel width. With no fixed rows, row 0 holds
  // data, so an empty grid is one row with blank cells.
  reja = crear<StringGrid>(PanelSel, "reja", 2, 15, 480, 400);
  reja->setColCount(2);
  reja->setRowCount(1);
  reja->setFixedRows(0);
  reja->setFixedCols(0);
  reja->setDefaultRowHeight(18);
  reja->setColWidth(0, 367);
  reja->setColWidth(1, 80);
  reja->hide();
  // All page buttons start hidden; each handler shows only those its view uses.
  BotRetrocederFP = crear<QPushButton>(PanelSel, "BotRetrocederFP", 59, 464, 150, 30);
  BotRetrocederFP->hide();
  BotInternetC = crear<QPushButton>(PanelSel, "BotInternetC", 19, 427, 220, 30);
  BotInternetC->hide();
  botTodaFP = crear<QPushButton>(PanelSel, "botTodaFP", 251, 428, 200, 30);
  botTodaFP->hide();
  BotImprimir = crear<QPushButton>(PanelSel, "BotImprimir", 290, 466, 105, 30);
  BotImprimir->hide();
}

void TForm8::crearPanelMenuTitulo() {
  using namespace platform;
  QWidget* c = cliente();

  PanelFpTit = crear<Panel>(c, "PanelFpTit", 86, 157, 256, 288);
  PanelFpTit->hide();
  // MenuFpTit5 and 6 begin at 201 and 236, leaving the slot at 166 for MenuFPTitEst. The
  // statistics button is created last but appears between buttons 4 and 5.
  MenuFpTit1 = crear<GradientButton>(PanelFpTit, "MenuFpTit1", 8, 26, 240, 32);
  MenuFpTit2 = crear<GradientButton>(PanelFpTit, "MenuFpTit2", 8, 61, 240, 32);
  MenuFpTit3 = crear<GradientButton>(PanelFpTit, "MenuFpTit3", 8, 96, 240, 32);
  MenuFpTit4 = crear<GradientButton>(PanelFpTit, "MenuFpTit4", 8, 131, 240, 32);
  MenuFpTit5 = crear<GradientButton>(PanelFpTit, "MenuFpTit5", 8, 201, 240, 32);
  MenuFpTit6 = crear<GradientButton>(PanelFpTit, "MenuFpTit6", 8, 236, 240, 32);
  MenuFPTitEst = crear<GradientButton>(PanelFpTit, "MenuFPTitEst", 8, 166, 240, 32);
}

void TForm8::crearPanelEstadistica() {
  using namespace platform;
  QWidget* c = cliente();

  PanelEstadistica = crear<Panel>(c, "PanelEstadistica", 344, 280, 457, 112);
  PanelEstadistica->hide();
  ButtonEstad1 = crear<QPushButton>(PanelEstadistica, "ButtonEstad1", 10, 6, 437, 30);
  ButtonEstad2 = crear<QPushButton>(PanelEstadistica, "ButtonEstad2", 10, 41, 437, 30);
  ButtonEstad3 = crear<QPushButton>(PanelEstadistica, "ButtonEstad3", 10, 76, 437, 30);
}

void TForm8::crearPanelMapa() {
  using namespace platform;
  QWidget* c = cliente();

  PanelEstrellas = crear<Panel>(c, "PanelEstrellas", 88, 158, 281, 196);
  PanelEstrellas->setBevel(false);
  PanelEstrellas->hide();
  mapa = crear<PictureBox>(PanelEstrellas, "mapa", 0, 0, 281, 196);
  mapa->setCursor(Qt::PointingHandCursor);
  // mapac and mapam share one position and size and sit directly on the client, while mapa lies
  // inside PanelEstrellas. The back button shows only one of them at a time.
  mapac = crear<PictureBox>(c, "mapac", 89, 157, 281, 220);
  mapac->setCursor(Qt::PointingHandCursor);
  mapac->hide();
  mapam = crear<PictureBox>(c, "mapam", 89, 157, 281, 220);
  mapam->setCursor(Qt::PointingHandCursor);
  mapam->hide();
  ListSelLugFP = crear<ListBox>(c, "ListSelLugFP", 87, 158, 282, 251);
  ListSelLugFP->setOwnerDraw(true);
  ListSelLugFP->hide();
  // This small label is shared by all three MapaAreas; BotRetrocederFPClick and
  // degradeiniMouseMove hide it.
  PanelMapa = crear<Panel>(c, "PanelMapa", 64, 272, 115, 17);
  PanelMapa->hide();
  listBarcelona = crear<ListBox>(c, "listBarcelona", 230, 124, 180, 257);
  listBarcelona->hide();
  BotCerrar = crear<QPushButton>(c, "BotCerrar", 276, 387, 59, 25);
  BotCerrar->hide();
}

void TForm8::crearPanelImpresion() {
  using namespace platform;
  QWidget* c = cliente();

  PanelImp = crear<Panel>(c, "PanelImp", 377, 152, 193, 460);
  PanelImp->hide();
  LabelSelCom1 = crear<Label>(PanelImp, "LabelSelCom1", 7, 8, 177, 60);
  LabelSelCom1->setWordWrap(true);
  ListImp = crear<ListBox>(PanelImp, "ListImp", 7, 72, 177, 289);
  LabelSelCom2 = crear<Label>(PanelImp, "LabelSelCom2", 7, 366, 177, 50);
  LabelSelCom2->setWordWrap(true);
  BotAceptar = crear<QPushButton>(PanelImp, "BotAceptar", 51, 420, 90, 30);
  setDefaultButton(BotAceptar);
}

void TForm8::crearListaExplicaciones() {
  using namespace platform;
  QWidget* c = cliente();

  ListFPExpli = crear<ListBox>(c, "ListFPExpli", 101, 359, 380, 130);
  ListFPExpli->hide();
}

void TForm8::crearComponentesSinLugar() {
  // conectar gives each timer its OnTimer handler. TimerSlide is also the timer handed to
  // deslizamiento.preparar.
  TimerParpadeo = new platform::Timer(this, "TimerParpadeo", 200);
  TimerEstrellas = new platform::Timer(this, "TimerEstrellas", 200);
  TimerSlide = new platform::Timer(this, "TimerSlide", 30);
}

void TForm8::conectar() {
  // The helper captures the button so each handler receives its sender as the QObject* argument.
  auto clic = [this](QAbstractButton* b, void (TForm8::*h)(QObject*)) {
    connect(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
  };
  connect(degradeini, &platform::PictureBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { degradeiniMouseMove(m, p); });
  clic(MenuFP1, &TForm8::MenuFP1Click);
  clic(MenuFP2, &TForm8::MenuFP2Click);
  clic(MenuFP3, &TForm8::menuFP3Click);
  connect(ListPreFam, &platform::ListBox::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { ListPreFamMouseUp(b, m, p); });
  // OnDrawItem is a single callback member rather than a signal, so assigning it again replaces
  // the previous handler.
  ListPreFam->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListPreFamDrawItem(i, r, e); };
  connect(ListTitFP, &platform::ListBox::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { ListTitFPMouseUp(b, m, p); });
  ListTitFP->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListTitFPDrawItem(i, r, e); };
  listSelFP->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { listSelFPDrawItem(i, r, e); };
  // A press selects the row under the pointer, as the double click reads it.
  connect(reja, &platform::StringGrid::mousePressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
    // mouseToCell fails outside the cells, so a press on blank grid area keeps the old selection.
    // The selection rectangle {c, r, c, r} covers one cell.
    int c = -1, r = -1;
    if (reja->mouseToCell(p, c, r)) reja->setSelection({c, r, c, r});
  });
  connect(reja, &platform::StringGrid::doubleClicked, this, [this] { rejaDblClick(reja); });
  // A row cut by its list or grid gives its whole text in the hint.
  connect(reja, &platform::StringGrid::mouseMoved, this,
          [this](Qt::KeyboardModifiers, QPoint p) { PistaCeldaCortada(reja, p, kSangriaFilas); });
  // These two lists share the kSangriaFilas indent; listBarcelona uses kSangriaLista.
  for (platform::ListBox* l : {ListSelLugFP, listSelFP})
    connect(l, &platform::ListBox::mouseMoved, this,
            [l](Qt::KeyboardModifiers, QPoint p) { PistaFilaCortada(l, p, kSangriaFilas); });
  connect(listBarcelona, &platform::ListBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers, QPoint p) { PistaFilaCortada(listBarcelona, p, kSangriaLista); });
  reja->OnDrawCell = [this](int c, int r, const QRect& rc, platform::EstadoCelda e) { rejaDrawCell(c, r, rc, e); };
  clic(BotRetrocederFP, &TForm8::BotRetrocederFPClick);
  // The two place buttons act on release, over the button or not.
  auto soltar = [this](QPushButton* b, void (TForm8::*h)(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)) {
    // released carries no button, modifiers or position. The handler always gets the left button,
    // no modifiers, and the cursor position mapped into the button's coordinates.
    connect(b, &QAbstractButton::released, this, [this, b, h] {
      (this->*h)(Qt::LeftButton, Qt::NoModifier, b->mapFromGlobal(QCursor::pos()));
    });
  };
  soltar(BotInternetC, &TForm8::BotInternetCMouseUp);
  soltar(botTodaFP, &TForm8::botTodaFPMouseUp);
  clic(BotImprimir, &TForm8::BotImprimirClick);
  clic(MenuFpTit1, &TForm8::MenuFpTit1Click);
  clic(MenuFpTit2, &TForm8::MenuFpTit2Click);
  clic(MenuFpTit3, &TForm8::MenuFpTit3Click);
  clic(MenuFpTit4, &TForm8::MenuFpTit4Click);
  clic(MenuFpTit5, &TForm8::MenuFpTit5Click);
  clic(MenuFpTit6, &TForm8::MenuFpTit6Click);
  clic(MenuFPTitEst, &TForm8::MenuFPTitEstClick);
  clic(ButtonEstad1, &TForm8::ButtonEstad1Click);
  clic(ButtonEstad2, &TForm8::ButtonEstad2Click);
  clic(ButtonEstad3, &TForm8::ButtonEstad3Click);
  connect(mapa, &platform::PictureBox::clicked, this, [this] { mapaClick(mapa); });
  connect(mapa, &platform::PictureBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { mapaMouseMove(m, p); });
  connect(mapac, &platform::PictureBox::clicked, this, [this] { mapacClick(mapac); });
  connect(mapac, &platform::PictureBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { mapacMouseMove(m, p); });
  connect(mapam, &platform::PictureBox::clicked, this, [this] { mapamClick(mapam); });
  connect(mapam, &platform::PictureBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { mapamMouseMove(m, p); });
  connect(ListSelLugFP, &platform::ListBox::clicked, this, [this] { ListSelLugFPClick(ListSelLugFP); });
  ListSelLugFP->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListSelLugFPDrawItem(i, r, e); };
  connect(listBarcelona, &platform::ListBox::clicked, this, [this] { listBarcelonaClick(listBarcelona); });
  connect(ListImp, &platform::ListBox::clicked, this, [this] { ListImpClick(ListImp); });
  clic(BotCerrar, &TForm8::BotCerrarClick);
  clic(BotAceptar, &TForm8::BotAceptarClick);
  TimerParpadeo->OnTimer = [this] { TimerParpadeoTimer(TimerParpadeo); };
  TimerEstrellas->OnTimer = [this] { TimerEstrellasTimer(TimerEstrellas); };
  TimerSlide->OnTimer = [this] { TimerSlideTimer(TimerSlide); };
  // This runs last, after TimerSlide's handler is set. It ties PanelSel and its height to the
  // timer, and TimerSlideTimer then advances one step per tick.
  deslizamiento.preparar(PanelSel, kAltoPanelSelGS, TimerSlide);
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void TForm8::FormCreate() {
  // Cream background, the small-screen rule and centring.
  AjustesDeVentana(this);

  // Geometry: the frame strips and the background over the whole window.
  move(0, 0);
  // The client size 1024×768 matches the frame strips, whose top strip is 1024 wide.
  setTamanoCliente(1024, 768);
  Marco(degradeini, TilArr, TilIzq, TilDer).pintar();
  // Marco paints the four pieces. Lowering the background afterwards keeps every panel made on the
  // client above it.
  degradeini->lower();
  if (CentrarVentanas) centrar();

  // Districts: the later lines of comarcas (the districts the map leaves out) go to
  // listBarcelona. Zones: comarcasm.
  // (the district and zone codes of every place are marked with them).
  CargarComarcasFP();
  // This runs after CargarComarcasFP, which sets NumComarcas. Districts 1 to kComarcasMapa lie on
  // the map; only the later ones are listed. The second bound keeps NombresComarcas from being
  // read past kMaxComarcas.
  for (int k = kComarcasMapa + 1; k <= NumComarcas && k <= kMaxComarcas; ++k) listBarcelona->addItem(NombresComarcas[k]);

  // The general styles come first so that the single font settings below are applied last.
  estilos();

  // Single settings and pictures.
  PonerLetra(Labeltitulo, {.puntos = 10});
  PonerLetra(LabelSelCom1, {.puntos = 9});
  PonerLetra(LabelSelCom2, {.puntos = 9});
  PonerLetra(PanelMapa, {.puntos = 8});
  // Each picture is set only when its image is reserved; otherwise the picture box is left as it
  // was.
  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);
  if (ImagenMapaC.reservado()) mapac->setPicture(*ImagenMapaC);
  if (ImagenMapaM.reservado()) mapam->setPicture(*ImagenMapaM);

  // The window's title, navy over its white copy.
  LabelFP0->setFontColor(tcolor(ColorMarino));
  LabelFP1->setFontColor(tcolor(ColorBlanco));
  // Both labels get the same size and caption, so the copy lines up exactly behind the title, 2
  // pixels off.
  for (platform::Label* l : {LabelFP0, LabelFP1}) {
    PonerLetra(l, {.puntos = 31});
    l->setCaption(txt[513]);
  }

  // Captions.
  MenuFP1->setCaption(txt[316]);
  MenuFP2->setCaption(txt[317]);
  MenuFP3->setCaption(txt[82]);
  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);
  BotRetrocederFP->setText(txt[82]);
  BotImprimir->setText(txt[36]);
  BotCerrar->setText(txt[13]);
  botTodaFP->setText(txt[391]);
  BotInternetC->setText(txt[173]);
  LabelSelCom1->setCaption(txt[558] + QLatin1Char(' ') + txt[559]);
  LabelSelCom2->setCaption(txt[560] + QLatin1Char(' ') + txt[561]);
  BotAceptar->setText(txt[19]);
  Labeltitulo->setCaption(txt[307]);
  ButtonEstad1->setText(txt[228]);
  ButtonEstad2->setText(txt[231]);
  ButtonEstad3->setText(txt[232]);

  // Colours.
  for (platform::Panel* p : {PanelSelTit, PanelCarSel}) p->setFontColor(tcolor(ColorGranate));
  Labeltitulo->setFontColor(tcolor(ColorGranate));
  labelCentro->setFontColor(tcolor(ColorMarino));
  labelCentro1->setFontColor(tcolor(ColorBlanco));
  for (platform::Label* l : {labelCentro, labelCentro1}) {
    PonerLetra(l, {.puntos = 15});
    l->setCaption(TrimRightPas(NombreCentro) + QStringLiteral(" - ") + QString::fromLatin1(kCurso));
  }

  // State.
  ModoPorLugarGS = RejaConTitulos = LugaresListados = TodaFPGS = 0;
  ModoComarcas = ModoZonas = RelistarLugares = UnaProvincia = 0;
  TituloDeFila.vaciar();
  ListaDeGrupos = 1;
  FilaFamiliaGS = 0;
  NombreFamiliaGS.clear();
  EnUsoFPS = 0;
  ModoImpresion = 0;
  PanelSelTit->setCaption(QString());
  // Records listSelFP's height at creation, which is 361 from crearPanelPaginas.
  AlturaListSelFP = listSelFP->height();
}

// The look of every component by its kind.
void TForm8::estilos() {
  // Captions and lists differ only in font family; both are 10 points.
  const Letra rotulos{FuenteRotulos, 10, false};
  const Letra texto{FuenteTexto, 10, false};
  // The caption panels keep their designed pixel sizes.
  EstilarVentana(this, {.puntosDegradado = 8,
                        .boton = rotulos,
                        .rotulo = rotulos,
                        .panel = rotulos,
                        .colorPanel = ColorAzulClaro,
                        .lista = texto,
                        .colorLista = ColorCrema,
                        .rejilla = texto,
                        .colorRejilla = ColorCrema,
                        .aparte = {PanelCarSel, PanelSelTit}});
}

// ---------------------------------------------------------------------------
// Slide-in of the page panel
// ---------------------------------------------------------------------------

void TForm8::DeslizarPanel(platform::Panel* panel, int modo) { deslizamiento.deslizar(panel, modo); }

// Each tick advances the slide by one step; deslizamiento holds the panel, height and timer given
// in conectar.
void TForm8::TimerSlideTimer(QObject*) { deslizamiento.paso(); }

// ---------------------------------------------------------------------------
// Start menu
// ---------------------------------------------------------------------------

void TForm8::mostrarGrupos() {
  ListPreFam->clear();
  // Groups are numbered from 1, and the loop stops at whichever is smaller, NumGruposFamilias or
  // kMaxGruposFamilias.
  for (int g = 1; g <= NumGruposFamilias && g <= kMaxGruposFamilias; ++g) ListPreFam->addItem(GruposFamilias[g]);
}

// Opens the family route. The codes are loaded before the group list is filled, and listSelFP is
// emptied and hidden so no earlier list shows through.
void TForm8::MenuFP1Click(QObject*) {
  ListaDeGrupos = 1;
  RejaConTitulos = 0;
  PanelFP->hide();
  PanelSel->show();
  PanelSelTit->show();
  PanelSelTit->setCaption(txt[595]);
  SeleccionImpresion = 0;
  ModoPorLugarGS = 0;
  EnUsoFPS = 1;
  CargarCodigosFP();
  listSelFP->hide();
  listSelFP->clear();
  listSelFP->setCursor(Qt::PointingHandCursor);
  ListPreFam->show();
  mostrarGrupos();
  // The group list has its way back to the start menu.
  BotRetrocederFP->show();
}

// Opens the place route on the region map in PanelEstrellas. Setting RejaConTitulos last marks the
// grid as the one that lists titles for this route.
void TForm8::MenuFP2Click(QObject*) {
  EnUsoFPS = 1;
  ModoPorLugarGS = 1;
  SeleccionImpresion = 0;
  ListPreFam->hide();
  listSelFP->hide();
  PanelSelTit->setCaption(QString());
  PanelCarSel->setCaption(QString());
  PanelSelTit->show();
  PanelCarSel->show();
  PanelSel->show();
  CargarCodigosFP();
  PanelFpTit->hide();
  PanelFP->hide();
  PanelEstrellas->show();
  BotRetrocederFP->show();
  reja->setCursor(Qt::PointingHandCursor);
  RejaConTitulos = 1;
}

// Leaves the window. Both flags are cleared first, so a later return starts from the menu with no
// unfinished print choice.
void TForm8::menuFP3Click(QObject*) {
  LabelFP1->hide();
  PanelFP->hide();
  EnUsoFPS = 0;
  SeleccionImpresion = 0;
  PanelImp->hide();
  Programa().volverAInicio(this);
}

// ---------------------------------------------------------------------------
// Back button: one step back from the present state
// ---------------------------------------------------------------------------

void TForm8::BotRetrocederFPClick(QObject*) {
  // The branches below are tried from the deepest view outwards; each returns after undoing
  // exactly one step.
  ModoImpresion = 0;
  // A choice of regions to print left unfinished is dropped.
  SeleccionImpresion = 0;
  PanelImp->hide();
  PanelSelTit->setCaption(QString());
  BotImprimir->hide();
  // The maps' name label goes with the view it named: left over, it would cover (and take
  // the clicks of) what the step shows under it.
  PanelMapa->hide();
  // This branch applies only when the grid is empty, meaning no locality has been chosen yet in a
  // district or zone.
  if (LugaresListados && (ModoComarcas || ModoZonas) && rejaVacia()) {
    // A district's or zone's locality list goes back to its map (listing the same
    // localities again would never leave them).
    LugaresListados = 0;
    ListSelLugFP->hide();
    reja->hide();
    (ModoComarcas ? mapac : mapam)->show();
    return;
  }
  if (LugaresListados) {
    // From the localities back to the provinces of the region.
    LugaresListados = 0;
    ListSelLugFP->clear();
    // Both NumProvincias and ProvinciasRegion's bounds limit the loop, so no index past the table
    // is read.
    for (int i = 1; i <= NumProvincias && ProvinciasRegion.dentro(i); ++i) ListSelLugFP->addItem(ProvinciasRegion[i]);
    vaciarReja();
    PanelCarSel->setCaption(QString());
    ListSelLugFPClick(ListSelLugFP);
    // A district or zone lists its localities again; the step took the grid away, and
    // the print button comes back with the next locality chosen.
    BotImprimir->hide();
    return;
  }
  // A hidden region map on the place route means a deeper view is showing: a province list, a
  // district or zone map, or a grid.
  if (ModoPorLugarGS && PanelEstrellas->isHidden()) {
    // From a province list, a district or zone map or a grid back to the region map.
    reja->hide();
    PanelEstrellas->show();
    // The widgets have different types, so the list type is given explicitly to make them all
    // QWidget*.
    for (QWidget* w : std::initializer_list<QWidget*>{mapac, mapam, listBarcelona, BotCerrar, PanelMapa}) w->hide();
    ListSelLugFP->hide();
    vaciarReja();
    PanelCarSel->setCaption(QString());
    PanelSelTit->setCaption(QString());
    BotInternetC->hide();
    botTodaFP->hide();
    // TodaFPGS is cleared along with the hidden botTodaFP, so a later view does not start in its
    // all-offers state.
    TodaFPGS = 0;
    return;
  }
  if (ModoPorLugarGS) {
    // From the region map back to the start menu.
    RejaConTitulos = 0;
    reja->setCursor(Qt::ArrowCursor);
    // Here each pointer is cast to QWidget* for the same reason: a braced list of mixed types
    // cannot deduce one element type.
    for (QWidget* w : {static_cast<QWidget*>(mapac), static_cast<QWidget*>(mapam),
                       static_cast<QWidget*>(listBarcelona), static_cast<QWidget*>(BotCerrar),
                       static_cast<QWidget*>(PanelEstrellas)})
      w->hide();
    mapaLimpio();
    for (platform::Panel* p : {PanelSel, PanelSelTit, PanelCarSel}) {
      p->hide();
      p->setCaption(QString());
    }
    reja->hide();
    PanelFP->show();
    BotRetrocederFP->hide();
    ModoPorLugarGS = 0;
    return;
  }
  // Family mode.
  reja->hide();
  PanelEstadistica->hide();
  vaciarReja();
  if (!PanelEstrellas->isHidden()) {
    // From the places of a title back to the title menu.
    PanelEstrellas->hide();
    mapaLimpio();
    mapam->hide();
    mapac->hide();
    listBarcelona->hide();
    PanelFpTit->show();
    listSelFP->show();
    return;
  }
  // Back to the start menu from a title or from the lists; the title's caption stops
  // blinking and the page panel goes with what it held.
  TimerParpadeo->setEnabled(false);
  ContadorParpadeo = 0;
  // Restores the 301-pixel height given at creation before the group list is shown again.
  ListPreFam->resize(ListPreFam->width(), 301);
  ListaDeGrupos = 1;
  mostrarGrupos();
  for (QWidget* w : std::initializer_list<QWidget*>{listSelFP, ListPreFam, ListTitFP, Labeltitulo, PanelFpTit,
                                                    PanelSel, PanelSelTit, PanelCarSel, BotRetrocederFP})
    w->hide();
  PanelCarSel->setCaption(QString());
  PanelSelTit->setCaption(QString());
  PanelFP->show();
}

// Leaves one row with both cells blank. That is exactly the state rejaVacia reports as empty,
// which the back button's first branch relies on.
void TForm8::vaciarReja() {
  reja->setRowCount(1);
  reja->setCell(0, 0, QString());
  reja->setCell(1, 0, QString());
}

// Only cell (0,0) is checked; a grid of one row with text in column 1 alone still counts as empty.
bool TForm8::rejaVacia() const { return reja->rowCount() <= 1 && reja->cell(0, 0).isEmpty(); }

// The region map without marks, and the marks stopped.
void TForm8::mapaLimpio() {
  // Without a reserved image the picture is left unchanged and only the timer stops.
  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);
  TimerEstrellas->setEnabled(false);
}

// Moving over the background hides the map's name label, so a name never lingers once the pointer
// leaves a map.
void TForm8::degradeiniMouseMove(Qt::KeyboardModifiers, QPoint) { PanelMapa->hide(); }

// ---------------------------------------------------------------------------
// Close box
// ---------------------------------------------------------------------------

bool TForm8::FormCloseQuery() {
  // Both timers stop before the question is asked, and they stay stopped even if confirmarSalida
  // refuses the close.
  TimerParpadeo->setEnabled(false);
  TimerEstrellas->setEnabled(false);
  return Programa().confirmarSalida();
}

// Every close sets the action to caFree, whatever state the window is in.
void TForm8::FormClose(platform::CloseAction& Action) { Action = platform::CloseAction::caFree; }
