/*
 * Runs the guidance wizard window. It has a start panel with a scrolling introduction and two
 * paths, ESO and Bachillerato. Each path has three arrows whose texts rise one after another, then
 * a helicopter flies to the chosen arrow's option buttons, and each button hides the wizard and
 * opens a module window. The constructor and FormCreate lay the window out once, and FormActivate
 * fills the texts and, on a first activation, starts the introduction. Six timers drive the
 * animations and share the file-level globals below, so each click first stops all of them through
 * PararAnimacionesAsistente before starting its own.
 */
#include "shell/asistente.h"

#include <QFontMetrics>
#include <QPushButton>
#include <climits>
#include <vector>

#include "data/enlace.h"
#include "data/enlace_aspecto.h"
#include "platform/app.h"
#include "platform/crear.h"
#include "platform/imagen.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/texto.h"
#include "platform/timer.h"
#include "shell/modulos.h"
#include "shell/principal.h"

// The wizard window, built by the start-up with the other module windows that wait for the main
// form.
TForm5* Form5 = nullptr;

// The wizard's arrows are resources of the static library: they are registered here.
static void iniciarRecursosAsistente() { Q_INIT_RESOURCE(asistente); }

// The arrow whose options are wanted: 2 to 4 on the ESO path, 6 to 8 on Bachillerato, 9 while the
// start panel is up. MostrarOpcionesAsistente shows buttons only for 2, 3, 4, 6, 7 and 8.
int OpcionAsistente = 0;
// Texts indexed 1 to 20: 1 to 3 rise on the ESO path, 10 to 12 on Bachillerato, and 19 is the
// start panel's introduction; 6, 8 and 9 only feed hints.
platform::Tabla<QString, 1, 20> TextosAsistente;
// Which text is rising: 1 to 3 on a path, 6 while the introduction scrolls, 0 when no text
// animation runs.
int IndiceTexto = 0;
// Ticks since the current text started; MoverTexto waits five ticks before moving and blinks the
// arrow every third tick.
int ContadorTexto = 0;
// Pixels a text climbs per tick; TimerComienzo slides a text panel twice this far.
int PasoTexto = 2;
// The y a risen text goes back to: Panel1's height, so it restarts just under the panel's lower
// edge.
int AlturaTexto = 0, AlturaInicio = 0;
// Panel1's designed x, recorded in FormCreate; the slide-in stops once the panel is left of it.
int PosicionPanelTexto = 0;
// 1 until a path is chosen; only then does FormActivate open the start panel and its scrolling
// text.
Byte PrimeraVezAsistente = 1;
// Which path panel TimerComienzo is sliding in; each is cleared when its slide ends.
Byte ComienzoESO = 0, ComienzoBachillerato = 0;
// Flight ticks so far, shared by both helicopters; a flight ends at kTicksVuelo.
int PasoVuelo = 0;
// Per-tick move of the helicopter, set by the arrow clicked.
int VueloX = 0, VueloY = 0;

namespace {

using platform::Label;
using platform::ListBox;
using platform::Panel;
using platform::PictureBox;
using platform::tcolor;

// At 100 ms per tick, a flight lasts 2.6 s and carries the helicopter 26 × 4 = 104 px to the right
// and, when VueloY is 2, 52 px down.
constexpr int kTicksVuelo = 26;

// Where the information lists open: over the left of the text panel, left of the arrows.
const QRect kLugarListaEso(8, 130, 280, 200);
const QPoint kLugarListaBachi(8, 130);
// The strip at the foot of the ESO list that its close button takes.
constexpr int kPieListaEso = 30;

// Caption lines joined with the platform's line break; an empty entry is an empty line.
QString lineas(std::initializer_list<QString> partes) {
  QString r;
  bool primera = true;
  for (const QString& p : partes) {
    if (!primera) r += QLatin1Char('\n');
    r += p;
    primera = false;
  }
  return r;
}

void ponerHint(QWidget* w, const QString& texto) { w->setToolTip(platform::HtmlDeHint(texto)); }

// Button captions are shown literally (an "&" is not a mnemonic).
void ponerCaption(QPushButton* b, const QString& texto) {
  b->setText(QString(texto).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
// Undoes ponerCaption's doubling, so a hint quotes a button's caption as it reads on screen.
QString captionDe(const QPushButton* b) { return QString(b->text()).replace(QStringLiteral("&&"), QStringLiteral("&")); }

// The Bachillerato arrows use their own picture; the three ESO arrows share the other.
QImage flechaAsistente(bool bachillerato) {
  return platform::LeerImagen(bachillerato ? QStringLiteral(":/asistente/flecha_bachi.png")
                                           : QStringLiteral(":/asistente/flecha_eso.png"));
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

TForm5::TForm5() {
  // Registered before any widget is made: valoresDeDiseno already reads the arrow pictures from
  // these resources.
  iniciarRecursosAsistente();
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Asistente"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  crearComponentes();
  conectar();
}

void TForm5::crearComponentes() {
  // Creation order is stacking order: the background first, so it lies under everything, and
  // valoresDeDiseno last, because it walks and hides every child made before it.
  crearFondo();
  crearPanelInicio();
  crearPanelEso();
  crearPanelBachi();
  crearBotones();
  crearComponentesSinLugar();
  valoresDeDiseno();
}

void TForm5::crearFondo() {
  using platform::crear;
  QWidget* raiz = cliente();

  // The design size of the whole window; FormCreate later centres the panels in the real client
  // area.
  Fondo = crear<PictureBox>(raiz, "Fondo", QRect(0, 0, 1024, 768));
}

void TForm5::crearPanelInicio() {
  using platform::crear;
  QWidget* raiz = cliente();

  PInicio = crear<Panel>(raiz, "PInicio", QRect(299, 143, 425, 481));
  TiledBitmap8 = crear<PictureBox>(PInicio, "TiledBitmap8", QRect(0, 0, 425, 481));
  Panel9 = crear<Panel>(PInicio, "Panel9", QRect(24, 24, 377, 250));
  Textoinicio = crear<Label>(Panel9, "Textoinicio", QRect(8, 57, 361, 200));
  Panel2 = crear<Panel>(PInicio, "Panel2", QRect(40, 330, 160, 110));
  Panel3 = crear<Panel>(PInicio, "Panel3", QRect(225, 330, 160, 110));
}

void TForm5::crearPanelEso() {
  using platform::crear;
  QWidget* raiz = cliente();

  // ESO path. The arrows sit right of their text labels; the helicopter starts at the text
  // panel's right edge and lands right of the arrows, just over its option buttons. The
  // information lists open over the left of the text panel, clear of every option, arrow
  // and landing place.
  PanelEso = crear<Panel>(raiz, "PanelEso", QRect(159, 97, 705, 513));
  L41 = crear<Label>(PanelEso, "L41", QRect(8, 6, 689, 24));
  p4 = crear<Panel>(PanelEso, "p4", QRect(8, 36, 409, 345));
  TiledBitmap2 = crear<PictureBox>(p4, "TiledBitmap2", QRect(0, 0, 409, 345));
  LabelT1 = crear<Label>(p4, "LabelT1", QRect(155, 260, 161, 57));
  LabelT2 = crear<Label>(p4, "LabelT2", QRect(155, 140, 161, 57));
  LabelT3 = crear<Label>(p4, "LabelT3", QRect(155, 20, 161, 57));
  LabelCentro = crear<Label>(p4, "LabelCentro", QRect(8, 150, 143, 44));
  // The panel the rising texts run in. It starts at x 358, partly outside p4's 409 px width, and
  // slides left into place when the path opens.
  Panel1 = crear<Panel>(p4, "Panel1", QRect(358, 262, 161, 57));
  // Placed at y 57, the height of its panel, so the text starts just out of sight under the lower
  // edge and rises into view.
  texto4 = crear<Label>(Panel1, "texto4", QRect(0, 57, 161, 57));
  // Arrows belong to PanelEso, so p4's top (36) is added to their label's top. The 13 centres a 31
  // px arrow beside a 57 px label: (57 − 31) / 2 = 13.
  Image2 = crear<PictureBox>(PanelEso, "Image2", 328, 36 + 20 + 13, 31, 31);
  Image3 = crear<PictureBox>(PanelEso, "Image3", 328, 36 + 140 + 13, 31, 31);
  Image4 = crear<PictureBox>(PanelEso, "Image4", 328, 36 + 260 + 13, 31, 31);
  he = crear<PictureBox>(PanelEso, "he", QRect(409, 36, 90, 40));
  he->setAttribute(Qt::WA_TransparentForMouseEvents);  // a picture: clicks reach what is under it
  // Option buttons under the helicopter's landing place of their arrow.
  BDejar = crear<QPushButton>(PanelEso, "BDejar", QRect(470, 115, 220, 28));
  BGarantia = crear<QPushButton>(PanelEso, "BGarantia", QRect(470, 84, 220, 28));
  BotDiversi = crear<QPushButton>(PanelEso, "BotDiversi", QRect(470, 146, 220, 28));
  Biti = crear<QPushButton>(PanelEso, "Biti", QRect(470, 283, 220, 28));
  BtGM = crear<QPushButton>(PanelEso, "BtGM", QRect(470, 252, 220, 28));
  CatTit = crear<QPushButton>(PanelEso, "CatTit", QRect(470, 314, 220, 28));
  BcBachi = crear<QPushButton>(PanelEso, "BcBachi", QRect(470, 452, 220, 28));
  BotProfe = crear<QPushButton>(PanelEso, "BotProfe", QRect(470, 483, 220, 28));
  // Made after the option buttons so that, when shown, it lies above them.
  PanelDiversifi = crear<Panel>(PanelEso, "PanelDiversifi", kLugarListaEso);
  ListBox1 = crear<ListBox>(PanelDiversifi, "ListBox1", PanelDiversifi->rect());
  // Bottom right of the 280 × 200 list: 200 − 26 = 174, the same offset BotDiversiClick keeps
  // after resizing.
  BotCerrar = crear<QPushButton>(PanelDiversifi, "BotCerrar", QRect(208, 174, 68, 24));
}

void TForm5::crearPanelBachi() {
  using platform::crear;
  QWidget* raiz = cliente();

  PanelBachi = crear<Panel>(raiz, "PanelBachi", QRect(159, 97, 705, 513));
  Lb1 = crear<Label>(PanelBachi, "Lb1", QRect(8, 6, 689, 24));
  Pb = crear<Panel>(PanelBachi, "Pb", QRect(8, 36, 409, 345));
  TiledBitmap1 = crear<PictureBox>(Pb, "TiledBitmap1", QRect(0, 0, 409, 345));
  LabelT7 = crear<Label>(Pb, "LabelT7", QRect(155, 20, 161, 57));
  LabelT6 = crear<Label>(Pb, "LabelT6", QRect(155, 100, 161, 57));
  LabelT5 = crear<Label>(Pb, "LabelT5", QRect(155, 270, 161, 57));
  LabelCentroB = crear<Label>(Pb, "LabelCentroB", QRect(8, 160, 143, 44));
  // Bachillerato's text panel, with the same place and role as Panel1 on the ESO path.
  Panel5 = crear<Panel>(Pb, "Panel5", QRect(358, 262, 161, 57));
  TextoBa = crear<Label>(Panel5, "TextoBa", QRect(0, 57, 161, 57));
  Image6 = crear<PictureBox>(PanelBachi, "Image6", 328, 36 + 20 + 13, 31, 31);
  Image7 = crear<PictureBox>(PanelBachi, "Image7", 328, 36 + 100 + 13, 31, 31);
  Image8 = crear<PictureBox>(PanelBachi, "Image8", 328, 36 + 270 + 13, 31, 31);
  // Starts lower than `he` because the flight start is set again by whichever arrow is clicked.
  HeB = crear<PictureBox>(PanelBachi, "HeB", QRect(409, 79, 90, 40));
  HeB->setAttribute(Qt::WA_TransparentForMouseEvents);
  BotFP = crear<QPushButton>(PanelBachi, "BotFP", QRect(470, 127, 220, 28));
  BotFP2 = crear<QPushButton>(PanelBachi, "BotFP2", QRect(470, 158, 220, 28));
  BiCar = crear<QPushButton>(PanelBachi, "BiCar", QRect(470, 276, 220, 28));
  BFpTitGsAsis = crear<QPushButton>(PanelBachi, "BFpTitGsAsis", QRect(470, 245, 220, 28));
  BitiB = crear<QPushButton>(PanelBachi, "BitiB", QRect(470, 338, 220, 28));
  CatTitB = crear<QPushButton>(PanelBachi, "CatTitB", QRect(470, 307, 220, 28));
  BConsejoAsis = crear<QPushButton>(PanelBachi, "BConsejoAsis", QRect(470, 415, 220, 28));
  BotProfeB = crear<QPushButton>(PanelBachi, "BotProfeB", QRect(470, 446, 220, 28));
  PanelFP2 = crear<Panel>(PanelBachi, "PanelFP2", QRect(kLugarListaBachi, QSize(300, 190)));
  // The list starts under a 30 px strip, where BotCerrar2 sits at the top right.
  ListFP2 = crear<ListBox>(PanelFP2, "ListFP2", QRect(0, 30, 300, 160));
  BotCerrar2 = crear<QPushButton>(PanelFP2, "BotCerrar2", QRect(228, 3, 68, 24));
}

void TForm5::crearBotones() {
  using platform::crear;
  QWidget* raiz = cliente();

  BotRetroAsis = crear<QPushButton>(raiz, "BotRetroAsis", QRect(872, 712, 130, 34));
  BotEso = crear<QPushButton>(raiz, "BotEso", QRect(299, 648, 180, 34));
  BotBachi = crear<QPushButton>(raiz, "BotBachi", QRect(544, 648, 180, 34));
}

void TForm5::crearComponentesSinLugar() {
  // 50 ms ticks for the slide-in, 100 ms for rising texts and flights, 70 ms for the
  // introduction's scroll.
  TimerComienzo = new platform::Timer(this, "TimerComienzo", 50);
  TimerMueTexFleESO = new platform::Timer(this, "TimerMueTexFleESO", 100);
  TimerMueTexFleBACHI = new platform::Timer(this, "TimerMueTexFleBACHI", 100);
  TimerMueTexBotBACHI = new platform::Timer(this, "TimerMueTexBotBACHI", 70);
  TimerVuela = new platform::Timer(this, "TimerVuela", 100);
  TimerVuela2 = new platform::Timer(this, "TimerVuela2", 100);
}

void TForm5::valoresDeDiseno() {
  // Design values by class: flat panels, labels wrapped and centred at the top, buttons
  // reached by tab only.
  for (Panel* p : findChildren<Panel*>()) p->setBevel(false);
  for (Label* l : findChildren<Label*>()) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  // Tab focus only: a click on a button does not take the focus from where it is.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setFocusPolicy(Qt::TabFocus);
  // Hidden at design: the two paths with their arrow texts and option buttons, the
  // helicopters, the information lists.
  for (QWidget* w : std::initializer_list<QWidget*>{
           PanelEso,  p4,        LabelT1,   LabelT2,      LabelT3,      Panel1,   texto4,         he,        BDejar,
           BGarantia, BotDiversi, Biti,     BtGM,         CatTit,       BcBachi,  BotProfe,       PanelDiversifi,
           PanelBachi, Pb,       LabelT7,   LabelT6,      LabelT5,      Panel5,   TextoBa,        HeB,       BotFP,
           BotFP2,    BiCar,     BFpTitGsAsis, BitiB,     CatTitB,      BConsejoAsis, BotProfeB,  PanelFP2})
    w->hide();

  Textoinicio->setAutoSize(true);
  Panel2->setCaption(QStringLiteral("ESO"));
  Panel3->setCaption(QStringLiteral("BACHILL."));
  for (Panel* p : {Panel2, Panel3}) {
    p->setFont(FuenteDe(CaraVentanas, 16, true));
    p->setFontColor(tcolor(ColorMarino));
    p->setBevel(true);
    p->setCursor(Qt::PointingHandCursor);
  }
  for (Label* l : {L41, Lb1}) l->setCursor(Qt::PointingHandCursor);
  // The arrows, hidden until their text has risen.
  for (PictureBox* f : {Image2, Image3, Image4, Image6, Image7, Image8}) {
    // The path is told by which arrow it is: Image6 to Image8 belong to Bachillerato.
    f->setPicture(flechaAsistente(f == Image6 || f == Image7 || f == Image8));
    f->setCursor(Qt::PointingHandCursor);
    f->hide();
  }
  for (PictureBox* h : {he, HeB}) h->setTransparent(true);
  for (Panel* p : {PanelDiversifi, PanelFP2}) p->setBevel(true);
}

void TForm5::conectar() {
  // Connects a widget's clicked signal to a handler that receives that widget as Sender. The
  // widget's own type is taken from the pointer, so panels, labels, pictures and buttons all fit.
  auto clic = [this](auto* emisor, void (TForm5::*h)(QObject*)) {
    connect(emisor, &std::remove_pointer_t<decltype(emisor)>::clicked, this, [this, emisor, h] { (this->*h)(emisor); });
  };
  // A path opens from its title label, its start-panel tile or its foot button alike.
  clic(L41, &TForm5::L41Click);
  clic(Panel2, &TForm5::L41Click);
  clic(BotEso, &TForm5::L41Click);
  clic(TiledBitmap2, &TForm5::TiledBitmap2Click);
  clic(Lb1, &TForm5::Lb1Click);
  clic(Panel3, &TForm5::Lb1Click);
  clic(BotBachi, &TForm5::Lb1Click);
  clic(TiledBitmap1, &TForm5::TiledBitmap1Click);
  clic(Image2, &TForm5::Image2Click);
  clic(Image3, &TForm5::Image3Click);
  clic(Image4, &TForm5::Image4Click);
  clic(Image6, &TForm5::Image6Click);
  clic(Image7, &TForm5::Image7Click);
  clic(Image8, &TForm5::Image8Click);
  clic(BGarantia, &TForm5::BGarantiaClick);
  clic(BDejar, &TForm5::BDejarClick);
  clic(BotProfe, &TForm5::BotProfeClick);
  clic(BotProfeB, &TForm5::BotProfeClick);
  clic(CatTit, &TForm5::CatTitClick);
  clic(CatTitB, &TForm5::CatTitClick);
  clic(BtGM, &TForm5::BtGMClick);
  clic(BcBachi, &TForm5::BcBachiClick);
  clic(Biti, &TForm5::BitiClick);
  clic(BitiB, &TForm5::BitiClick);
  clic(BiCar, &TForm5::BiCarClick);
  clic(BFpTitGsAsis, &TForm5::BFpTitGsAsisClick);
  clic(BConsejoAsis, &TForm5::BConsejoAsisClick);
  clic(BotDiversi, &TForm5::BotDiversiClick);
  clic(BotFP, &TForm5::BotFPClick);
  clic(BotFP2, &TForm5::BotFP2Click);
  clic(BotCerrar, &TForm5::BotCerrarClick);
  clic(BotCerrar2, &TForm5::BotCerrar2Click);
  clic(BotRetroAsis, &TForm5::BotRetroAsisClick);

  // The platform timers call plain callbacks; each one passes its timer as Sender, as the handlers
  // expect.
  TimerComienzo->OnTimer = [this] { TimerComienzoTimer(TimerComienzo); };
  TimerMueTexFleESO->OnTimer = [this] { TimerMueTexFleESOTimer(TimerMueTexFleESO); };
  TimerMueTexFleBACHI->OnTimer = [this] { TimerMueTexFleBACHITimer(TimerMueTexFleBACHI); };
  TimerMueTexBotBACHI->OnTimer = [this] { TimerMueTexBotBACHITimer(TimerMueTexBotBACHI); };
  TimerVuela->OnTimer = [this] { TimerVuelaTimer(TimerVuela); };
  TimerVuela2->OnTimer = [this] { TimerVuela2Timer(TimerVuela2); };
}

void TForm5::FormCreate() {
  // 1. Window: the whole screen at 0, 0 (small screens and centring as every window).
  AjustesDeVentana(this);
  // Placed at the origin before centring, so centrar starts from a known place.
  move(0, 0);
  if (CentrarVentanas) centrar();
  {
    QPalette p = cliente()->palette();
    p.setColor(QPalette::Window, tcolor(ColorAzulClaro));
    cliente()->setPalette(p);
  }
  // 2. Hints show at once from here on.
  platform::App::instancia().setPausaPistas(0);

  // 3. Pictures.
  RellenarMosaico(Fondo, *ImagenSuelo);
  he->setPicture(*ImagenHeli);
  HeB->setPicture(*ImagenHeli);
  // The helicopter takes its picture's size, or keeps its designed 90 × 40 when the picture failed
  // to load; HeB copies whichever size results.
  he->resize(ImagenHeli->isNull() ? he->size() : ImagenHeli->size());
  HeB->resize(he->size());
  for (PictureBox* t : {TiledBitmap8, TiledBitmap2, TiledBitmap1}) RellenarMosaico(t, *ImagenParte);

  // 4. Colours.
  for (Panel* p : {PanelBachi, PInicio, PanelEso}) p->setColor(tcolor(ColorPanelAsistente));
  for (Label* l : {LabelT1, LabelT2, LabelT3, LabelT5, LabelT6, LabelT7, LabelCentro, LabelCentroB}) {
    l->setColor(tcolor(ColorRotuloAsistente));
    l->setTransparent(false);
  }
  for (Panel* p : {Panel1, Panel5, Panel9, Panel2, Panel3}) p->setColor(tcolor(ColorRotuloAsistente));

  // 5. Panels centred in the window.
  const int an = cliente()->width(), al = cliente()->height();
  // With a 1024 × 768 client area this gives the designed places: PanelEso at x (1024 − 705) / 2 =
  // 159, y (768 − 513) / 2 − 30 = 97, and PInicio at 299, 143.
  for (Panel* p : {PInicio, PanelBachi, PanelEso}) p->move((an - p->width()) / 2, p->y());
  for (Panel* p : {PanelEso, PanelBachi}) p->move(p->x(), (al - p->height()) / 2 - 30);
  PInicio->move(PInicio->x(), (al - PInicio->height()) / 2);

  // 6. The arrow-text labels take the yellow panel's size.
  for (Label* l : {LabelT1, LabelT2, LabelT3, LabelT5, LabelT6, LabelT7}) l->resize(Panel1->size());

  // 7. Animation state.
  PosicionPanelTexto = Panel1->x();
  PasoTexto = 2;
  ContadorTexto = 0;
  ComienzoESO = 0;
  ComienzoBachillerato = 0;
  // Both are 57, Panel1's height: the y that texto4, TextoBa and Textoinicio restart from.
  AlturaTexto = AlturaInicio = Panel1->height();
  PasoVuelo = 0;
  IndiceTexto = 1;
  PrimeraVezAsistente = 1;
  OpcionAsistente = 0;
  // Cleared so texts from an earlier run are gone; FormActivate fills the entries it uses.
  for (int i = 1; i <= 20; ++i) TextosAsistente[i].clear();

  // 8. Fonts by class.
  const Letra rotulos{FuenteRotulos, 10, false};
  EstilarVentana(this, {.boton = rotulos, .rotulo = rotulos, .lista = {FuenteTexto, 10, false}});

  // 9. Captions and hints.
  ponerCaption(BConsejoAsis, txt[52]);
  ponerCaption(BotCerrar, txt[13]);
  ponerCaption(BotCerrar2, txt[13]);
  ponerCaption(Biti, txt[21]);
  ponerCaption(BitiB, txt[21]);
  ponerCaption(BcBachi, txt[600]);
  ponerCaption(BDejar, txt[587] + QLatin1Char(' ') + txt[588]);
  ponerCaption(BGarantia, txt[263]);
  L41->setCaption(txt[601]);
  ponerCaption(BtGM, txt[113]);
  ponerCaption(BFpTitGsAsis, txt[47]);
  Lb1->setCaption(txt[602]);
  ponerCaption(BotRetroAsis, txt[82]);
  ponerCaption(BotDiversi, txt[555]);
  ponerCaption(BiCar, txt[46]);
  for (QPushButton* b : {BotProfe, BotProfeB}) {
    ponerCaption(b, txt[623]);
    ponerHint(b, txt[641]);
  }
  for (QPushButton* b : {CatTit, CatTitB}) {
    ponerCaption(b, txt[103]);
    ponerHint(b, txt[224]);
  }
  ponerCaption(BotBachi, txt[33]);
  ponerCaption(BotEso, txt[12]);
  LabelCentro->setCaption(txt[493]);
  LabelCentroB->setCaption(txt[493]);
  ponerCaption(BotFP, QStringLiteral("de FP_GS a ") + txt[46]);
  ponerHint(BotFP, txt[320]);
  ponerCaption(BotFP2, QStringLiteral("de FP_GM a FP_GS"));

  // 10. Arrow hints and the window caption.
  ponerHint(Image2, lineas({captionDe(BDejar), txt[263], txt[555]}));
  ponerHint(Image3, lineas({txt[21], txt[113], captionDe(CatTit)}));
  ponerHint(Image7, lineas({captionDe(BiCar), captionDe(BFpTitGsAsis), captionDe(BitiB), captionDe(CatTitB)}));
  ponerHint(Image8, captionDe(BConsejoAsis));
  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);
}

// ---------------------------------------------------------------------------
// Activation, texts
// ---------------------------------------------------------------------------

void TForm5::FormActivate() {
  // Rebuilt on every activation, so the captions and hints always come from the current txt table.
  TextosAsistente[19] =
      lineas({txt[457], QString(), txt[458], txt[459], txt[460], QString(), txt[461], txt[462], txt[463], txt[464], txt[465]});
  TextosAsistente[1] = lineas({txt[498], txt[499]});
  LabelT1->setCaption(TextosAsistente[1]);
  ponerHint(Image4, lineas({txt[466], txt[467], txt[468], txt[469], txt[470], txt[471]}));
  TextosAsistente[2] = txt[492];
  LabelT2->setCaption(TextosAsistente[2]);
  TextosAsistente[3] = lineas({txt[485], txt[486]});
  LabelT3->setCaption(TextosAsistente[3]);

  TextosAsistente[6] = lineas({txt[494], txt[495], txt[496], txt[497]});
  ponerHint(BtGM, TextosAsistente[6]);
  TextosAsistente[8] = lineas({txt[504], txt[505], txt[506], txt[507], txt[508]});
  ponerHint(Biti, TextosAsistente[8]);
  TextosAsistente[9] = lineas({txt[509], txt[510]});
  ponerHint(BcBachi, TextosAsistente[9]);

  // Copies for the Bachillerato path: MoverTexto with n = 14 reads entries 10 to 12, i.e. 9 +
  // IndiceTexto.
  TextosAsistente[10] = TextosAsistente[1];
  LabelT5->setCaption(TextosAsistente[10]);
  TextosAsistente[11] = TextosAsistente[2];
  LabelT6->setCaption(TextosAsistente[2]);
  TextosAsistente[12] = txt[484];
  LabelT7->setCaption(TextosAsistente[12]);
  ponerHint(Image6, TextosAsistente[12]);
  ponerHint(BConsejoAsis, txt[557]);
  ponerHint(BitiB, TextosAsistente[8]);
  ponerHint(BFpTitGsAsis, lineas({txt[472], txt[473], txt[474], txt[475]}));
  ponerHint(BiCar, lineas({txt[476], txt[477], txt[478], txt[479]}));

  PanelFP2->hide();
  PanelDiversifi->hide();

  // Once a path has been chosen, a later activation leaves the window as it was and starts no
  // animation.
  if (PrimeraVezAsistente) {
    PInicio->show();
    OpcionAsistente = 9;
    IndiceTexto = 6;
    TimerMueTexBotBACHI->setEnabled(true);
  }
}

void TForm5::TimerMueTexBotBACHITimer(QObject*) {
  // Runs only while IndiceTexto is 6; any other value, for example after a path sets it to 1,
  // stops this timer on its next tick.
  if (IndiceTexto == 6) {
    Textoinicio->setCaption(TextosAsistente[19]);
    MoverTextoInicio(Textoinicio);
  } else {
    TimerMueTexBotBACHI->setEnabled(false);
    IndiceTexto = 0;
  }
}

// Climbs the label 2 px per tick. Once it has risen by its own full height it goes back to y 57
// and scrolls again. For example, a 300 px text restarts when its y reaches −300; a text is thus a
// loop with no end.
void TForm5::MoverTextoInicio(Label* label) {
  ContadorTexto += 1;
  label->move(label->x(), label->y() - PasoTexto);
  if (label->y() > 0) return;
  ContadorTexto = 0;
  if (-label->y() >= label->height()) label->move(label->x(), AlturaInicio);
}

// ---------------------------------------------------------------------------
// Choosing a path
// ---------------------------------------------------------------------------

void TForm5::L41Click(QObject*) {
  PanelEso->show();
  PanelBachi->hide();
  PInicio->hide();
  // Stops the introduction and any rise or flight before this path's slide starts, so no other
  // timer moves the shared counters meanwhile.
  PararAnimacionesAsistente();
  PrimeraVezAsistente = 0;
  ComienzoESO = 1;
  Panel1->show();
  TimerComienzo->setEnabled(true);
}

// A click on the path's background replays the opening of the path.
void TForm5::TiledBitmap2Click(QObject*) { L41Click(TiledBitmap2); }

void TForm5::Lb1Click(QObject*) {
  PanelBachi->show();
  PanelEso->hide();
  PInicio->hide();
  PararAnimacionesAsistente();
  PrimeraVezAsistente = 0;
  ComienzoBachillerato = 1;
  Panel5->show();
  TimerComienzo->setEnabled(true);
}

void TForm5::TiledBitmap1Click(QObject*) { Lb1Click(TiledBitmap1); }

// Panel1 moves 4 px per 50 ms tick while it is at or right of its designed x. From 358 it takes
// one step to 354 and the next tick finds it past, so the rising texts begin. A panel already left
// of that x, as after an earlier run through the texts, starts them at once.
void TForm5::TimerComienzoTimer(QObject*) {
  if (ComienzoESO) {
    p4->show();
    if (Panel1->x() < PosicionPanelTexto) {
      TimerComienzo->setEnabled(false);
      texto4->show();
      TimerMueTexFleESO->setEnabled(true);
      IndiceTexto = 1;
      ComienzoESO = 0;
    } else {
      Panel1->move(Panel1->x() - 2 * PasoTexto, Panel1->y());
    }
  }
  if (ComienzoBachillerato) {
    Pb->show();
    if (Panel5->x() < PosicionPanelTexto) {
      TimerComienzo->setEnabled(false);
      TextoBa->show();
      TimerMueTexFleBACHI->setEnabled(true);
      IndiceTexto = 1;
      ComienzoBachillerato = 0;
    } else {
      Panel5->move(Panel5->x() - 2 * PasoTexto, Panel5->y());
    }
  }
}

// ---------------------------------------------------------------------------
// Arrow texts
// ---------------------------------------------------------------------------

void TForm5::TimerMueTexFleESOTimer(QObject*) {
  // Each case lets one text rise beside its arrow, bottom arrow first. MoverTexto raises
  // IndiceTexto once the text has left the top. Case 1 keeps setting the first text, so its
  // caption holds whatever MoverTexto set meanwhile only from the second text on.
  switch (IndiceTexto) {
    case 1:
      texto4->setCaption(TextosAsistente[1]);
      MoverTexto(texto4, Image4, 4);
      Panel1->move(LabelT1->pos());
      LabelT1->show();
      break;
    case 2:
      MoverTexto(texto4, Image3, 4);
      Panel1->move(LabelT2->pos());
      LabelT2->show();
      break;
    case 3:
      MoverTexto(texto4, Image2, 4);
      Panel1->move(LabelT3->pos());
      LabelT3->show();
      break;
    // After the third text, IndiceTexto is 4: the rise ends and the text panel goes away, leaving
    // the three label texts in place.
    default:
      TimerMueTexFleESO->setEnabled(false);
      IndiceTexto = 0;
      Panel1->hide();
      break;
  }
}

void TForm5::TimerMueTexFleBACHITimer(QObject*) {
  switch (IndiceTexto) {
    case 1:
      TextoBa->setCaption(TextosAsistente[10]);
      MoverTexto(TextoBa, Image8, 14);
      Panel5->move(LabelT5->pos());
      LabelT5->show();
      break;
    case 2:
      MoverTexto(TextoBa, Image7, 14);
      Panel5->move(LabelT6->pos());
      LabelT6->show();
      break;
    case 3:
      MoverTexto(TextoBa, Image6, 14);
      Panel5->move(LabelT7->pos());
      LabelT7->show();
      break;
    default:
      TimerMueTexFleBACHI->setEnabled(false);
      IndiceTexto = 0;
      Panel5->hide();
      break;
  }
}

// A full climb from y 57 takes 5 waiting ticks plus 29 steps of 2 px (57 − 58 = −1 < 0), that is
// 34 ticks, about 3.4 s. Toggling every third tick blinks the arrow until its text has risen. The
// arrow is then left shown.
void TForm5::MoverTexto(Label* label, PictureBox* arrow, int n) {
  ContadorTexto += 1;
  if (ContadorTexto > 5) label->move(label->x(), label->y() - PasoTexto);
  if (ContadorTexto % 3 == 0) arrow->setVisible(arrow->isHidden());
  if (label->y() < 0) {
    arrow->show();
    ContadorTexto = 0;
    label->move(label->x(), AlturaTexto);
    IndiceTexto += 1;
    // n above 10 selects the Bachillerato half of TextosAsistente. With n = 14, limite is 4, and
    // after the second text IndiceTexto 3 reads entry 12. When IndiceTexto reaches 4 the caption
    // is kept and the timer's default case ends the rise.
    const int indice = n > 10 ? 9 + IndiceTexto : IndiceTexto;
    const int limite = n > 10 ? n - 10 : n;
    if (IndiceTexto <= limite) label->setCaption(TextosAsistente[indice]);
  }
}

// ---------------------------------------------------------------------------
// Arrows and the flight
// ---------------------------------------------------------------------------

void TForm5::Image2Click(QObject*) {
  PararAnimacionesAsistente();
  OpcionAsistente = 2;
  VueloX = 4;
  VueloY = 0;
  // The flight starts at p4's right edge beside the top arrow. With VueloY 0 it ends at 513, 36,
  // just above BGarantia at y 84.
  he->move(p4->width(), p4->y());
  TimerMueTexFleESO->setEnabled(false);
  TimerVuela->setEnabled(true);
  // The rising texts are stopped mid-blink, so MostrarFlechasESO shows all three arrows again in
  // case one was left hidden.
  ReproducirSonido(true);
  MostrarFlechasESO();
}

void TForm5::Image3Click(QObject*) {
  PararAnimacionesAsistente();
  OpcionAsistente = 3;
  VueloX = 4;
  VueloY = 0;
  he->move(p4->width(), p4->y() + p4->height() / 2);
  TimerMueTexFleESO->setEnabled(false);
  TimerVuela->setEnabled(true);
  ReproducirSonido(true);
  MostrarFlechasESO();
}

void TForm5::Image4Click(QObject*) {
  PararAnimacionesAsistente();
  OpcionAsistente = 4;
  VueloX = 4;
  VueloY = 2;
  // Starts near p4's foot, at y 36 + 345 − 25 = 356, and sinks 52 px to 408, above BcBachi at 452.
  he->move(p4->width(), p4->y() + p4->height() - 25);
  TimerMueTexFleESO->setEnabled(false);
  TimerVuela->setEnabled(true);
  ReproducirSonido(true);
  MostrarFlechasESO();
}

void TForm5::Image6Click(QObject*) {
  PararAnimacionesAsistente();
  OpcionAsistente = 6;
  VueloX = 4;
  VueloY = 0;
  // Image6 lies at y 69; 10 lower gives 79, and with no sinking the helicopter lands above BotFP
  // at y 127.
  HeB->move(Pb->width(), Image6->y() + 10);
  TimerMueTexFleBACHI->setEnabled(false);
  TimerVuela2->setEnabled(true);
  ReproducirSonido(true);
  MostrarFlechasBachillerato();
}

void TForm5::Image7Click(QObject*) {
  PararAnimacionesAsistente();
  OpcionAsistente = 7;
  VueloX = 4;
  VueloY = 2;
  // From Image7's y of 149 the helicopter sinks to 201, above BFpTitGsAsis at 245.
  HeB->move(Pb->width(), Image7->y());
  TimerMueTexFleBACHI->setEnabled(false);
  TimerVuela2->setEnabled(true);
  ReproducirSonido(true);
  MostrarFlechasBachillerato();
}

void TForm5::Image8Click(QObject*) {
  PararAnimacionesAsistente();
  OpcionAsistente = 8;
  VueloX = 4;
  VueloY = 2;
  HeB->move(Pb->width(), Image8->y());
  TimerMueTexFleBACHI->setEnabled(false);
  TimerVuela2->setEnabled(true);
  ReproducirSonido(true);
  MostrarFlechasBachillerato();
}

void TForm5::TimerVuelaTimer(QObject*) {
  PasoVuelo += 1;
  he->show();
  he->move(he->x() + VueloX, he->y() + VueloY);
  // Landing shows the chosen arrow's buttons; PasoVuelo is reset so the next flight counts from
  // zero.
  if (PasoVuelo >= kTicksVuelo) {
    TimerVuela->setEnabled(false);
    MostrarOpcionesAsistente();
    PasoVuelo = 0;
  }
}

void TForm5::TimerVuela2Timer(QObject*) {
  PasoVuelo += 1;
  HeB->show();
  HeB->move(HeB->x() + VueloX, HeB->y() + VueloY);
  if (PasoVuelo >= kTicksVuelo) {
    TimerVuela2->setEnabled(false);
    MostrarOpcionesAsistente();
    PasoVuelo = 0;
  }
}

// Only the timers stop: positions, counters and what is shown stay as the last tick left them.
void TForm5::PararAnimacionesAsistente() {
  for (platform::Timer* t :
       {TimerComienzo, TimerMueTexFleESO, TimerMueTexFleBACHI, TimerMueTexBotBACHI, TimerVuela, TimerVuela2})
    t->setEnabled(false);
}

void TForm5::MostrarFlechasESO() {
  for (PictureBox* f : {Image2, Image3, Image4}) f->show();
}

void TForm5::MostrarFlechasBachillerato() {
  for (PictureBox* f : {Image6, Image7, Image8}) f->show();
}

// Only shows buttons. Buttons shown by an earlier choice stay visible, and 9 or 0 shows nothing.
void TForm5::MostrarOpcionesAsistente() {
  std::vector<QPushButton*> botones;
  switch (OpcionAsistente) {
    case 2: botones = {BGarantia, BDejar, BotDiversi}; break;
    case 3: botones = {BtGM, Biti, CatTit}; break;
    case 4: botones = {BcBachi, BotProfe}; break;
    case 6: botones = {BotFP, BotFP2}; break;
    case 7: botones = {BFpTitGsAsis, BiCar, CatTitB, BitiB}; break;
    case 8: botones = {BConsejoAsis, BotProfeB}; break;
    default: break;
  }
  for (QPushButton* b : botones) b->show();
}

// ---------------------------------------------------------------------------
// Option buttons: the module windows
// ---------------------------------------------------------------------------

void TForm5::abrirOpcion(Entrada entrar) {
  // Animations stop before the wizard hides, so no timer keeps moving widgets of a hidden window.
  // The module is told it was entered from the wizard.
  PararAnimacionesAsistente();
  hide();
  entrar(Origen::Asistente);
}

void TForm5::BGarantiaClick(QObject*) { abrirOpcion(EntrarEnIniPro); }
void TForm5::BDejarClick(QObject*) { abrirOpcion(EntrarEnCertificados); }
void TForm5::BotProfeClick(QObject*) { abrirOpcion(EntrarEnProfesiones); }
void TForm5::CatTitClick(QObject*) { abrirOpcion(EntrarEnCatalogo); }
void TForm5::BtGMClick(QObject*) { abrirOpcion(EntrarEnMedio); }
void TForm5::BcBachiClick(QObject*) { abrirOpcion(EntrarEnCuestionarioItinerarios); }
void TForm5::BitiClick(QObject*) { abrirOpcion(EntrarEnItinerarios); }
void TForm5::BiCarClick(QObject*) { abrirOpcion(EntrarEnGrados); }
void TForm5::BFpTitGsAsisClick(QObject*) { abrirOpcion(EntrarEnSuperior); }
void TForm5::BConsejoAsisClick(QObject*) { abrirOpcion(EntrarEnConsejo); }

// ---------------------------------------------------------------------------
// Information lists
// ---------------------------------------------------------------------------

namespace {

// Appends to LineasLista, after line n, every explanation line that starts with the
// two-character code, taken from its third character and cut to the list width.
void AnadirExplicaciones(const QString& codigo, int& n) {
  // Lines are 1-based, and CopyPas takes a 1-based start and a length. Filling stops once
  // LineasLista reaches tipoarray::hasta; later matches are dropped.
  for (int i = 1; i <= NumLineasInforma; ++i) {
    const QString& linea = LineasInforma[i];
    if (platform::CopyPas(linea, 1, 2) != codigo) continue;
    if (n >= tipoarray::hasta) break;
    (*LineasLista)[++n] = platform::CopyPas(linea, 3, AnchoLinea - 2);
  }
}

// An information list's panel is as tall as its rows need, never shorter than designed,
// and at most as tall as the room under it in its path panel (then the list scrolls).
int AltoDePanelLista(int altoDisenado, int necesario, const Panel* camino, int top) {
  // Example on the ESO path: the room is 513 − 130 − 8 = 375. A list needing 150 px gets the
  // designed 200, and one needing 500 gets 375.
  return qMax(altoDisenado, qMin(necesario, camino->height() - top - 8));
}

}  // namespace

int TForm5::llenarLista(ListBox* lista, int n, int altoMaximo) {
  const QFontMetrics fm(lista->font());
  auto llenar = [&](int ancho) {
    lista->clear();
    for (int i = 1; i <= n; ++i)
      for (const QString& fila : platform::PartirEnAncho((*LineasLista)[i], fm, ancho)) lista->addItem(fila);
    return lista->count() * qMax(lista->sizeHintForRow(0), 0) + 2 * lista->frameWidth();
  };
  // The rows take the list's whole width while they all fit its greatest height; beyond it
  // a vertical scroll bar takes its part of the width.
  int alto = llenar(lista->width() - 2 * lista->frameWidth() - 2);
  if (alto > altoMaximo) alto = llenar(platform::AnchoDeFila(lista));
  // Every row fits the list's width: nothing to scroll sideways.
  lista->setScrollWidth(0);
  lista->setTopIndex(0);
  return alto;
}

void TForm5::BotDiversiClick(QObject*) {
  int n = 0;
  AnadirExplicaciones(QStringLiteral(" 5"), n);
  // Back to the designed place and size first, so the width the rows are measured against does not
  // carry over from an earlier opening.
  PanelDiversifi->setGeometry(kLugarListaEso);
  PanelDiversifi->show();
  PanelDiversifi->raise();
  ListBox1->setGeometry(PanelDiversifi->rect());
  // The close button stands over the list's bottom right: the rows end above it.
  const int altoMaximo = AltoDePanelLista(0, INT_MAX, PanelEso, kLugarListaEso.y());
  const int filas = llenarLista(ListBox1, n, altoMaximo - kPieListaEso);
  const int alto = AltoDePanelLista(kLugarListaEso.height(), filas + kPieListaEso, PanelEso, kLugarListaEso.y());
  PanelDiversifi->resize(PanelDiversifi->width(), alto);
  ListBox1->setGeometry(PanelDiversifi->rect());
  // The close button keeps its 26 px offset from the panel's foot as the panel grows or shrinks.
  BotCerrar->move(208, alto - 26);
}

void TForm5::BotFPClick(QObject*) {
  // Five fixed lines, taken from txt entries 711 to 715.
  for (int i = 1; i <= 5; ++i) (*LineasLista)[i] = txt[710 + i];
  mostrarListaFP(190, 5);
}

void TForm5::BotFP2Click(QObject*) {
  (*LineasLista)[1] = txt[480];
  (*LineasLista)[2] = txt[481];
  (*LineasLista)[3] = txt[482];
  (*LineasLista)[4] = QString();
  (*LineasLista)[5] = txt[483];
  // Starts after the five fixed lines, whose fourth is empty, so the explanations follow them.
  int n = 5;
  AnadirExplicaciones(QStringLiteral("17"), n);
  mostrarListaFP(240, n);
}

// Only the place is reset: the panel keeps its width of 300 and takes a new height. The list sits
// 30 px down and fills what is left, e.g. a 240 px panel leaves 210 px for the rows.
void TForm5::mostrarListaFP(int altoDisenado, int n) {
  PanelFP2->move(kLugarListaBachi);
  PanelFP2->show();
  PanelFP2->raise();
  const int altoMaximo = AltoDePanelLista(0, INT_MAX, PanelBachi, kLugarListaBachi.y());
  const int filas = llenarLista(ListFP2, n, altoMaximo - ListFP2->y());
  const int alto = AltoDePanelLista(altoDisenado, ListFP2->y() + filas, PanelBachi, kLugarListaBachi.y());
  PanelFP2->resize(PanelFP2->width(), alto);
  ListFP2->resize(PanelFP2->width(), alto - ListFP2->y());
}

void TForm5::BotCerrarClick(QObject*) { PanelDiversifi->hide(); }

void TForm5::BotCerrar2Click(QObject*) { PanelFP2->hide(); }

// ---------------------------------------------------------------------------
// Finishing
// ---------------------------------------------------------------------------

void TForm5::BotRetroAsisClick(QObject*) {
  // Cleared before going home, so the program no longer counts the wizard as in use.
  ModoAsistente = 0;
  PararAnimacionesAsistente();
  // Home without the wizard: the maze while it is in use, else the main menu.
  ReglaVueltaAInicio(this);
}

// The window has no close box of its own; a close request that comes all the same
// finishes the wizard, so the program never runs on with nothing on screen.
void TForm5::FormClose(platform::CloseAction& Action) {
  // Refuses the close itself; the wizard hides by going home instead.
  Action = platform::CloseAction::caNone;
  BotRetroAsisClick(this);
}
