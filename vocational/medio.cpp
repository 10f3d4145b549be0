/*
 * The intermediate-level window: it builds its widgets in code, hides most of them and wires their
 * events, then FormCreate styles and captions them. FormActivate opens either the questionnaire or
 * the menu of three buttons, which heliTimer can fly in one after another. The title button opens
 * the family groups in the page panel, the place button opens the star map and the grid, and the
 * exits return to the start or to the itineraries window. Shared globals such as ModoPorTitulo,
 * ModoPorLugar and the print flags tell the handlers which road is in use.
 */
#include "vocational/medio.h"

#include <QPushButton>

#include "data/enlace_aspecto.h"
#include "data/marco.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/checklistbox.h"
#include "platform/crear.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "vocational/filas.h"
#include "vocational/lugares_fp.h"

using platform::TrimPas;

// The window's global pointer starts null.
TForm3* Form3 = nullptr;

namespace {

// The designed height of the page panel: a slide always ends at it.
constexpr int kAltoPanelSelec = 433;
// The intro: ticks of a phase, pixels a tick, the buttons' resting line.
constexpr int kTicksFaseHeli = 36;
// Each phase moves a button 36 × 15 = 540 px, one tick every 16 ms.
constexpr int kPasoHeli = 15;
constexpr int kTopHeli = 150;
constexpr int kIntervaloHeli = 16;

}  // namespace

// The widgets are created before conectar because the connections capture their pointers.
TForm3::TForm3() {
  setObjectName(QStringLiteral("Form3"));
  crearComponentes();
  conectar();
}

TForm3::~TForm3() = default;

// The creation order sets the stacking: under the same parent, a later widget lies above an
// earlier one, so the background made first stays beneath everything.
void TForm3::crearComponentes() {
  crearFondo();
  crearMenu();
  crearPanelMapa();
  crearPanelPaginas();
  crearPanelImpresion();
  crearBotonesPagina();
  crearCuestionario();

  // Everything but the background, the frame and the titles starts hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{
           botTit2, botLug2, botSalir, PanelEstrellas, mapac, mapam, PanelMapa, ListSelLugFP, listBarcelona,
           BotCerrar, PanelSelec, PanelCarSel, PanelSelTit, reja, listSelFP, ListPreFam, ListTit, Labeltitulo,
           PanelImp, botRequisitos, BotPuesto, botAsig, BotRetrocederFP, BotTodoFP, BotImprimir, BotImprimirCuesGM,
           ListGM, ListGM2, BitFleGMde, BitFleGMiz, BotSalirCues, LabAyuGM, HeliPeque, ListPeque, LabelPeque})
    w->hide();
  // The region label is raised above the maps so it shows over them.
  PanelMapa->raise();

  // The timers and map areas come last because MapaAreas needs mapa, mapac, mapam and PanelMapa to
  // exist.
  crearComponentesSinLugar();
}

void TForm3::crearFondo() {
  using namespace platform;
  QWidget* c = cliente();

  degradeMapa2 = crear<PictureBox>(c, "degradeMapa2", 0, 0, 1004, 673);
  TilArr = crear<PictureBox>(c, "TilArr", 0, 0, 1004, 50);
  TilArr->setStretch(true);
  TilIzq = crear<PictureBox>(c, "TilIzq", 0, 0, 23, 673);
  TilDer = crear<PictureBox>(c, "TilDer", 981, 0, 23, 673);
  LabelFP = crear<Label>(c, "LabelFP", 22, 44, 75, 58);
  // Each caption pair forms a shadow. The coloured LabelFP sits 2 px right of and 4 px below the
  // white copy, and LabelFPGM sits 2 px right of and 2 px below its copy.
  LabelFP1 = crear<Label>(c, "LabelFP1", 20, 40, 75, 58);
  LabelFPGM = crear<Label>(c, "LabelFPGM", 104, 614, 777, 35);
  LabelFPGM1 = crear<Label>(c, "LabelFPGM1", 102, 612, 777, 35);
  for (Label* l : {LabelFP, LabelFP1}) l->setAutoSize(true);
  for (Label* l : {LabelFPGM, LabelFPGM1}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The coloured copies lie over the white ones.
  LabelFP->raise();
  LabelFPGM->raise();
}

void TForm3::crearMenu() {
  using namespace platform;
  QWidget* c = cliente();

  // The three menu buttons form a column 104 px apart; heliTimer moves the first two again during
  // the intro.
  botTit2 = crear<GradientButton>(c, "botTit2", 250, 136, 158, 45);
  botLug2 = crear<GradientButton>(c, "botLug2", 250, 240, 158, 45);
  botSalir = crear<GradientButton>(c, "botSalir", 250, 344, 158, 45);
}

void TForm3::crearPanelMapa() {
  using namespace platform;
  QWidget* c = cliente();

  PanelEstrellas = crear<Panel>(c, "PanelEstrellas", 72, 150, 281, 196);
  PanelEstrellas->setBevel(false);
  // The region map lies inside PanelEstrellas, where the star marks are drawn. The district and
  // zone maps share one rectangle and take turns over it.
  mapa = crear<PictureBox>(PanelEstrellas, "mapa", 0, 0, 281, 196);
  mapa->setCursor(Qt::PointingHandCursor);
  mapac = crear<PictureBox>(c, "mapac", 79, 143, 281, 220);
  mapac->setCursor(Qt::PointingHandCursor);
  mapam = crear<PictureBox>(c, "mapam", 79, 143, 281, 220);
  mapam->setCursor(Qt::PointingHandCursor);
  PanelMapa = crear<Panel>(c, "PanelMapa", 73, 249, 114, 16);
  PanelMapa->setFont(FuenteDe(CaraSans, 8, true));
  // The province list covers the map area in 20 px owner-drawn rows.
  ListSelLugFP = crear<ListBox>(c, "ListSelLugFP", 100, 144, 245, 217);
  ListSelLugFP->setOwnerDraw(true);
  ListSelLugFP->setItemHeight(20);
  ListSelLugFP->setCursor(Qt::PointingHandCursor);
  // The sub-district list, with its close button under it.
  listBarcelona = crear<ListBox>(c, "listBarcelona", 224, 143, 180, 257);
  listBarcelona->setCursor(Qt::PointingHandCursor);
  BotCerrar = crear<QPushButton>(c, "BotCerrar", 312, 400, 59, 25);
}

void TForm3::crearPanelPaginas() {
  using namespace platform;
  QWidget* c = cliente();

  // The grid, listSelFP and ListPreFam share one rectangle inside this panel and take turns
  // showing.
  PanelSelec = crear<Panel>(c, "PanelSelec", 408, 96, 489, kAltoPanelSelec);
  PanelCarSel = crear<Panel>(PanelSelec, "PanelCarSel", 7, 8, 474, 32);
  PanelSelTit = crear<Panel>(PanelSelec, "PanelSelTit", 7, 42, 474, 30);
  reja = crear<StringGrid>(PanelSelec, "reja", 5, 74, 476, 345);
  reja->setColCount(2);
  reja->setRowCount(1);
  reja->setFixedRows(0);
  reja->setFixedCols(0);
  // Together the two columns take 445 of the grid's 476 px.
  reja->setColWidth(0, 360);
  reja->setColWidth(1, 85);
  reja->setDefaultRowHeight(18);
  reja->setGridLines(false);
  reja->setSelection({0, -1, 0, -1});
  listSelFP = crear<ListBox>(PanelSelec, "listSelFP", 5, 74, 476, 345);
  listSelFP->setOwnerDraw(true);
  ListPreFam = crear<ListBox>(PanelSelec, "ListPreFam", 5, 74, 476, 345);
  ListPreFam->setItemHeight(30);
  ListPreFam->setOwnerDraw(true);
  ListPreFam->setCursor(Qt::PointingHandCursor);
  // The titles of a family go under the family rows (169 high while titles show).
  ListTit = crear<ListBox>(PanelSelec, "ListTit", 5, 273, 476, 150);
  ListTit->setItemHeight(23);
  ListTit->setOwnerDraw(true);
  ListTit->setCursor(Qt::PointingHandCursor);
  Labeltitulo = crear<Label>(PanelSelec, "Labeltitulo", 9, 76, 470, 22);
}

void TForm3::crearPanelImpresion() {
  using namespace platform;
  QWidget* c = cliente();

  // A print-choice panel: a wrapped label, the list of choices, a second wrapped label and the
  // accept button.
  PanelImp = crear<Panel>(c, "PanelImp", 377, 101, 193, 460);
  LabelSelCom1 = crear<Label>(PanelImp, "LabelSelCom1", 7, 8, 179, 64);
  LabelSelCom1->setWordWrap(true);
  ListImp = crear<ListBox>(PanelImp, "ListImp", 6, 78, 177, 289);
  ListImp->setFrameShape(QFrame::NoFrame);
  LabelSelCom2 = crear<Label>(PanelImp, "LabelSelCom2", 14, 374, 172, 40);
  LabelSelCom2->setWordWrap(true);
  BotAceptar = crear<QPushButton>(PanelImp, "BotAceptar", 46, 418, 89, 33);
}

void TForm3::crearBotonesPagina() {
  using namespace platform;
  QWidget* c = cliente();

  // The page buttons stand in a column at x 152, 42 px apart.
  botRequisitos = crear<GradientButton>(c, "botRequisitos", 152, 424, 153, 35);
  BotPuesto = crear<GradientButton>(c, "BotPuesto", 152, 466, 153, 35);
  botAsig = crear<GradientButton>(c, "botAsig", 152, 508, 153, 35);
  BotRetrocederFP = crear<GradientButton>(c, "BotRetrocederFP", 152, 548, 153, 35);
  BotTodoFP = crear<GradientButton>(c, "BotTodoFP", 468, 548, 120, 35);
  BotImprimir = crear<GradientButton>(c, "BotImprimir", 724, 548, 120, 35);
  BotImprimirCuesGM = crear<GradientButton>(c, "BotImprimirCuesGM", 440, 568, 280, 35);
}

void TForm3::crearCuestionario() {
  using namespace platform;
  QWidget* c = cliente();

  // The lists stay under the help line, which stays clear of the window's title.
  ListGM = crear<ListBox>(c, "ListGM", 152, 140, 720, 370);
  ListGM->setItemHeight(30);
  // Several areas of the questionnaire can be selected at once.
  ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
  ListGM->setCursor(Qt::PointingHandCursor);
  ListGM2 = crear<CheckListBox>(c, "ListGM2", 152, 140, 720, 370);
  ListGM2->setItemHeight(24);
  BitFleGMde = crear<QPushButton>(c, "BitFleGMde", 812, 520, 60, 36);
  BitFleGMde->setText(QStringLiteral("▶"));
  BitFleGMiz = crear<QPushButton>(c, "BitFleGMiz", 152, 520, 60, 36);
  BitFleGMiz->setText(QStringLiteral("◀"));
  BotSalirCues = crear<GradientButton>(c, "BotSalirCues", 250, 520, 120, 35);
  // The help line and the small picture start at x 994; FormActivate moves them to width() - 30
  // when the questionnaire opens.
  LabAyuGM = crear<Label>(c, "LabAyuGM", 994, 80, 600, 24);
  HeliPeque = crear<PictureBox>(c, "HeliPeque", 994, 75, 83, 28);
  HeliPeque->setTransparent(true);
  HeliPeque->setStretch(true);
  // The small results list ends above the back arrow.
  ListPeque = crear<ListBox>(c, "ListPeque", 100, 400, 350, 104);
  ListPeque->setOwnerDraw(true);
  ListPeque->setItemHeight(18);
  ListPeque->setCursor(Qt::PointingHandCursor);
  LabelPeque = crear<Label>(c, "LabelPeque", 100, 376, 350, 20);
}

void TForm3::crearComponentesSinLugar() {
  using namespace platform;
  // The flight's 72 steps at the pace a screen frame allows (about 1.2 s in all); at 1 ms
  // the buttons would be in place before a pupil sees them move.
  heli = new Timer(this, "heli", kIntervaloHeli);
  // The other timers tick every 100 to 500 ms; none runs until something enables it.
  piloto = new Timer(this, "piloto", 200);
  TimerAyu = new Timer(this, "TimerAyu", 100);
  TimerParpadeo = new Timer(this, "TimerParpadeo", 200);
  TimerReduce = new Timer(this, "TimerReduce", 100);
  TimerVuela = new Timer(this, "TimerVuela", 500);
  TimerEstrellas = new Timer(this, "TimerEstrellas", 200);
  TimerSlide = new Timer(this, "TimerSlide", 30);

  // One MapaAreas per map, all three reporting the name under the pointer in PanelMapa.
  areasMapa_ = std::make_unique<MapaAreas>(mapa, PanelMapa, TipoMapa::Regiones);
  areasMapaC_ = std::make_unique<MapaAreas>(mapac, PanelMapa, TipoMapa::Comarcas);
  areasMapaM_ = std::make_unique<MapaAreas>(mapam, PanelMapa, TipoMapa::Zonas);
}

void TForm3::conectar() {
  using platform::GradientButton;
  using platform::ListBox;
  using platform::PictureBox;
  // The window's own timers call their handlers through OnTimer; the widgets' signals go through
  // connect.
  heli->OnTimer = [this] { heliTimer(heli); };
  piloto->OnTimer = [this] { pilotoTimer(piloto); };
  TimerVuela->OnTimer = [this] { TimerVuelaTimer(TimerVuela); };
  TimerSlide->OnTimer = [this] { TimerSlideTimer(TimerSlide); };
  // Each tick of TimerSlide steps the slide of PanelSelec toward its full height.
  deslizamiento.preparar(PanelSelec, kAltoPanelSelec, TimerSlide);
  connect(botTit2, &QAbstractButton::clicked, this, [this] { botTit2Click(botTit2); });
  connect(botLug2, &QAbstractButton::clicked, this, [this] { botLug2Click(botLug2); });
  connect(botSalir, &QAbstractButton::clicked, this, [this] { botSalirClick(botSalir); });
  connect(BotRetrocederFP, &QAbstractButton::clicked, this, [this] { BotRetrocederFPClick(BotRetrocederFP); });
  connect(BotSalirCues, &QAbstractButton::clicked, this, [this] { BotSalirCuesClick(BotSalirCues); });
  connect(listBarcelona, &ListBox::clicked, this, [this] { listBarcelonaClick(listBarcelona); });
  connect(BotCerrar, &QAbstractButton::clicked, this, [this] { BotCerrarClick(BotCerrar); });
  connect(mapa, &PictureBox::mouseMoved, this, [this](Qt::KeyboardModifiers m, QPoint p) {
    mapaMouseMove(m, p.x(), p.y());
  });
  connect(mapac, &PictureBox::mouseMoved, this, [this](Qt::KeyboardModifiers m, QPoint p) {
    mapacMouseMove(m, p.x(), p.y());
  });
  connect(mapam, &PictureBox::mouseMoved, this, [this](Qt::KeyboardModifiers m, QPoint p) {
    mapamMouseMove(m, p.x(), p.y());
  });
  connect(mapa, &PictureBox::clicked, this, [this] { mapaClick(mapa); });
  connect(mapac, &PictureBox::clicked, this, [this] { mapacClick(mapac); });
  connect(mapam, &PictureBox::clicked, this, [this] { mapamClick(mapam); });
  connect(ListImp, &ListBox::clicked, this, [this] { ListImpClick(ListImp); });
  connect(BotAceptar, &QAbstractButton::clicked, this, [this] { BotAceptarClick(BotAceptar); });
  connect(ListSelLugFP, &ListBox::clicked, this, [this] { ListSelLugFPClick(ListSelLugFP); });
  ListSelLugFP->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListSelLugFPDrawItem(i, r, e); };
  connect(BotTodoFP, &QAbstractButton::clicked, this, [this] { BotTodoFPClick(BotTodoFP); });
  connect(BotImprimir, &QAbstractButton::clicked, this, [this] { BotImprimirClick(BotImprimir); });
  // The map label disappears when the pointer leaves the maps.
  connect(degradeMapa2, &PictureBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { degradeMapa2MouseMove(m, p.x(), p.y()); });
  // Moving over the grid feeds both the window's own handler and the hint of a cut first-column
  // cell.
  connect(reja, &platform::StringGrid::mouseMoved, this, [this](Qt::KeyboardModifiers m, QPoint p) {
    rejaMouseMove(m, p.x(), p.y());
    PistaCeldaCortada(reja, p, kSangriaFilas);
  });
  // A row cut by its list gives its whole text in the hint.
  for (platform::ListBox* l : {ListSelLugFP, listSelFP})
    connect(l, &ListBox::mouseMoved, this, [l](Qt::KeyboardModifiers, QPoint p) { PistaFilaCortada(l, p, kSangriaFilas); });
  connect(listBarcelona, &ListBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers, QPoint p) { PistaFilaCortada(listBarcelona, p, kSangriaLista); });

  // Families and titles.
  ListPreFam->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListPreFamDrawItem(i, r, e); };
  connect(ListPreFam, &ListBox::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { ListPreFamMouseUp(b, m, p); });
  ListTit->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListTitDrawItem(i, r, e); };
  connect(ListTit, &ListBox::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { ListTitMouseUp(b, m, p); });
  TimerParpadeo->OnTimer = [this] { TimerParpadeoTimer(TimerParpadeo); };
  TimerEstrellas->OnTimer = [this] { TimerEstrellasTimer(TimerEstrellas); };

  // Title pages and the grid.
  connect(botRequisitos, &QAbstractButton::clicked, this, [this] { BotRequisitosClick(botRequisitos); });
  connect(BotPuesto, &QAbstractButton::clicked, this, [this] { BotPuestoClick(BotPuesto); });
  connect(botAsig, &QAbstractButton::clicked, this, [this] { botAsigClick(botAsig); });
  listSelFP->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { listSelFPDrawItem(i, r, e); };
  // The cell state is dropped here; rejaDrawCell is called with the column, row and rectangle
  // only.
  reja->OnDrawCell = [this](int c, int r, const QRect& rect, platform::EstadoCelda) { rejaDrawCell(c, r, rect); };
  // A press selects the row under the pointer, as the double click reads it.
  connect(reja, &platform::StringGrid::mousePressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
    int c = -1, r = -1;
    if (reja->mouseToCell(p, c, r)) reja->setSelection({c, r, c, r});
  });
  connect(reja, &platform::StringGrid::doubleClicked, this, [this] { rejaDblClick(reja); });

  // The questionnaire.
  connect(BitFleGMde, &QAbstractButton::clicked, this, [this] { BitFleGMdeClick(BitFleGMde); });
  connect(BitFleGMiz, &QAbstractButton::clicked, this, [this] { BitFleGMizClick(BitFleGMiz); });
  ListGM->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListGMDrawItem(i, r, e); };
  connect(ListGM, &ListBox::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { ListGMMouseUp(b, m, p); });
  connect(ListGM, &ListBox::clicked, this, [this] { ListGMClick(ListGM); });
  connect(ListGM2, &platform::CheckListBox::keyDown, this, [this] { ListGM2KeyDown(ListGM2); });
  connect(ListGM2, &platform::CheckListBox::clickCheck, this, [this] { ListGM2ClickCheck(ListGM2); });
  connect(ListGM2, &ListBox::clicked, this, [this] { ListGM2Click(ListGM2); });
  connect(ListPeque, &ListBox::clicked, this, [this] { ListPequeClick(ListPeque); });
  ListPeque->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListPequeDrawItem(i, r, e); };
  TimerAyu->OnTimer = [this] { TimerAyuTimer(TimerAyu); };
  TimerReduce->OnTimer = [this] { TimerReduceTimer(TimerReduce); };
  connect(BotImprimirCuesGM, &QAbstractButton::clicked, this, [this] { BotImprimirCuesGMClick(BotImprimirCuesGM); });
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void TForm3::estilos() {
  // One face serves the buttons, labels, panels and lists; the grid gets FuenteTexto.
  const Letra rotulos{FuenteRotulos, 10, false};
  EstilarVentana(cliente(), {.puntosDegradado = 8,
                             .boton = rotulos,
                             .rotulo = rotulos,
                             .panel = rotulos,
                             .colorPanel = ColorAzulClaro,
                             .lista = rotulos,
                             .colorLista = ColorCrema,
                             .rejilla = {FuenteTexto, 10, false},
                             .colorRejilla = ColorCrema});
  // The map label keeps its own small bold face.
  PanelMapa->setFont(FuentePixeles(CaraSans, 11, true));
}

void TForm3::FormCreate() {
  // Cream background, the small-screen rule and centring.
  AjustesDeVentana(this);

  // The client size is set before the frame is painted and the window centred, so both work on
  // 1024 x 768.
  setTamanoCliente(1024, 768);
  Marco(degradeMapa2, TilArr, TilIzq, TilDer).pintar();
  move(0, 0);
  if (CentrarVentanas) centrar();

  estilos();
  PonerLetra(Labeltitulo, {.puntos = 12});
  PonerLetra(ListTit, {.puntos = 10});
  PonerLetra(LabelSelCom1, {.puntos = 9});
  PonerLetra(LabelSelCom2, {.puntos = 9});
  PonerLetra(LabAyuGM, {.puntos = 12});
  ListPreFam->resize(ListPreFam->width(), 301);
  for (platform::Label* l : {LabelFPGM, LabelFPGM1}) PonerLetra(l, {.puntos = 15});
  for (platform::Label* l : {LabelFP, LabelFP1}) PonerLetra(l, {.puntos = 31});
  listSelFP->setScrollWidth(400);
  ListGM->setScrollWidth(500);
  PonerLetra(ListGM, {.puntos = 11});
  PonerLetra(ListGM2, {.puntos = 11});

  CargarGruposFamiliasGM();

  listBarcelona->clear();
  // Only the districts after kComarcasMapa are listed, up to NumComarcas and the end of
  // NombresComarcas. listBarcelonaClick maps a row back by adding kComarcasMapa.
  for (int d = kComarcasMapa + 1; d <= NumComarcas && NombresComarcas.dentro(d); ++d)
    listBarcelona->addItem(NombresComarcas[d]);

  LabelFP->setCaption(txt[512]);
  LabelFP1->setCaption(txt[512]);
  BotImprimir->setCaption(txt[36]);
  BotRetrocederFP->setCaption(txt[82]);
  botLug2->setCaption(txt[276]);
  botTit2->setCaption(txt[190]);
  botSalir->setCaption(txt[54]);
  BotSalirCues->setCaption(txt[54]);
  BotPuesto->setCaption(txt[191]);
  botRequisitos->setCaption(txt[29]);
  botAsig->setCaption(txt[30]);
  LabelSelCom1->setCaption(txt[558] + QStringLiteral(" ") + txt[559]);
  LabelSelCom2->setCaption(txt[560] + QStringLiteral(" ") + txt[561]);
  BotAceptar->setText(txt[19]);
  BotTodoFP->setCaption(txt[391]);
  BotCerrar->setText(txt[13]);
  Labeltitulo->setCaption(txt[307]);
  LabelPeque->setCaption(txt[395]);
  BotImprimirCuesGM->setCaption(txt[36]);
  // The centre's name, trimmed, followed by kCurso heads both copies of the bottom caption.
  const QString centro = TrimPas(NombreCentro) + QStringLiteral("  ") + QString::fromLatin1(kCurso);
  LabelFPGM->setCaption(centro);
  LabelFPGM1->setCaption(centro);

  for (platform::Label* l : {LabelFP, LabelFPGM, LabAyuGM, Labeltitulo}) l->setFontColor(platform::tcolor(ColorMarino));
  for (platform::Label* l : {LabelFP1, LabelFPGM1}) l->setFontColor(platform::tcolor(ColorBlanco));

  // The designed height of listSelFP is kept in AltoListSelFP.
  AltoListSelFP = listSelFP->height();

  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);
  if (ImagenMapaC.reservado()) mapac->setPicture(*ImagenMapaC);
  if (ImagenMapaM.reservado()) mapam->setPicture(*ImagenMapaM);
  if (ImagenHeli.reservado()) HeliPeque->setPicture(*ImagenHeli);

  ModoImpresionGM = 0;
  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);

  // The intro counters start at phase 1 with no lift.
  TicksHeli = 0;
  FaseHeli = 1;
  DesplazamientoHeli = 0;
  CasillaListGM2 = false;
  TeclaListGM2 = false;
}

// ---------------------------------------------------------------------------
// Activation: the three ways in
// ---------------------------------------------------------------------------

void TForm3::FormActivate() {
  // The questionnaire mode takes precedence over the menu; otherwise the menu buttons are either
  // left for the intro or shown at once.
  ListaBloqueada = 0;
  degradeMapa2->show();
  if (ModoCuestionarioGM) {
    // The questionnaire's first page: the ten areas and the way out to the map.
    AreasHechasGM = 0;
    ResultadosVisiblesGM = 0;
    TituloDeResultadoGM = 0;
    AreasElegidasGM.clear();
    BotSalirCues->show();
    BitFleGMde->show();
    ListGM->show();
    ListGM->setOwnerDraw(true);
    // The eleven marks, 0 to 10, are cleared for a new questionnaire.
    for (int i = 0; i <= 10; ++i) MarcasGM[i] = false;
    ListGM->clear();
    for (int i = 1; i <= kCabeceraGM; ++i) ListGM->addItem(QuitarBlancosFinales((*PreguntasGM)[i]));
    LabAyuGM->setCaption(txt[163]);
    // The help line and picture go to width() - 30. The line then sits 30 px above ListGM (y 110)
    // and the picture 5 px above the line (y 105).
    LabAyuGM->move(width() - 30, LabAyuGM->y());
    HeliPeque->move(width() - 30, HeliPeque->y());
    LabAyuGM->move(LabAyuGM->x(), ListGM->y() - 30);
    HeliPeque->move(HeliPeque->x(), LabAyuGM->y() - 5);
    SonidoEnMemoria(true);
    TimerAyu->setEnabled(true);
    return;
  }
  // Coming from the assistant, the buttons start hidden and the flag is cleared, so only this
  // activation waits for the intro.
  if (DesdeAsistenteGM) {
    // The intro brings the three buttons in.
    botTit2->hide();
    botLug2->hide();
    botSalir->hide();
    DesdeAsistenteGM = 0;
  } else if (!PanelSelec->isVisibleTo(this) && !PanelEstrellas->isVisibleTo(this)) {
    botTit2->show();
    botLug2->show();
    botSalir->show();
  }
  // The intro counters are reset on every activation.
  TicksHeli = 0;
  FaseHeli = 1;
  DesplazamientoHeli = 0;
}

// Each tick places the button at 15 × tick - 300, from -285 on tick 1 to 240 on tick 36. Its y is
// 150 + 6 × DesplazamientoHeli, and each phase ends 20 px higher. Phase 1 flies botTit2 to y 150
// and leaves it at 130. Phase 2 flies botLug2 at y 270 and leaves it at 250. Phase 3 stops the
// timer.
void TForm3::heliTimer(QObject*) {
  ++TicksHeli;
  // The sound starts on the first tick of a phase and stops at its last.
  if (TicksHeli == 1) SonidoEnMemoria(true);
  const int x = kPasoHeli * TicksHeli;
  const int y = kTopHeli + 6 * DesplazamientoHeli;
  platform::GradientButton* boton = nullptr;
  if (FaseHeli == 1) {
    boton = botTit2;
  } else if (FaseHeli == 2) {
    boton = botLug2;
  } else {
    heli->setEnabled(false);
    SonidoEnMemoria(false);
    return;
  }
  boton->move(x - 300, y);
  boton->show();
  if (TicksHeli == kTicksFaseHeli) {
    boton->move(boton->x(), y - 20);
    if (FaseHeli == 2) {
      // At the end of phase 2, botSalir appears in botLug2's column, 120 px below it (y 370).
      botSalir->move(botLug2->x(), botSalir->y());
      botSalir->show();
      botSalir->move(botSalir->x(), botLug2->y() + 120);
    }
    SonidoEnMemoria(false);
    DesplazamientoHeli += 20;
    TicksHeli = 0;
    ++FaseHeli;
  }
}

void TForm3::pilotoTimer(QObject*) {}

void TForm3::TimerVuelaTimer(QObject*) {}

// ---------------------------------------------------------------------------
// Slide-in of the page panel
// ---------------------------------------------------------------------------

void TForm3::DeslizarPanel(QWidget* panel, int modo) { deslizamiento.deslizar(panel, modo); }

// Each tick advances the slide by one step.
void TForm3::TimerSlideTimer(QObject*) { deslizamiento.paso(); }

// ---------------------------------------------------------------------------
// Mode choice and ways out
// ---------------------------------------------------------------------------

void TForm3::botTit2Click(QObject*) {
  // The title road: the menu and intro timers stop, and ListPreFam lists the family groups, with
  // VistaGruposFamilias marking that it holds groups.
  botTit2->hide();
  botLug2->hide();
  botSalir->hide();
  PanelSelec->show();
  PanelSelTit->show();
  piloto->setEnabled(false);
  heli->setEnabled(false);
  ModoPorTitulo = 1;
  ModoPorLugar = 0;
  RejaDeTitulos = 0;
  SeleccionImpresion = 0;
  ModoImpresion = 0;
  SonidoEnMemoria(false);
  BotRetrocederFP->show();
  CargarCodigosFP();
  PanelSelTit->setCaption(txt[595]);
  reja->hide();
  listSelFP->clear();
  listSelFP->setCursor(Qt::PointingHandCursor);
  listSelFP->hide();
  VistaGruposFamilias = 1;
  ListPreFam->show();
  ListPreFam->clear();
  for (int k = 1; k <= NumGruposFamilias; ++k) ListPreFam->addItem(GruposFamiliasGM[k]);
}

void TForm3::botLug2Click(QObject*) {
  abandonarSeleccionImpresion();
  ModoPorTitulo = 0;
  ModoPorLugar = 1;
  PanelSelec->show();
  botTit2->hide();
  botLug2->hide();
  botSalir->hide();
  PanelEstrellas->show();
  PanelCarSel->show();
  PanelSelTit->setCaption(txt[190] + QStringLiteral(" - ") + txt[390]);
  PanelSelTit->show();
  vaciarReja();
  reja->show();
  BotRetrocederFP->show();
  piloto->setEnabled(false);
  heli->setEnabled(false);
  SonidoEnMemoria(false);
  CargarCodigosFP();
  PanelCarSel->setCaption(QString());
  reja->setCursor(Qt::PointingHandCursor);
  RejaDeTitulos = 1;
  TodoFP = 0;
}

// Leaves the grid with a single empty row.
void TForm3::vaciarReja() {
  reja->setRowCount(1);
  reja->setCell(0, 0, QString());
  reja->setCell(1, 0, QString());
}

// The exit hides the menu, both roads and their buttons before returning to the start.
void TForm3::botSalirClick(QObject*) {
  abandonarSeleccionImpresion();
  botTit2->hide();
  botLug2->hide();
  botSalir->hide();
  piloto->setEnabled(false);
  heli->setEnabled(false);
  SonidoEnMemoria(false);
  for (QWidget* w : std::initializer_list<QWidget*>{
           listBarcelona, BotCerrar, mapac, mapam, PanelEstrellas, PanelMapa, PanelSelec, listSelFP, reja, ListTit,
           Labeltitulo, PanelSelTit, PanelCarSel, BotRetrocederFP, BotImprimir, BotTodoFP, ListPeque, LabelPeque})
    w->hide();
  Programa().volverAInicio(this);
}

// Leaving the questionnaire clears its mode and the pupil's name. It goes back to the itineraries
// window, unless the assistant mode is on or that window is absent, in which case it returns to
// the start.
void TForm3::BotSalirCuesClick(QObject*) {
  ModoCuestionarioGM = 0;
  NombreAlumno.clear();
  degradeMapa2->show();
  for (QWidget* w : std::initializer_list<QWidget*>{
           BitFleGMde, BitFleGMiz, HeliPeque, PanelEstrellas, mapac, mapam, listBarcelona, BotCerrar, PanelCarSel,
           PanelSelec, PanelSelTit, listSelFP, reja, ListGM2, ListGM, BotSalirCues, LabAyuGM, ListPeque, LabelPeque,
           BotImprimirCuesGM})
    w->hide();
  TimerAyu->setEnabled(false);
  platform::FormBase* itinerarios = Programa().ventana(Ventana::Itinerarios);
  if (ModoAsistente || !itinerarios) {
    Programa().volverAInicio(this);
    return;
  }
  hide();
  platform::App::instancia().mostrar(itinerarios);
}

void TForm3::listBarcelonaClick(QObject*) {
  // k is 1-based; no selected row gives 0 or less, which returns, like row 5.
  const int k = listBarcelona->itemIndex() + 1;
  // The fifth line of the sub-district list is a separator.
  if (k == 5 || k <= 0) return;
  // The district number is the row plus kComarcasMapa, stored as both the current region and the
  // chosen district; the province list's own handler then takes over.
  RegionActual = ComarcaSeleccionada = k + kComarcasMapa;
  ListSelLugFPClick(listBarcelona);
}

void TForm3::BotCerrarClick(QObject*) {
  listBarcelona->hide();
  BotCerrar->hide();
}

bool TForm3::FormCloseQuery() {
  // The seven listed timers are stopped before the question, and confirmarSalida's answer decides
  // whether the window closes.
  for (platform::Timer* t : {TimerEstrellas, TimerReduce, TimerParpadeo, heli, TimerVuela, TimerAyu, piloto})
    t->setEnabled(false);
  return Programa().confirmarSalida();
}

// A closed window is freed rather than only hidden.
void TForm3::FormClose(platform::CloseAction& Action) { Action = platform::CloseAction::caFree; }
