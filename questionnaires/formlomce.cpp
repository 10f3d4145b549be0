/*
 * Shows a diagram of study paths on a 761-wide panel at the right of a 1024×768 window, walked
 * through in steps with two arrow buttons, beside an explanation list on the left. Each step fills
 * the list with the texts of key 50 plus the step and blinks the parts it introduces on TimerPar
 * until they settle shown. The last step shows every part and gives the forty arrow buttons their
 * hints. An arrow button or the calendar button fills PanelEx with lines or a two-column grid that
 * slides or rolls in, and its close button returns to the last step. Leaving the window hides it
 * and shows Form2.
 */
#include "questionnaires/formlomce.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/enlace_lomce.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/crear.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "platform/timer.h"
#include "platform/transicion.h"
#include "questionnaires/itinerarios.h"

using platform::crear;
using platform::tcolor;

// The window's single global instance; it stays null until something assigns it.
TFlomce* Flomce = nullptr;

namespace {

// Where a list item that goes on a line of the explanation or the panel keeps its marks.
constexpr int kRolSigue = Qt::UserRole + 1;
// Bit flags ORed into an item's kRolSigue value by llenarLista and tested by ListExplicaDrawItem:
// kSigue marks a wrapped continuation, kSigueConVineta indents it as a bullet's text, kSigueEnRojo
// paints it in the highlight colour; a red continuation of a bullet stores 1|2|4 = 7.
constexpr int kSigue = 1, kSigueConVineta = 2, kSigueEnRojo = 4;

// What an arrow button shows: lines of informa_l under one key, or the subjects of
// materias_l under one or two keys.
struct DatosFlecha {
  // Object name given to the button, matching the member list in crearFlechas.
  const char* nombre;
  // Top-left corner inside Paneliti; every arrow is 32 high and 32 wide except BitBas2.
  int x, y;
  // True lists subjects from LineasMaterias; false lists the LineasInforma texts of clave.
  bool materias;
  // Keys into those texts; segunda is read only for subjects and 0 means none, so BitESO3 lists
  // key 3, a blank line, then key 30.
  int clave, segunda;
};
// In their creation order, which numbers them 1..40.
constexpr DatosFlecha kTablaFlechas[TFlomce::kFlechas] = {
    {"BitESO1", 146, 643, true, 1, 0},    {"BitESO2", 146, 584, true, 2, 0},    {"BitESO3", 144, 514, true, 3, 30},
    {"BitESO4", 384, 344, true, 15, 10},  {"BitMej1", 352, 584, false, 5, 0},   {"BitMej2", 351, 520, false, 6, 0},
    {"BitBas1", 630, 615, false, 8, 0},   {"BitBas2", 528, 551, false, 8, 0},   {"BitBas3", 586, 582, false, 9, 0},
    {"BitBas4", 586, 518, false, 10, 0},  {"BitBas5", 582, 479, false, 11, 0},  {"BitFleESO1", 240, 472, false, 12, 0},
    {"BitFleESO2", 470, 471, false, 13, 0}, {"BitFleDejar", 699, 471, false, 14, 0}, {"BitGM1", 520, 406, false, 15, 0},
    {"BitGM2", 520, 326, false, 16, 0},   {"BitFleFP", 424, 235, false, 18, 0}, {"BitFleGM", 518, 231, false, 18, 0},
    {"BitEva1", 74, 487, false, 19, 0},   {"BitEva2", 88, 242, false, 20, 0},   {"BitFleSel", 198, 215, false, 21, 0},
    {"BitSal1", 288, 390, true, 14, 10},  {"BitCie1", 328, 390, true, 14, 10},  {"BitSoc1", 184, 390, true, 13, 10},
    {"BitArt1", 72, 392, true, 11, 10},   {"BitIng1", 248, 390, true, 14, 10},  {"BitHu1", 144, 390, true, 12, 10},
    {"BitArt2", 72, 302, true, 21, 20},   {"BitHu2", 142, 303, true, 22, 20},   {"BitSoc2", 184, 304, true, 23, 20},
    {"BitIng2", 248, 304, true, 24, 20},  {"BitSal2", 288, 304, true, 24, 20},  {"BitCie2", 328, 304, true, 24, 20},
    {"BitGS", 512, 126, false, 34, 0},    {"BitArt3", 72, 118, false, 41, 0},   {"BitHu3", 140, 117, false, 42, 0},
    {"BitSoc3", 184, 117, false, 43, 0},  {"BitIng3", 248, 120, false, 44, 0},  {"BitSal3", 283, 120, false, 45, 0},
    {"BitCie3", 324, 120, false, 46, 0},
};

// Index 0 is an empty placeholder so PaintBox[i] takes kPaintBoxes[i]; each rectangle is x, y,
// width, height inside Paneliti and gets the gradient of PaintBoxPaint.
constexpr QRect kPaintBoxes[17] = {
    {},
    {54, 638, 681, 41},  {6, 46, 41, 633},    {54, 578, 473, 41},  {558, 578, 177, 41}, {54, 514, 473, 41},
    {558, 514, 177, 41}, {54, 270, 65, 205},  {54, 46, 65, 173},   {126, 270, 106, 205}, {240, 272, 128, 205},
    {430, 270, 209, 205}, {128, 46, 106, 173}, {240, 46, 120, 173}, {430, 46, 177, 177}, {368, 46, 57, 173},
    {373, 270, 52, 205},
};
// Nine 5-wide bars, indexed from 1 likewise, in the highlight colour with a white pen; hidden
// until steps 3, 6 and 7 blink them in or the last step shows them all.
constexpr QRect kShapes[10] = {
    {},
    {84, 72, 5, 385},  {156, 70, 5, 385}, {198, 72, 5, 385}, {263, 64, 5, 385}, {299, 64, 5, 385},
    {336, 64, 5, 385}, {532, 294, 5, 161}, {524, 78, 5, 129}, {398, 64, 5, 385},
};

// Designed height of PanelEx: its creation height, the target of its slide, and the least height
// the calendar button restores after an interrupted slide.
constexpr int kAltoPanelEx = 257;

// The glyph of an arrow button: a white arrow pointing right on a maroon disc.
QIcon iconoFlecha(int lado, bool izquierda) {
  // The alpha channel keeps the corners outside the disc transparent on the flat buttons.
  QImage img(lado, lado, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(tcolor(ColorBlanco), 1.5));
  p.setBrush(tcolor(ColorGranate));
  // The disc is inset one pixel on each side so its 1.5-wide outline is not cut at the image edge.
  p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
  // m is the centre and a a quarter side; for lado 24, m = 12 and a = 6.
  const double m = lado / 2.0, a = lado / 4.0;
  // A shaft from x m−a to m, 2a/3 tall around the centre, then a head from (m, m−a) to the tip
  // (m+a, m); for lado 24 the shaft spans x 6..12, y 10..14 and the tip is at (18, 12).
  QPolygonF flecha({{m - a, m - a / 3}, {m, m - a / 3}, {m, m - a}, {m + a, m}, {m, m + a}, {m, m + a / 3},
                    {m - a, m + a / 3}});
  // Mirroring each x about the middle points the arrow left: for lado 34 the tip moves from x 25.5
  // to 8.5.
  if (izquierda)
    for (QPointF& q : flecha) q.setX(lado - q.x());
  p.setPen(Qt::NoPen);
  p.setBrush(tcolor(ColorBlanco));
  p.drawPolygon(flecha);
  return QIcon(QPixmap::fromImage(img));
}

// The wall of a final evaluation: two rows of bricks in white mortar, stretched over the
// picture.
QImage muro() {
  // A 96×20 tile of two 10-high courses; setStretch later scales it to each wall, so ImageMuro1's
  // 473 width widens every brick about five times.
  QImage img(96, 20, QImage::Format_RGB32);
  img.fill(tcolor(ColorBlanco));
  QPainter p(&img);
  for (int fila = 0; fila < 2; ++fila)
    for (int x = fila ? -8 : 0; x < 96; x += 16) p.fillRect(x + 1, fila * 10 + 1, 14, 8, tcolor(ColorGranate));
  return img;
}

// A label whose text reads upwards, for the narrow bar on the left of the diagram.
class EtiquetaVertical : public platform::Label {
 public:
  using platform::Label::Label;

 protected:
  // Replaces the label's own painting: the origin moves to the bottom-left corner and turns −90
  // degrees, so x runs up the label and the text box is height by width; a 20×110 label lays its
  // text along 110 and centres it across 20.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(fontColor());
    p.setFont(font());
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignLeft | Qt::AlignVCenter, caption());
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

TFlomce::TFlomce() {
  setObjectName(QStringLiteral("Flomce"));
  // Components first: conectar reads every button, timer and list pointer, and with the order
  // swapped it would dereference null pointers.
  crearComponentes();
  conectar();
}

void TFlomce::crearComponentes() {
  // Creation order sets the stacking: the full-window background first, the diagram over it, the
  // arrows over the diagram and PanelEx last, above them.
  crearColumnaIzquierda();
  crearComponentesSinLugar();
  crearDiagrama();
  crearFlechas();
  crearPanelEx();
}

void TFlomce::crearColumnaIzquierda() {
  using namespace platform;
  QWidget* c = cliente();

  // Background over the whole client area, created first so later siblings lie above it;
  // FormCreate refits it to the client rectangle.
  degradeIti = crear<PictureBox>(c, "degradeIti", 0, 0, 1024, 768);
  LabelLOMCE = crear<Label>(c, "LabelLOMCE", 48, 104, 169, 20);
  LabelLOMCE2 = crear<Label>(c, "LabelLOMCE2", 48, 128, 169, 20);
  LabelFle = crear<Label>(c, "LabelFle", 64, 224, 161, 42);
  BitFleIz = crear<QPushButton>(c, "BitFleIz", 88, 288, 49, 41);
  BitFleDe = crear<QPushButton>(c, "BitFleDe", 152, 288, 49, 41);
  BitRetro = crear<QPushButton>(c, "BitRetro", 38, 15, 131, 30);
  ListExplica = crear<ListBox>(c, "ListExplica", 0, 360, 264, 201);
  // Fixed 20-high rows drawn by ListExplicaDrawItem, which reads the marks llenarLista stores.
  ListExplica->setItemHeight(20);
  ListExplica->setOwnerDraw(true);
}

void TFlomce::crearComponentesSinLugar() {
  using namespace platform;
  // TimerPar blinks a step's parts, Timerfle blinks LabelFle, TimerSlide drives the slide of
  // PanelEx through deslizamiento.
  TimerPar = new Timer(this, "TimerPar", 500, true);
  Timerfle = new Timer(this, "Timerfle", 300, true);
  TimerSlide = new Timer(this, "TimerSlide", 30);
}

void TFlomce::crearDiagrama() {
  using namespace platform;
  QWidget* c = cliente();

  // The diagram takes the right 761 columns, leaving 263 at the left for the headings, the step
  // arrows and the explanation list.
  Paneliti = crear<Panel>(c, "Paneliti", 1024 - 761, 0, 761, 768);
  Paneliti->setBevel(false);
  const char* nombresPaint[] = {"",           "PaintBox1",  "PaintBox2",  "PaintBox3",  "PaintBox4",  "PaintBox5",
                                "PaintBox6",  "PaintBox7",  "PaintBox8",  "PaintBox9",  "PaintBox10", "PaintBox11",
                                "PaintBox12", "PaintBox13", "PaintBox14", "PaintBox15", "PaintBox16"};
  for (int i = 1; i <= 16; ++i) PaintBox[i] = crear<PictureBox>(Paneliti, nombresPaint[i], kPaintBoxes[i]);
  const char* nombresShape[] = {"", "Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6", "Shape7", "Shape8", "Shape9"};
  for (int i = 1; i <= 9; ++i) {
    Shape[i] = crear<platform::Shape>(Paneliti, nombresShape[i], kShapes[i]);
    Shape[i]->setBrushColor(tcolor(ColorResaltado));
    Shape[i]->setPenColor(tcolor(ColorBlanco));
    Shape[i]->hide();
  }
  ImageMuro1 = crear<PictureBox>(Paneliti, "ImageMuro1", 54, 495, 473, 20);
  ImageMuro2 = crear<PictureBox>(Paneliti, "ImageMuro2", 54, 247, 370, 20);
  // Both walls share the same brick tile, stretched to 473×20 and 370×20.
  for (PictureBox* m : {ImageMuro1, ImageMuro2}) {
    m->setPicture(muro());
    m->setStretch(true);
  }
  LabelEva1 = crear<Label>(Paneliti, "LabelEva1", 104, 498, 120, 14);
  LabelEva2 = crear<Label>(Paneliti, "LabelEva2", 119, 250, 120, 14);
  LabelMej1 = crear<Label>(Paneliti, "LabelMej1", 400, 590, 80, 14);
  LabelMej2 = crear<Label>(Paneliti, "LabelMej2", 398, 528, 80, 14);
  LabelFPB1 = crear<Label>(Paneliti, "LabelFPB1", 624, 590, 100, 14);
  LabelFPB2 = crear<Label>(Paneliti, "LabelFPB2", 624, 526, 100, 14);
  LabelFPGM = crear<Label>(Paneliti, "LabelFPGM", 491, 278, 140, 14);
  LabelFPGS = crear<Label>(Paneliti, "LabelFPGS", 475, 54, 130, 14);
  // The degree branches over the top blocks, on three rows so neighbours never meet.
  const QPoint iti[7] = {{}, {58, 48}, {132, 48}, {140, 64}, {244, 48}, {250, 64}, {300, 64}};
  const char* nombresIti[] = {"", "LabelIti1", "LabelIti2", "LabelIti3", "LabelIti4", "LabelIti5", "LabelIti6"};
  // Each branch label starts 60 wide; estilos makes it fit its text and FormCreate then pushes
  // overlapping neighbours to the right.
  for (int i = 1; i <= 6; ++i) LabelIti[i] = crear<Label>(Paneliti, nombresIti[i], iti[i].x(), iti[i].y(), 60, 14);
  // The baccalaureate modalities above the columns of degrees they lead to.
  const QRect bach[5] = {{}, {54, 16, 70, 14}, {128, 8, 106, 30}, {240, 8, 124, 30}, {368, 16, 60, 14}};
  const char* nombresBach[] = {"", "LabelBach1", "LabelBach2", "LabelBach3", "LabelBach4"};
  for (int i = 1; i <= 4; ++i) LabelBach[i] = crear<Label>(Paneliti, nombresBach[i], bach[i]);
  LabelBach[5] = crear<Label>(Paneliti, "LabelBach5", 372, 56, 50, 14);
  // Branch and modality labels stay hidden until the last step, whose ExplicacionPaso shows every
  // label.
  for (int i = 1; i <= 6; ++i) LabelIti[i]->hide();
  for (int i = 1; i <= 5; ++i) LabelBach[i]->hide();
  Label5 = crear<Label>(Paneliti, "Label5", 32, 650, 12, 14);
  Label6 = crear<Label>(Paneliti, "Label6", 32, 590, 12, 14);
  Label7 = crear<Label>(Paneliti, "Label7", 32, 526, 12, 14);
  Label25 = crear<Label>(Paneliti, "Label25", 32, 300, 12, 14);
  Label26 = crear<Label>(Paneliti, "Label26", 32, 440, 12, 14);
  Label8 = crear<Label>(Paneliti, "Label8", 62, 526, 40, 14);
  Label9 = crear<Label>(Paneliti, "Label9", 62, 590, 40, 14);
  Label10 = crear<Label>(Paneliti, "Label10", 62, 646, 40, 14);
  // Two 20×110 upright labels for the left bar, painted by EtiquetaVertical.
  Label29 = crear<EtiquetaVertical>(Paneliti, "Label29", 8, 330, 20, 110);
  Label30 = crear<EtiquetaVertical>(Paneliti, "Label30", 8, 82, 20, 110);
  // These four stay hidden until steps 1 to 3 blink them in.
  for (Label* l : {LabelMej1, LabelMej2, LabelFPB1, LabelFPB2}) l->hide();
}

void TFlomce::crearFlechas() {
  using namespace platform;
  // Addresses of the named members in the order of kTablaFlechas, so Flecha[n] and the member
  // named by kTablaFlechas[n−1].nombre end up the same button.
  QPushButton** miembros[kFlechas] = {
      &BitESO1, &BitESO2,  &BitESO3,    &BitESO4,    &BitMej1,     &BitMej2, &BitBas1, &BitBas2, &BitBas3, &BitBas4,
      &BitBas5, &BitFleESO1, &BitFleESO2, &BitFleDejar, &BitGM1,    &BitGM2,  &BitFleFP, &BitFleGM, &BitEva1, &BitEva2,
      &BitFleSel, &BitSal1, &BitCie1,   &BitSoc1,    &BitArt1,     &BitIng1, &BitHu1,  &BitArt2, &BitHu2,  &BitSoc2,
      &BitIng2, &BitSal2,  &BitCie2,    &BitGS,      &BitArt3,     &BitHu3,  &BitSoc3, &BitIng3, &BitSal3, &BitCie3,
  };
  for (int n = 1; n <= kFlechas; ++n) {
    const DatosFlecha& f = kTablaFlechas[n - 1];
    const int ancho = n == 8 ? 29 : 32;  // BitBas2 is narrower
    Flecha[n] = *miembros[n - 1] = crear<QPushButton>(Paneliti, f.nombre, f.x, f.y, ancho, 32);
    // Every arrow starts hidden; steps blink some in and the last step shows them all.
    Flecha[n]->hide();
  }
  // The calendar button is the one diagram button not hidden at creation.
  BitImplanta = crear<QPushButton>(Paneliti, "BitImplanta", 536, 2, 216, 38);
}

void TFlomce::crearPanelEx() {
  using namespace platform;
  // Inside Paneliti and hidden until an arrow or the calendar button opens it.
  PanelEx = crear<Panel>(Paneliti, "PanelEx", 192, 216, 387, kAltoPanelEx);
  PanelEx->hide();
  ListBit = crear<ListBox>(PanelEx, "ListBit", 0, 1, 383, 226);
  ListBit->setItemHeight(18);
  ListBit->setOwnerDraw(true);
  // ListBit and grid cover nearly the same area; the arrow buttons show ListBit and hide grid, the
  // calendar button does the reverse.
  grid = crear<StringGrid>(PanelEx, "grid", 1, 1, 386, 226);
  grid->setColCount(2);
  grid->setRowCount(kFilasCalendario);
  grid->setFixedRows(0);
  grid->setFixedCols(0);
  grid->setDefaultRowHeight(18);
  grid->hide();
  // The close button lives inside PanelEx, so the last step's reveal, which skips PanelEx's
  // buttons, leaves it alone.
  BotCerrar = crear<QPushButton>(PanelEx, "BotCerrar", 297, 229, 75, 23);
}

void TFlomce::conectar() {
  // Each plain button with its handler; the lambda passes the button as Sender.
  const std::pair<QPushButton*, void (TFlomce::*)(QObject*)> botones[] = {
      {BitFleIz, &TFlomce::BitFleIzClick},         {BitFleDe, &TFlomce::BitFleDeClick},
      {BitRetro, &TFlomce::BitRetroClick},         {BitImplanta, &TFlomce::BitImplantaClick},
      {BotCerrar, &TFlomce::BotCerrarClick},
  };
  for (const auto& [b, h] : botones) connect(b, &QAbstractButton::clicked, this, [this, b = b, h = h] { (this->*h)(b); });
  // All forty arrows share BitFleESO1Click, which finds the arrow's number by comparing Sender
  // with Flecha[1..40].
  for (int n = 1; n <= kFlechas; ++n)
    connect(Flecha[n], &QAbstractButton::clicked, this, [this, b = Flecha[n]] { BitFleESO1Click(b); });
  TimerPar->OnTimer = [this] { TimerParTimer(TimerPar); };
  Timerfle->OnTimer = [this] { TimerfleTimer(Timerfle); };
  TimerSlide->OnTimer = [this] { TimerSlideTimer(TimerSlide); };
  // Binds the slide of PanelEx to its designed height and to TimerSlide, whose ticks call
  // deslizamiento.paso.
  deslizamiento.preparar(PanelEx, kAltoPanelEx, TimerSlide, Deslizamiento::Aparece::AlPrimerPaso);
  // Both lists share one drawing routine; the captured list lets it read that list's items and
  // marks.
  for (platform::ListBox* l : {ListExplica, ListBit})
    l->OnDrawItem = [this, l](int i, const QRect& r, platform::EstadoItem e) { ListExplicaDrawItem(l, i, r, e); };
  grid->OnDrawCell = [this](int c, int r, const QRect& rect, platform::EstadoCelda e) { gridDrawCell(c, r, rect, e); };
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void TFlomce::FormCreate() {
  AjustesDeVentana(this);
  move(0, 0);
  setTamanoCliente(1024, 768);
  if (CentrarVentanas) centrar();
  setWindowTitle(QStringLiteral("Flomce"));
  degradeIti->setGeometry(cliente()->rect());
  // The floor picture is tiled over the background only when it has been reserved.
  if (ImagenSuelo.reservado()) RellenarMosaico(degradeIti, *ImagenSuelo);
  PanelEx->move(192, 216);
  // Keeps the diagram flush with the right edge at full client height.
  Paneliti->setGeometry(cliente()->width() - Paneliti->width(), 0, Paneliti->width(), cliente()->height());

  // Starts at step 0 with nothing blinking; step 0 has no earlier step, so the back arrow is
  // disabled.
  PasoLomce = 0;
  UltimoPasoLomce = kUltimoPaso;
  TicsParpadeoPaso = 0;
  BitFleIz->setEnabled(false);

  // Styles come before the captions: labels set to size to their text resize with each caption
  // below, which the branch spacing and heading placement then measure.
  estilos();
  for (int i = 1; i <= 16; ++i) PaintBoxPaint(PaintBox[i]);

  for (int n = 1; n <= kFlechas; ++n) PistasBotones[n] = LineaFijaInforma(n);
  BitImplanta->setText(LineaFijaInforma(41));
  LabelLOMCE->setCaption(LineaFijaInforma(42));
  LabelFle->setCaption(LineaFijaInforma(43));
  TextoContinuar = LineaFijaInforma(44);
  TituloMaterias = LineaFijaInforma(45);
  Label30->setCaption(LineaFijaInforma(46));
  LabelBach[2]->setCaption(LineaFijaInforma(47));
  LabelEva1->setCaption(LineaFijaInforma(48));
  LabelEva2->setCaption(LineaFijaInforma(48));
  LabelLOMCE2->setCaption(LineaFijaInforma(49));
  LabelMej1->setCaption(LineaFijaInforma(51));
  LabelMej2->setCaption(LineaFijaInforma(52));
  LabelFPB1->setCaption(LineaFijaInforma(53));
  LabelFPB2->setCaption(LineaFijaInforma(53));
  LabelFPGM->setCaption(txt[113]);
  LabelFPGS->setCaption(txt[47]);
  const int ramas[7] = {0, 92, 97, 100, 104, 105, 99};
  // Entry 0 of ramas is unused. The spacing pairs run 3→5 then 5→6, so a pushed LabelIti[5] also
  // pushes 6: if LabelIti[3] ends at right() 259, LabelIti[5] moves from 250 to 263.
  for (int i = 1; i <= 6; ++i) LabelIti[i]->setCaption(txt[ramas[i]]);
  // A branch starts after the one before it on its row, however long the language's name.
  for (const auto& [antes, despues] : {std::pair{3, 5}, std::pair{5, 6}, std::pair{2, 4}})
    if (LabelIti[despues]->x() < LabelIti[antes]->geometry().right() + 4)
      LabelIti[despues]->move(LabelIti[antes]->geometry().right() + 4, LabelIti[despues]->y());
  // LabelBach[1] shares txt[92] with LabelIti[1]; the other modality names are fixed texts.
  LabelBach[1]->setCaption(txt[92]);
  LabelBach[3]->setCaption(QStringLiteral("Ciencias y Tecnología"));
  LabelBach[4]->setCaption(QStringLiteral("General"));
  LabelBach[5]->setCaption(QStringLiteral("Arte"));
  const std::pair<platform::Label*, const char*> anos[] = {
      {Label5, "2"}, {Label6, "3"}, {Label7, "4"}, {Label25, "2"}, {Label26, "1"}};
  for (const auto& [l, a] : anos) l->setCaption(QString::fromLatin1(a));
  for (platform::Label* l : {Label8, Label9, Label10}) l->setCaption(txt[2]);
  BitRetro->setText(txt[82]);
  BotCerrar->setText(txt[13]);
  Label29->setCaption(txt[88]);

  // The headings are centred on their designed middle and grow downwards with their text.
  const int centro = LabelLOMCE->x() + LabelLOMCE->width() / 2;
  // From the designed box the centre is 48 + 169/2 = 132, so both headings become 230 wide from x
  // 17, then size to their wrapped text.
  for (platform::Label* l : {LabelLOMCE, LabelLOMCE2}) {
    l->setGeometry(centro - 115, l->y(), 230, l->height());
    l->setAutoSize(true);
  }
  // The second heading sits 4 below the first one's grown height, never above its designed y of
  // 128.
  LabelLOMCE2->move(LabelLOMCE2->x(), qMax(128, LabelLOMCE->y() + LabelLOMCE->height() + 4));

  // Fills the explanation with the step-0 texts (key 50) and its continue prompt.
  MostrarExplicacion(50);
  platform::PrepararLetras(this);
}

void TFlomce::estilos() {
  using platform::Label;
  const Letra rotulos{FuenteRotulos, 10, false};
  // One pass sets fonts and colours for every kind of component; the lines after it override
  // single ones.
  EstilarVentana(this, {.boton = rotulos,
                        .rotulo = {FuenteRotulos, 9, true},
                        .tintaRotulo = ColorNegro,
                        .rotuloTransparente = true,
                        .panel = {FuenteRotulos, 0, false},
                        .colorPanel = ColorAzulClaro,
                        .lista = rotulos,
                        .colorLista = ColorCrema,
                        .rejilla = rotulos,
                        .colorRejilla = ColorCrema});
  for (Label* l : {LabelLOMCE, LabelLOMCE2}) PonerLetra(l, {FuenteRotulos, 12, true});
  LabelLOMCE->setFontColor(tcolor(ColorGranate));
  PonerLetra(LabelFle, {FuenteRotulos, 10, true});
  LabelFle->setFontColor(tcolor(ColorGranate));
  // Headings wrap and centre so they can grow downwards in FormCreate.
  for (Label* l : {LabelLOMCE, LabelLOMCE2, LabelFle}) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
  }
  // The one-line labels take the width of their text.
  for (Label* l : Paneliti->findChildren<Label*>())
    if (l != Label29 && l != Label30 && l != LabelBach[2] && l != LabelBach[3]) l->setAutoSize(true);
  // The labels over the walls, and the branch labels that the paths pass under, hide what
  // is behind them.
  for (Label* l : {LabelEva1, LabelEva2, LabelIti[1], LabelIti[2], LabelIti[3], LabelIti[4], LabelIti[5], LabelIti[6]}) {
    l->setTransparent(false);
    l->setColor(tcolor(ColorBlanco));
  }
  // These two keep their designed boxes, being left out of autosize, and stack their wrapped text
  // against the bottom edge.
  for (Label* l : {LabelBach[2], LabelBach[3]}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  ListBit->setFontColor(tcolor(ColorMarino));
  // One icon shared by all forty flat arrows.
  const QIcon flecha = iconoFlecha(24, false);
  for (int n = 1; n <= kFlechas; ++n) {
    Flecha[n]->setIcon(flecha);
    Flecha[n]->setIconSize(QSize(24, 24));
    Flecha[n]->setFlat(true);
  }
  BitFleIz->setIcon(iconoFlecha(34, true));
  BitFleDe->setIcon(iconoFlecha(34, false));
  for (QPushButton* b : {BitFleIz, BitFleDe}) b->setIconSize(QSize(34, 34));
  // BitRetro becomes the window's cancel button, leading back to Form2 through BitRetroClick.
  setCancelButton(BitRetro);
}

// ---------------------------------------------------------------------------
// Steps
// ---------------------------------------------------------------------------

void TFlomce::llenarLista(platform::ListBox* lista, const QStringList& lineas) {
  lista->clear();
  // Wraps with the list's own font to its row width, so no item needs sideways scrolling.
  const QFontMetrics fm(lista->font());
  const int ancho = platform::AnchoDeFila(lista);
  for (const QString& l : lineas) {
    // A line starting with '-' is a bullet: the dash comes off, the text is cut to 60 characters
    // and wrapped to the width less kSangriaVineta, and only the first piece gets the dash back
    // for its icon.
    const bool vineta = l.startsWith(QLatin1Char('-'));
    const QStringList partes = platform::PartirEnAncho(vineta ? l.mid(1, 60) : l, fm, ancho - (vineta ? kSangriaVineta : 0));
    // A bullet wrapping into two pieces adds '-piece1' unmarked and 'piece2' marked
    // kSigue|kSigueConVineta = 3; a line starting with two spaces adds kSigueEnRojo to its later
    // pieces.
    for (qsizetype k = 0; k < partes.size(); ++k) {
      lista->addItem(k == 0 && vineta ? QLatin1Char('-') + partes[k] : partes[k]);
      // A line that goes on: indented as its start, red when its start is.
      if (k > 0)
        lista->item(lista->count() - 1)
            ->setData(kRolSigue, (vineta ? kSigueConVineta : 0) | (l.startsWith(QStringLiteral("  ")) ? kSigueEnRojo : 0) | kSigue);
    }
  }
  // Every line fits the list's width: nothing to scroll sideways.
  lista->setScrollWidth(0);
  // Each refill scrolls back to the first line.
  lista->setTopIndex(0);
}

void TFlomce::MostrarExplicacion(int clave) {
  QStringList lineas = TextosDeClave(LineasInforma, NumLineasInforma, clave);
  lineas << QString();
  // Before the last step a continue prompt follows; its seven leading spaces make
  // ListExplicaDrawItem paint it in the highlight colour.
  if (PasoLomce != UltimoPasoLomce) lineas << QString(7, QLatin1Char(' ')) + TextoContinuar;
  llenarLista(ListExplica, lineas);
}

QList<QWidget*> TFlomce::partesQueParpadean(int paso) const {
  // Parts each step 1..8 brings in, toggled by TimerParTimer and settled by acabarParpadeo; steps
  // 3 and 7 both blink Shape[7], and any other step gives an empty list.
  switch (paso) {
    case 1: return {BitESO1, BitESO2, LabelMej1};
    case 2: return {BitMej1, BitMej2, LabelMej1, LabelMej2, BitFleESO2};
    case 3: return {BitBas1, BitBas2, BitBas3, BitBas4, BitBas5, LabelFPB1, LabelFPB2, Shape[7]};
    case 4: return {BitESO3};
    case 5: return {BitEva1, BitFleESO1, ImageMuro1, LabelEva1};
    case 6: return {Shape[1], Shape[3], Shape[5], Shape[9]};
    case 7: return {Shape[2], Shape[4], Shape[6], Shape[7]};
    case 8: return {LabelEva2, ImageMuro2, BitFleSel, BitFleIz, BitEva2};
    default: return {};
  }
}

QList<QWidget*> TFlomce::partesQueQuedan(int paso) const {
  QList<QWidget*> partes = partesQueParpadean(paso);
  // LabelEva1 blinks in step 5 but is not forced visible: six toggles leave it as it stood before
  // the step.
  if (paso == 5) partes.removeAll(LabelEva1);
  return partes;
}

void TFlomce::acabarParpadeo() {
  // A step left before its blinking ended keeps what it introduced: its parts are
  // settled as the sixth tick would have left them.
  if (pasoParpadeando_ >= 1 && pasoParpadeando_ <= 8 && TimerPar->Enabled()) {
    // The tick count equals the toggles already made, so an odd count means the parts stand
    // inverted and one more toggle restores them; left after three ticks, a part shown before is
    // hidden, and this toggle shows it again.
    if (TicsParpadeoPaso % 2 == 1)
      for (QWidget* w : partesQueParpadean(pasoParpadeando_)) w->setVisible(w->isHidden());
    for (QWidget* w : partesQueQuedan(pasoParpadeando_)) w->show();
  }
  pasoParpadeando_ = 0;
}

void TFlomce::ExplicacionPaso(int paso) {
  // Out-of-range steps change nothing.
  if (paso < 0 || paso > kUltimoPaso) return;
  MostrarExplicacion(50 + paso);
  if (paso == kUltimoPaso) {
    // Searches all descendants and reveals every button, bar, label and picture, skipping buttons
    // inside PanelEx; plain tooltips are cleared before the arrows get their HTML hints.
    for (QObject* o : findChildren<QObject*>()) {
      if (auto* b = qobject_cast<QPushButton*>(o)) {
        if (b->parentWidget() == PanelEx) continue;
        b->show();
        b->setToolTip(QString());
      } else if (auto* s = qobject_cast<platform::Shape*>(o)) {
        s->show();
      } else if (auto* l = qobject_cast<platform::Label*>(o)) {
        l->show();
      } else if (auto* p = qobject_cast<platform::PictureBox*>(o)) {
        p->show();
      }
    }
    for (int n = 1; n <= kFlechas; ++n) Flecha[n]->setToolTip(platform::HtmlDeHint(PistasBotones[n]));
  }
  // Restarts blinking from tick 0; TimerParTimer toggles parts only for steps 1..8, and for other
  // steps the ticks just count.
  TicsParpadeoPaso = 0;
  pasoParpadeando_ = paso;
  TimerPar->setEnabled(true);
}

void TFlomce::BitFleDeClick(QObject*) {
  // Forward stops at kUltimoPaso; a click there replays the last step.
  if (PasoLomce < kUltimoPaso) ++PasoLomce;
  // Stops LabelFle blinking and leaves it shown.
  Timerfle->setEnabled(false);
  LabelFle->show();
  BitFleIz->setEnabled(PasoLomce != 0);
  BitFleDe->setEnabled(PasoLomce != kUltimoPaso);
  // The old step must settle before ExplicacionPaso overwrites pasoParpadeando_ and the tick
  // count, else its parts could stay hidden mid-blink.
  acabarParpadeo();
  ExplicacionPaso(PasoLomce);
}

void TFlomce::BitFleIzClick(QObject*) {
  // Back stops at 0 and, unlike forward, leaves Timerfle running.
  if (PasoLomce > 0) --PasoLomce;
  BitFleIz->setEnabled(PasoLomce != 0);
  BitFleDe->setEnabled(PasoLomce != kUltimoPaso);
  acabarParpadeo();
  ExplicacionPaso(PasoLomce);
}

void TFlomce::TimerParTimer(QObject*) {
  const int paso = pasoParpadeando_;
  if (paso >= 1 && paso <= 8) {
    // Toggles on each tick; at a step's sixth tick (TicsParpadeoPaso 5, past 4) the parts have
    // toggled six times, back to their state before the step, then its lasting parts are shown and
    // the timer stops.
    for (QWidget* w : partesQueParpadean(paso)) w->setVisible(w->isHidden());
    if (TicsParpadeoPaso > 4) {
      for (QWidget* w : partesQueQuedan(paso)) w->show();
      TimerPar->setEnabled(false);
      pasoParpadeando_ = 0;
    }
  }
  ++TicsParpadeoPaso;
}

void TFlomce::TimerfleTimer(QObject*) {
  ++TicsFlecha;
  LabelFle->setVisible(LabelFle->isHidden());
  // Once TicsFlecha passes 20 the label stops blinking and stays shown.
  if (TicsFlecha > 20) {
    Timerfle->setEnabled(false);
    LabelFle->show();
  }
}

void TFlomce::PaintBoxPaint(QObject* Sender) {
  auto* caja = qobject_cast<platform::PictureBox*>(Sender);
  // Only picture boxes are painted; any other Sender is ignored.
  if (!caja) return;
  // The white-to-green gradient, one colour a row. On screen each row is one plain fill
  // (sixteen blocks repaint whenever the window shows); the picture itself is made only
  // when something draws into it or reads it, with the same rows.
  const QSize tam = caja->size();
  const int alto = tam.height();
  constexpr TColor desde = ColorBlanco, hasta = ColorVerdeOscuro;
  // TColor is read with red in the low byte and blue in bits 16 to 23.
  const int r0 = int(desde & 0xFF), g0 = int((desde >> 8) & 0xFF), b0 = int((desde >> 16) & 0xFF);
  const int r1 = int(hasta & 0xFF), g1 = int((hasta >> 8) & 0xFF), b1 = int((hasta >> 16) & 0xFF);
  QList<QColor> filas;
  filas.reserve(qMax(alto, 0));
  // Row i takes start + round(i × (end − start) / alto) per channel, so row 0 is the start colour
  // and the last row stops one step short of the end; a channel going 255 to 0 over 41 rows gives
  // row 20 the value 255 − 124 = 131. A zero height makes no rows and no division.
  for (int i = 0; i < alto; ++i)
    filas << QColor(r0 + platform::Redondear(i * (double(r1 - r0) / alto)), g0 + platform::Redondear(i * (double(g1 - g0) / alto)),
                    b0 + platform::Redondear(i * (double(b1 - b0) / alto)));
  caja->setPictureDiferida(
      tam,
      [filas, ancho = tam.width()](QPainter& p) {
        for (int y = 0; y < filas.size(); ++y) p.fillRect(0, y, ancho, 1, filas[y]);
      },
      [tam] {
        QImage hecha(tam, QImage::Format_RGB32);
        hecha.fill(Qt::white);
        platform::ImageCanvas lienzo(&hecha);
        DegradadoVertical(lienzo, QRect(QPoint(0, 0), tam), desde, hasta);
        return hecha;
      },
      true);
  // With a clear brush, later drawing on the box's canvas does not fill over the gradient.
  caja->canvas().setBrushStyle(platform::BrushStyle::Clear);
}

void TFlomce::ListExplicaDrawItem(platform::ListBox* lista, int Index, const QRect& Rect, platform::EstadoItem) {
  platform::Canvas& c = lista->canvas();
  const QString texto = lista->itemText(Index);
  // No item, or no stored marks, counts as a plain line.
  const int sigue = lista->item(Index) ? lista->item(Index)->data(kRolSigue).toInt() : 0;
  // Red for a line starting with two spaces or a continuation of one; otherwise the colour is left
  // as the canvas has it.
  if (texto.startsWith(QStringLiteral("  ")) || (sigue & kSigueEnRojo)) c.setFontColor(tcolor(ColorResaltado));
  c.fillRect(Rect);
  // A continuation is indented only when it goes on a bullet, lining up with the bullet's text.
  if (sigue & kSigue) {
    c.textOut(Rect.left() + ((sigue & kSigueConVineta) ? kSangriaVineta : 0), Rect.top(), texto);
  } else if (texto.startsWith(QLatin1Char('-'))) {
    // The dash is replaced by picture 3 of Programa().iconosGrados() when that strip exists; the
    // text, again cut to 60 characters, starts at kSangriaVineta.
    if (platform::ImageStrip* iconos = Programa().iconosGrados()) iconos->draw(c, Rect.left() + 2, Rect.top(), 3);
    c.textOut(Rect.left() + kSangriaVineta, Rect.top(), texto.mid(1, 60));
  } else {
    c.textOut(Rect.left(), Rect.top(), texto);
  }
}

// Each activation refills the explanation with the key-50 texts whatever the step; only the
// continue prompt depends on PasoLomce.
void TFlomce::FormActivate() { MostrarExplicacion(50); }

void TFlomce::volverAItinerarios() {
  // Both BitRetro and closing the window come here.
  hide();
  platform::App::instancia().mostrar(Form2);
}

void TFlomce::BitRetroClick(QObject*) { volverAItinerarios(); }

void TFlomce::FormClose(platform::CloseAction&) { volverAItinerarios(); }

// ---------------------------------------------------------------------------
// Information panel
// ---------------------------------------------------------------------------

void TFlomce::MostrarInformaLista(int clave) {
  llenarLista(ListBit, TextosDeClave(LineasInforma, NumLineasInforma, clave));
}

void TFlomce::MostrarMateriasLista(int primera, int segunda) {
  // A title line with one leading space (not red, which needs two), the subjects of primera, then
  // for a second key a blank line and its subjects.
  QStringList lineas{QLatin1Char(' ') + TituloMaterias};
  lineas << TextosDeClave(LineasMaterias, NumLineasMaterias, primera);
  if (segunda > 0) lineas << QString() << TextosDeClave(LineasMaterias, NumLineasMaterias, segunda);
  llenarLista(ListBit, lineas);
}

void TFlomce::BitFleESO1Click(QObject* Sender) {
  int n = 1;
  while (n <= kFlechas && Flecha[n] != Sender) ++n;
  if (n > kFlechas) return;
  const DatosFlecha& f = kTablaFlechas[n - 1];
  // The maze edition starts a roll of PanelEx; the classic program hides it so the slide starts
  // from nothing.
  if (EdicionLaberinto())
    platform::TransicionRollo(PanelEx, 0);
  else
    PanelEx->hide();
  // The list replaces the calendar grid in the shared area.
  ListBit->show();
  grid->hide();
  if (f.materias)
    MostrarMateriasLista(f.clave, f.segunda);
  else
    MostrarInformaLista(f.clave);
  // The panel slides in from nothing, or in the maze edition rolls in at its designed height.
  deslizamiento.deslizar(PanelEx, 1);
}

void TFlomce::TimerSlideTimer(QObject*) { deslizamiento.paso(); }

void TFlomce::BitImplantaClick(QObject*) {
  // Stops any slide mid-way, then restores at least the designed height so the grid fits.
  deslizamiento.parar();
  PanelEx->resize(PanelEx->width(), qMax(PanelEx->height(), kAltoPanelEx));
  // The maze edition rolls the panel in with the calendar; the classic program shows it at once.
  const bool rollo = EdicionLaberinto();
  if (rollo) {
    platform::TransicionRollo(PanelEx, 0);
  } else {
    PanelEx->show();
    PanelEx->raise();
  }
  grid->show();
  grid->setRowCount(kFilasCalendario);
  ListBit->hide();
  const CalendarioLomce cal = CalendarioImplantacion();
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < kFilasCalendario; ++r) grid->setCell(c, r, cal[c][r]);
  // The dates' column is 60 wide or as wide as its widest date in bold; the texts' column
  // 300 or the rest of the grid.
  QFont negrita = grid->font();
  negrita.setBold(true);
  int anchoFechas = 60;
  // Date column: 60, or the widest bold date plus 6; a 70-wide date gives 76.
  for (const QString& f : cal[0]) anchoFechas = qMax(anchoFechas, QFontMetrics(negrita).horizontalAdvance(f) + 6);
  grid->setColWidth(0, anchoFechas);
  // Text column: at least 300, else what the viewport leaves after the dates; a 380-wide viewport
  // with 76 for dates gives 304.
  grid->setColWidth(1, qMax(300, grid->maximumViewportSize().width() - anchoFechas));
  // Second call of the roll, made once the grid is filled.
  if (rollo) platform::TransicionRollo(PanelEx, 1);
}

void TFlomce::gridDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda) {
  platform::Canvas& c = grid->canvas();
  c.setFontName(FuenteRotulos);
  c.setFontSize(10);
  // Dates in bold maroon, texts in black, with the font set for each cell.
  c.setBold(ACol == 0);
  c.setFontColor(ACol == 0 ? tcolor(ColorGranate) : QColor(Qt::black));
  // Rows 1, 4, 7 and 9 get the cream fill, the rest light blue.
  const bool separador = ARow == 1 || ARow == 4 || ARow == 7 || ARow == 9;
  c.setBrushColor(separador ? ColorCrema : ColorAzulClaro);
  c.fillRect(Rect);
  c.textOut(Rect.left(), Rect.top(), grid->cell(ACol, ARow));
}

void TFlomce::BotCerrarClick(QObject*) {
  // The maze edition rolls the panel away and leaves the calendar button where it is.
  if (EdicionLaberinto()) {
    platform::OcultarPanelRollo(PanelEx);
  } else {
    PanelEx->hide();
    BitImplanta->hide();
  }
  // Any slide or blinking stops, and the explanation returns to the last step, which reveals the
  // diagram again and restarts the tick count.
  TimerSlide->setEnabled(false);
  TimerPar->setEnabled(false);
  pasoParpadeando_ = 0;
  ExplicacionPaso(UltimoPasoLomce);
}
