/*
 * Builds the initial and basic vocational training window's widgets, wires their events to the
 * handlers, styles and fills the window when it is created, and undoes one screen state per press
 * of the back button. crearComponentes makes the widgets and hides the map, place, page and
 * lower-button parts; conectar binds them to their handlers and, last, hands PanelSel and
 * TimerSlide to the slide-in, so it needs both already made. FormCreate sets the captions, loads
 * the basic tables, fills the group list and only then calls estilos, whose caption fitting
 * measures the captions just set. The back step decides what to undo from ModoPorLugar,
 * ModoPorTitulo, LugaresListados and NumProvincias. FormCloseQuery reuses it, so closing leaves
 * the same state a back press would.
 */
#include "vocational/inipro.h"

#include <QFontMetrics>

#include "data/enlace_aspecto.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/crear.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "vocational/lugares_fp.h"

using platform::crear;
using platform::tcolor;

TFIniPro* FIniPro = nullptr;

namespace {

// The designed height of the page panel: a slide always ends at the first multiple of
// 10 at or above it.
constexpr int kAltoPanelSelBasica = 345;
// The gradient buttons of this window are 35 high.
constexpr int kAltoBoton = 35;

// A caption wider than its button goes onto two lines when its words fit the width and
// the two lines its height; otherwise it is set one point smaller at a time, down to 6
// points, so that it shows whole in every language.
void ajustarTexto(platform::GradientButton* b) {
  // Starts from the normal-state font when one is set, else the button's own, so a size shrunk by
  // an earlier call is the starting point of the next one; the width keeps 8 pixels of margin.
  QFont f = b->normal.fuente.value_or(b->font());
  const int ancho = b->width() - 8;
  const QFontMetrics m(f);
  // Cleared first, so a caption that now fits on one line loses a split set by an earlier call.
  b->partirTexto = false;
  if (m.horizontalAdvance(b->caption()) > ancho) {
    // Word-wrapped in a 1000-high box, the text's bounding rectangle gives its wrapped size.
    // Example: at a line spacing of 15 on a 35-high button, two lines measure 30, which passes
    // both the 31 and the 30 limits; three lines (45) fail.
    const QRect dos = m.boundingRect(QRect(0, 0, ancho, 1000), Qt::TextWordWrap, b->caption());
    if (dos.width() <= ancho && dos.height() <= b->height() - 4 && dos.height() <= 2 * m.lineSpacing()) {
      b->partirTexto = true;
      return;
    }
  }
  // Shrinks one point per step and stops at 6 points even if the caption is still too wide.
  while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(b->caption()) > ancho)
    f.setPointSize(f.pointSize() - 1);
  b->setFont(f);
  // Stored as the normal-state font as well, so the shrunk size is kept for that state and not
  // only for the widget.
  b->normal.fuente = f;
}

// An owner-drawn list with rows of one height, under the hand cursor when it is clicked.
platform::ListBox* listaDibujada(platform::ListBox* l, int alto, bool mano) {
  // Owner drawing makes the list call its OnDrawItem callback for each row; every row gets the
  // same fixed height.
  l->setOwnerDraw(true);
  l->setItemHeight(alto);
  if (mano) l->setCursor(Qt::PointingHandCursor);
  return l;
}

void ocultar(std::initializer_list<QWidget*> ws) {
  for (QWidget* w : ws) w->hide();
}

void mostrar(std::initializer_list<QWidget*> ws) {
  for (QWidget* w : ws) w->show();
}

}  // namespace

TFIniPro::TFIniPro() {
  setObjectName(QStringLiteral("FIniPro"));
  crearComponentes();
  conectar();
}

TFIniPro::~TFIniPro() = default;

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

void TFIniPro::crearComponentes() {
  using namespace platform;
  QWidget* c = cliente();

  // The frame helper makes its four pictures, and they are stored in the order degradeMapa2,
  // TilArr, TilIzq, TilDer.
  std::tie(degradeMapa2, TilArr, TilIzq, TilDer) = marco.crear(c);
  LabelFPIp1 = crear<Label>(c, "LabelFPIp1", 32, 64, 518, 35);
  LabelAno = crear<Label>(c, "LabelAno", 584, 632, 300, 35);
  LabelAno->setAutoSize(true);
  PanelSelTit0 = crear<Panel>(c, "PanelSelTit0", 111, 108, 319, 28);
  ListSelFp = listaDibujada(crear<ListBox>(c, "ListSelFp", 111, 136, 321, 281), 27, true);
  BotLug = crear<GradientButton>(c, "BotLug", 111, 432, 209, 40);
  BotRetrocederFP = crear<GradientButton>(c, "BotRetrocederFP", 335, 432, 90, 40);
  mapa = crear<PictureBox>(c, "mapa", 130, 158, 303, 223);
  mapa->setCursor(Qt::PointingHandCursor);
  // The region label takes the configured label width when it is positive, else 115 pixels.
  PanelMapa = crear<Panel>(c, "PanelMapa", 0, 0, AnchoEtiquetaRegion > 0 ? AnchoEtiquetaRegion : 115, 16);
  ListSelLugFP = listaDibujada(crear<ListBox>(c, "ListSelLugFP", 152, 162, 245, 217), 20, true);
  PanelCarSel = crear<Panel>(c, "PanelCarSel", 480, 92, 441, 44);
  PanelSelTit = crear<Panel>(c, "PanelSelTit", 480, 136, 442, 29);
  PanelSel = crear<Panel>(c, "PanelSel", 480, 162, 439, kAltoPanelSelBasica);
  ListPreFam = listaDibujada(crear<ListBox>(PanelSel, "ListPreFam", 1, 1, 440, 95), 33, true);
  ListTitFP = listaDibujada(crear<ListBox>(PanelSel, "ListTitFP", 1, 136, 439, 90), 22, true);
  ListFPExpli = crear<ListBox>(PanelSel, "ListFPExpli", 16, 228, 405, 100);
  ListFPExpli->setCursor(Qt::ForbiddenCursor);
  Labeltitulo = crear<Label>(PanelSel, "Labeltitulo", 96, 256, 340, 16);
  Labeltitulo->setAutoSize(true);
  // Listsel and reja lie over the same area of PanelSel as ListPreFam and the title lists; which
  // of them is shown decides what the page panel displays.
  Listsel = listaDibujada(crear<ListBox>(PanelSel, "Listsel", 1, 1, 440, 327), 17, false);
  reja = crear<StringGrid>(PanelSel, "reja", 1, 0, 440, 327);
  reja->setColCount(2);
  reja->setRowCount(1);
  reja->setFixedRows(0);
  reja->setFixedCols(0);
  reja->setColWidth(0, 320);
  reja->setColWidth(1, 80);
  reja->setDefaultRowHeight(18);
  reja->setGridLines(false);
  reja->setSelection({0, -1, 0, -1});
  BotRequisitos = crear<GradientButton>(c, "BotRequisitos", 436, 524, 145, 40);
  BotAsig = crear<GradientButton>(c, "BotAsig", 593, 524, 105, 40);
  BotTra = crear<GradientButton>(c, "BotTra", 713, 524, 129, 40);
  BotImprimir = crear<GradientButton>(c, "BotImprimir", 865, 524, 89, 40);

  // The page panel shows once it has something to hold.
  ocultar({mapa, PanelMapa, ListSelLugFP, PanelCarSel, PanelSelTit, PanelSel, ListPreFam, ListTitFP, ListFPExpli,
           Labeltitulo, Listsel, reja, BotRequisitos, BotAsig, BotTra, BotImprimir});
  // The name of the region follows the pointer over the map.
  PanelMapa->raise();

  // Blinking and star marks tick every 200 ms, and the slide-in steps every 30 ms.
  TimerParpadeo = new Timer(this, "TimerParpadeo", 200);
  TimerEstrellas = new Timer(this, "TimerEstrellas", 200);
  TimerSlide = new Timer(this, "TimerSlide", 30);

  // The label follows the pointer, just under it.
  areasMapa_ = std::make_unique<MapaAreas>(mapa, PanelMapa, TipoMapa::Regiones, mapa->pos() + QPoint(0, 22));
}

void TFIniPro::conectar() {
  using platform::ListBox;
  using platform::PictureBox;
  // Rows are painted through the OnDrawItem callback, while pointer movement and release come in
  // as signals carrying the position.
  ListSelFp->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListSelFpDrawItem(i, r, e); };
  connect(ListSelFp, &ListBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { ListSelFpMouseMove(m, p.x(), p.y()); });
  connect(ListSelFp, &ListBox::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { ListSelFpMouseUp(b, m, p); });
  ListPreFam->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListPreFamDrawItem(i, r, e); };
  connect(ListPreFam, &ListBox::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { ListPreFamMouseUp(b, m, p); });
  ListTitFP->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListTitFPDrawItem(i, r, e); };
  connect(ListTitFP, &ListBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { ListTitFPMouseMove(m, p.x(), p.y()); });
  connect(ListTitFP, &ListBox::mouseReleased, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) { ListTitFPMouseUp(b, m, p); });
  Listsel->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListselDrawItem(i, r, e); };
  reja->OnDrawCell = [this](int c, int r, const QRect& rect, platform::EstadoCelda e) { rejaDrawCell(c, r, rect, e); };
  connect(mapa, &PictureBox::clicked, this, [this] { mapaClick(mapa); });
  connect(mapa, &PictureBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { mapaMouseMove(m, p.x(), p.y()); });
  connect(ListSelLugFP, &ListBox::clicked, this, [this] { ListSelLugFPClick(ListSelLugFP); });
  // A row cut by its list or grid gives its whole text in the hint.
  for (platform::ListBox* l : {ListSelLugFP, Listsel})
    connect(l, &ListBox::mouseMoved, this, [l](Qt::KeyboardModifiers, QPoint p) { PistaFilaCortada(l, p, 20); });
  // Like the two lists above, a grid cell whose text is cut gives its whole text in the hint.
  connect(reja, &platform::StringGrid::mouseMoved, this,
          [this](Qt::KeyboardModifiers, QPoint p) { PistaCeldaCortada(reja, p, 20); });
  ListSelLugFP->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListSelLugFPDrawItem(i, r, e); };
  connect(BotLug, &QAbstractButton::clicked, this, [this] { BotLugClick(BotLug); });
  connect(BotRetrocederFP, &QAbstractButton::clicked, this, [this] { BotRetrocederFPClick(BotRetrocederFP); });
  connect(BotRequisitos, &QAbstractButton::clicked, this, [this] { BotRequisitosClick(BotRequisitos); });
  connect(BotAsig, &QAbstractButton::clicked, this, [this] { botAsigClick(BotAsig); });
  connect(BotTra, &QAbstractButton::clicked, this, [this] { BotTraClick(BotTra); });
  connect(BotImprimir, &QAbstractButton::clicked, this, [this] { BotImprimirClick(BotImprimir); });
  connect(degradeMapa2, &PictureBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { degradeMapa2MouseMove(m, p.x(), p.y()); });
  TimerParpadeo->OnTimer = [this] { TimerParpadeoTimer(TimerParpadeo); };
  TimerEstrellas->OnTimer = [this] { TimerEstrellasTimer(TimerEstrellas); };
  TimerSlide->OnTimer = [this] { TimerSlideTimer(TimerSlide); };
  // Ties the slide-in to the page panel's designed height of 345, so a slide ends at 350, the
  // first multiple of 10 at or above it.
  deslizamiento.preparar(PanelSel, kAltoPanelSelBasica, TimerSlide);
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void TFIniPro::estilos() {
  const Letra rotulos{FuenteRotulos, 9, false};
  const Letra texto{FuenteTexto, 9, false};
  EstilarVentana(cliente(), {.puntosDegradado = 8,
                             .altoDegradado = kAltoBoton,
                             .rotulo = rotulos,
                             .panel = {FuenteRotulos, 9, true},
                             .colorPanel = ColorAzulClaro,
                             .lista = texto,
                             .colorLista = ColorCrema,
                             .rejilla = texto,
                             .colorRejilla = ColorCrema});
  // Runs after FormCreate has set every caption, since the fitting measures the caption text.
  for (platform::GradientButton* b : {BotLug, BotRetrocederFP, BotRequisitos, BotAsig, BotTra, BotImprimir})
    ajustarTexto(b);
  PonerLetra(Labeltitulo, {.negrita = true});
  PonerLetra(LabelFPIp1, {.puntos = 22});
  PonerLetra(LabelAno, {.puntos = 22});
  LabelFPIp1->setFontColor(tcolor(ColorMarino));
  Labeltitulo->setFontColor(tcolor(ColorGranate));
  LabelAno->setFontColor(tcolor(ColorMarino));
  for (platform::Panel* p : {PanelSelTit0, PanelSelTit, PanelCarSel}) p->setFontColor(tcolor(ColorGranate));
  // The map label keeps its own small bold face.
  PanelMapa->setFont(FuentePixeles(FuenteRotulos, 11, true));
}

void TFIniPro::FormCreate() {
  // Cream background, the small-screen rule and centring.
  AjustesDeVentana(this);
  // The client area always has this size; it is then placed at the origin and centred when
  // centring is on.
  setTamanoCliente(1024, 768);
  marco.pintar();
  move(0, 0);
  if (CentrarVentanas) centrar();

  // The map picture is set only when its image is reserved; limpiarMapa applies the same rule.
  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);

  ModoImpresionBasica = 0;
  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);
  LabelAno->setCaption(txt[175] + QStringLiteral("  ") + QString::fromLatin1(kCurso));
  BotRequisitos->setCaption(txt[277]);
  BotAsig->setCaption(txt[30]);
  BotTra->setCaption(txt[278]);
  BotImprimir->setCaption(txt[36]);
  BotLug->setCaption(txt[584]);
  PanelSelTit0->setCaption(txt[577]);
  BotRetrocederFP->setCaption(txt[82]);
  FilaSobreGrupo = 0;
  // The big heading is a trimmed piece of the report's fixed line.
  LabelFPIp1->setCaption(platform::CopyPas(LineasInforma[kFijasInforma], 4, AnchoLinea).trimmed());

  CargarTablasBasica();

  ListSelFp->clear();
  // Group rows are 1-based, up to kGruposBasica; GrupoElegido 0 means no group is chosen yet.
  for (int g = 1; g <= kGruposBasica; ++g) ListSelFp->addItem(NombresGruposBasica[g]);
  GrupoElegido = 0;
  PanelSelTit0->show();

  estilos();
  ContadorParpadeo = 0;
  CargarCodigosFP();
  // Starts with no region marked on the map.
  FijarRegionesMarcadas({});
}

// ---------------------------------------------------------------------------
// Slide-in of the page panel
// ---------------------------------------------------------------------------

void TFIniPro::DeslizarPanel(QWidget* panel, int modo) { deslizamiento.deslizar(panel, modo); }

void TFIniPro::TimerSlideTimer(QObject*) { deslizamiento.paso(); }

// Moving onto the frame's gradient hides the region label that follows the pointer over the map.
void TFIniPro::degradeMapa2MouseMove(Qt::KeyboardModifiers, int, int) { PanelMapa->hide(); }

// ---------------------------------------------------------------------------
// Back step and close request
// ---------------------------------------------------------------------------

void TFIniPro::rejaVacia() {
  // One row of two empty cells; rejaSinFilas leaves the grid with no rows at all.
  reja->setRowCount(1);
  reja->setCell(0, 0, QString());
  reja->setCell(1, 0, QString());
}

void TFIniPro::rejaSinFilas() { reja->setRowCount(0); }

void TFIniPro::limpiarMapa() {
  if (ImagenMapa.reservado()) mapa->setPicture(*ImagenMapa);
  TimerEstrellas->setEnabled(false);
}

void TFIniPro::BotRetrocederFPClick(QObject*) {
  // Localities listed in a region of several provinces: back to its provinces, as the
  // region click showed them (no province named, no grid, nothing to print).
  if (LugaresListados == 1 && NumProvincias > 1) {
    LugaresListados = 0;
    rejaVacia();
    ListSelLugFP->clear();
    // The loop also stops at the first province number outside the table, even before
    // NumProvincias.
    for (int p = 1; p <= NumProvincias && ProvinciasRegion.dentro(p); ++p) ListSelLugFP->addItem(ProvinciasRegion[p]);
    ocultar({BotImprimir, PanelSel});
    PanelCarSel->setCaption(QString());
    // After the list is refilled, its click handler runs as if the user had clicked it.
    ListSelLugFPClick(ListSelLugFP);
    return;
  }
  // With a single province there is no province list to return to, so the flag is cleared and the
  // press falls through to the place branch.
  if (NumProvincias == 1) LugaresListados = 0;

  if (ModoPorLugar) {
    // Two presses leave the place mode: the first hides the listing and shows the map again, the
    // second, with the map already showing, goes home.
    rejaSinFilas();
    ocultar({reja, PanelSel, PanelSelTit, PanelCarSel, BotImprimir, ListSelFp, PanelSelTit0, ListFPExpli, ListSelLugFP,
             Listsel, PanelMapa});
    limpiarMapa();
    if (mapa->isHidden()) {
      // Back to the map; the region label comes back with the pointer.
      mapa->show();
      return;
    }
    dejarModoLugar();
    BotRetrocederFP->hide();
    // dejarModoLugar has already put back the group list's heading, which is the state the window
    // reopens in.
    Programa().volverAInicio(this);
    return;
  }

  if (ModoPorTitulo) {
    // A hidden group list means a title page is on screen, so this press returns to the family and
    // title lists.
    if (ListSelFp->isHidden()) {
      // From a title page back to the families and titles chosen before, beside the
      // group list: the title's map, caption, page heading and buttons go.
      TimerParpadeo->setEnabled(false);
      // The counter is reset together with the blinking timer, so blinking starts afresh the next
      // time it is turned on.
      ContadorParpadeo = 0;
      Listsel->hide();
      rejaSinFilas();
      ocultar({reja, mapa, PanelMapa, PanelCarSel, BotRequisitos, BotAsig, BotTra, BotImprimir});
      PanelCarSel->setCaption(QString());
      PanelSelTit->setCaption(txt[578]);
      // The preview comes back with the pointer over a title.
      mostrar({ListSelFp, PanelSelTit0, PanelSelTit, PanelSel, ListPreFam, ListTitFP, Labeltitulo, BotLug});
      ListFPExpli->hide();
      ListFPExpli->clear();
      FilaSobreTitulo = 0;
      // Set to 1 here, whereas the exits to the group list's heading set it to 0.
      GrupoElegido = 1;
      limpiarMapa();
      return;
    }
    // From the group list: out of the window, which opens again on its group list.
    ocultar({ListSelLugFP, mapa, PanelMapa, PanelCarSel, PanelSelTit});
    rejaSinFilas();
    reja->hide();
    ocultar({PanelSel, Listsel, ListPreFam, ListFPExpli, ListTitFP, Labeltitulo, ListSelFp, BotImprimir, BotTra,
             BotAsig, BotLug, BotRequisitos, BotRetrocederFP});
    PanelSelTit0->show();
    GrupoElegido = 0;
    // Both title-mode exits end with GrupoElegido at 0 and only the group heading shown, the same
    // state FormCreate leaves.
    Programa().volverAInicio(this);
  }
}

void TFIniPro::dejarModoLugar() {
  rejaSinFilas();
  ocultar({mapa, PanelMapa, reja, PanelSel, PanelSelTit, PanelCarSel, BotImprimir, ListSelLugFP, Listsel});
  limpiarMapa();
  LugaresListados = 0;
  PanelSelTit0->show();
  GrupoElegido = 0;
}

// Always allows the close after one back step and the program's close handling; the blinking is
// stopped first.
bool TFIniPro::FormCloseQuery() {
  TimerParpadeo->setEnabled(false);
  BotRetrocederFPClick(this);
  // Whatever the back step left of the place mode does not come back at the next opening.
  if (ModoPorLugar && isVisible()) dejarModoLugar();
  Programa().volverPorCierre(this);
  return true;
}

// Family icons for the group rows and degree icons for the title rows both come from the program's
// shared picture strips.
platform::ImageStrip* TFIniPro::iconosGrupos() const {
  return Programa().iconosFamilias();
}

platform::ImageStrip* TFIniPro::iconosTitulos() const { return Programa().iconosGrados(); }
