/*
 * Runs the main menu, a 1024×768 corridor of doors. It is drawn as a tiled mosaic with a guide
 * figure that walks in, a speech bubble, a help panel, a settings panel whose layout depends on
 * the edition, a courses panel with two grids, and a zoom canvas. The constructor builds the
 * components, then wires timers and clicks. FormCreate loads images and sets texts, fonts and
 * widths. A door click goes through AbrirPuerta, then TimerPuerta, then TimerZoom, then
 * abrirModulo, which hides the menu and calls the entry from EntradaDePuerta. These steps share
 * the file-level counters PasoPuerta, FotogramaMenu, PuertaX/PuertaY, AlturaFigura and the tile
 * size.
 */
#include "shell/principal.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include "data/enlace.h"
#include "data/edicion.h"
#include "data/enlace_aspecto.h"
#include "data/limites.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/crear.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/pantalla.h"
#include "platform/picturebox.h"
#include "platform/shadowlabel.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"
#include "platform/timer.h"
#include "shell/aviso.h"
#include "shell/bienvenidaU.h"
#include "shell/modulos.h"
#include "vcl_edition/animacion.h"

using platform::crear;
using platform::tcolor;

Tform0* form0 = nullptr;

// Step counter shared by the door climb (0 to 5) and the zoom (rising by 10 up to 100; 110 skips
// the zoom).
int PasoPuerta = 0;
// Frame index reused by the walk-in (0 to 8) and by the door climb (0 to 5).
int FotogramaMenu = 0;
int PuertaX = 0, PuertaY = 0;
// The figure's last y in the door climb; the zoom draws the door frame there.
int AlturaFigura = 0;
// Size of one corridor tile (ImagenParte), which the zoom also uses as the width of one door
// column.
int AltoParte = 0, AnchoParte = 0;

// Q_INIT_RESOURCE has to be called outside any namespace; it registers the ":/menu/..." images
// before they are loaded.
static void iniciarRecursosMenu() { Q_INIT_RESOURCE(menu); }

namespace {

// Sets both the Window and Button roles, so a push button's face takes the colour as well.
void colorDeFondo(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

Tform0::Tform0() {
  iniciarRecursosMenu();
  setObjectName(QStringLiteral("form0"));
  setWindowTitle(QStringLiteral("Quimbay"));
  // conectar uses the pointers crearComponentes creates, so it must come second.
  crearComponentes();
  conectar();
  // The window sees Esc before its controls.
  setKeyPreview(true);
}

Tform0::~Tform0() = default;

// Later siblings stack above earlier ones. The mosaic is created first, so it lies at the bottom,
// and the zoom canvas last, so it covers everything.
void Tform0::crearComponentes() {
  crearPuertas();
  crearFiguraYRotulos();
  crearPanelAyuda();
  crearComponentesSinLugar();
  crearPanelAjustes();
  crearPanelCursos();
  crearLienzoZoom();
}

void Tform0::crearPuertas() {
  using platform::Label;
  using platform::PictureBox;
  QWidget* c = cliente();
  mosaico = crear<PictureBox>(c, "mosaico", 0, 0, 1024, 768);
  ImageTodo = crear<PictureBox>(c, "ImageTodo", 0, 352, 105, 57);

  struct Puerta {
    Label** campo;
    const char* nombre;
    int x, y;
  };
  const Puerta puertas[] = {
      {&LabelCarreras, "LabelCarreras", 48, 100}, {&LabelCat, "LabelCat", 218, 90},
      {&LabelFpS, "LabelFpS", 395, 100},          {&LabelIti, "LabelIti", 568, 100},
      {&LabelFPM, "LabelFPM", 744, 100},          {&LabelFPip, "LabelFPip", 920, 100},
      {&LabelProfe, "LabelProfe", 218, 500},      {&LabelCuesB, "LabelCuesB", 395, 480},
      {&LabelCuesE, "LabelCuesE", 568, 480},      {&LabelAsistente, "LabelAsistente", 920, 500},
      {&LabelConfig, "LabelConfig", 744, 490},    {&LabelCurEsp, "LabelCurEsp", 33, 500},
  };
  for (const Puerta& p : puertas) {
    // LabelCurEsp is 113 wide, every other door 83.
    Label* l = crear<Label>(c, p.nombre, p.x, p.y, p.campo == &LabelCurEsp ? 113 : 83, 20);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setTransparent(false);
    l->setAutoSize(true);
    l->setCursor(Qt::PointingHandCursor);
    // The wizard, settings and courses labels show no hint.
    l->setShowHint(p.campo != &LabelAsistente && p.campo != &LabelConfig && p.campo != &LabelCurEsp);
    // The door figure is drawn from the design place, whatever width the caption gives
    // the label later.
    l->setProperty("izquierdaDiseno", p.x);
    *p.campo = l;
  }
  // The leave-school sign is a label over the rotulon.bmp picture, raised because the picture is
  // created after it.
  LabelDejar = crear<Label>(c, "LabelDejar", 910, 316, 73, 34);
  LabelDejar->setAlignment(Qt::AlignCenter);
  LabelDejar->setWordWrap(true);
  LabelDejar->setCursor(Qt::PointingHandCursor);
  ImageDejar = crear<PictureBox>(c, "ImageDejar", 894, 312, 105, 45);
  ImageDejar->setAutoSize(true);
  ImageDejar->setTransparent(true);
  ImageDejar->setCursor(Qt::PointingHandCursor);
  LabelDejar->raise();  // the sign's text lies over its picture
}

void Tform0::crearFiguraYRotulos() {
  using platform::Label;
  using platform::PictureBox;
  QWidget* c = cliente();
  // The walking figure has the size of one ImageList1 frame (56×168).
  anda = crear<PictureBox>(c, "anda", 8, 240, 56, 168);
  Bocadillo1 = crear<PictureBox>(c, "Bocadillo1", 240, 176, 195, 140);
  Bocadillo1->setStretch(true);
  Bocadillo1->setTransparent(true);
  Bocadillo1->hide();
  // Both bubble texts share one place; TimerTexto swaps the first for the second.
  LabelBocadillo1 = crear<Label>(c, "LabelBocadillo1", 248, 200, 177, 65);
  labelBocadillo2 = crear<Label>(c, "labelBocadillo2", 248, 200, 177, 75);
  for (Label* l : {LabelBocadillo1, labelBocadillo2}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->hide();
  }
  // Two copies of the school line; FormCreate moves LabelCentro1 2 pixels up-left and it stays
  // stacked under LabelCentro.
  LabelCentro = crear<Label>(c, "LabelCentro", 110, 640, 800, 40);
  LabelCentro1 = crear<Label>(c, "LabelCentro1", 110, 640, 800, 40);
  for (Label* l : {LabelCentro, LabelCentro1}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelCentro1->stackUnder(LabelCentro);  // the white copy lies under the navy text

  BotRetroce = crear<platform::GradientButton>(c, "BotRetroce", 544, 312, 145, 33);
  BotRetroce->hide();
}

void Tform0::crearPanelAyuda() {
  using platform::Label;
  using platform::Panel;
  using platform::PictureBox;
  QWidget* c = cliente();
  // Left of the back button, which it must not cover.
  PanelAyuda = crear<Panel>(c, "PanelAyuda", 236, 248, 300, 190);
  PanelAyuda->hide();
  chica = crear<PictureBox>(PanelAyuda, "chica", 8, 10, 56, 168);
  Label** ayudas[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5};
  const char* nombresAyuda[] = {"LabelAyu1", "LabelAyu2", "LabelAyu3", "LabelAyu4", "LabelAyu5"};
  // Five help lines at y 14, 46, 78, 110 and 142.
  for (int k = 0; k < 5; ++k) *ayudas[k] = crear<Label>(PanelAyuda, nombresAyuda[k], 72, 14 + 32 * k, 220, 28);
}

void Tform0::crearComponentesSinLugar() {
  // ImageList1 holds the figure frames used both by the walk-in and by the help girl.
  ImageList1 = new platform::ImageStrip(this, "ImageList1", 56, 168);
  ImageList1->cargarTira(QStringLiteral(":/menu/figura.png"));
  ImageListPuerta = new platform::ImageStrip(this, "ImageListPuerta", 56, 168);
  ImageListPuerta->cargarTira(QStringLiteral(":/menu/puerta.png"));
  // piloto drives the walk-in, TimerTexto the bubble swap, TimerPuerta the door climb, TimerZoom
  // the zoom and TimerAyuda the help panel.
  piloto = new platform::Timer(this, "piloto", 200);
  TimerTexto = new platform::Timer(this, "TimerTexto", 3000);
  TimerPuerta = new platform::Timer(this, "TimerPuerta", 200);
  TimerZoom = new platform::Timer(this, "TimerZoom", 100);
  TimerAyuda = new platform::Timer(this, "TimerAyuda", 200);
}

void Tform0::crearPanelCursos() {
  using platform::Panel;
  using platform::PictureBox;
  QWidget* c = cliente();
  // The courses panel fills the whole client and hides the corridor while shown.
  PanelEspeG = crear<Panel>(c, "PanelEspeG", 0, 0, 1024, 768);
  PanelEspeG->setBevel(false);
  PanelEspeG->hide();
  degradeini = crear<PictureBox>(PanelEspeG, "degradeini", 0, 0, 1024, 768);
  TilArr = crear<PictureBox>(PanelEspeG, "TilArr", 0, 0, 1024, 50);
  TilIzq = crear<PictureBox>(PanelEspeG, "TilIzq", 0, 50, 23, 718);
  TilDer = crear<PictureBox>(PanelEspeG, "TilDer", 1001, 50, 23, 718);
  Panelsel = crear<Panel>(PanelEspeG, "Panelsel", 190, 88, 790, 510);
  reja = crear<platform::StringGrid>(Panelsel, "reja", 8, 0, 750, 311);
  reja2 = crear<platform::StringGrid>(Panelsel, "reja2", 8, 328, 750, 160);
  for (platform::StringGrid* g : {reja, reja2}) {
    g->setColCount(2);
    g->setRowCount(1);
  }
  ButtonRetroEspe = crear<QPushButton>(PanelEspeG, "ButtonRetroEspe", 56, 104, 105, 33);
  ButtonRetroEspe->setCursor(Qt::PointingHandCursor);
  colorDeFondo(ButtonRetroEspe, tcolor(ColorCielo));
  RxLabelEspe = crear<platform::ShadowLabel>(PanelEspeG, "RxLabelEspe", 160, 64, 800, 24);
  RxLabelAno = crear<platform::ShadowLabel>(PanelEspeG, "RxLabelAno", 190, 648, 800, 40);
  for (platform::ShadowLabel* l : {RxLabelEspe, RxLabelAno}) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setTransparent(true);
    l->setShadowSize(2);
  }
  // The 30×30 family icons, handed out through the program door's iconosFamilias.
  ImageListIconos = new platform::ImageStrip(this, "ImageListIconos", 30, 30);
  ImageListIconos->setBkColor(Qt::white);
  ImageListIconos->cargarTira(QStringLiteral(":/menu/iconos.png"));
}

void Tform0::crearLienzoZoom() {
  using platform::PictureBox;
  QWidget* c = cliente();
  // The zoom towards a door is drawn over everything, then wiped at the next showing.
  lienzoZoom_ = crear<PictureBox>(c, "lienzoZoom", 0, 0, 1024, 768);
  lienzoZoom_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lienzoZoom_->hide();
}

void Tform0::crearPanelAjustes() {
  using platform::Label;
  using platform::Panel;
  QWidget* c = cliente();
  // Only one of panelConfigu and PanelConfig is created, according to the edition.
  const bool laberinto = EdicionLaberinto();
  Panel* panel = laberinto ? (panelConfigu = crear<Panel>(c, "panelConfigu", 298, 136, 519, 313))
                           : (PanelConfig = crear<Panel>(c, "PanelConfig", 448, 184, 344, 296));
  panel->hide();
  PanelCofiIdioma = crear<Panel>(panel, "PanelCofiIdioma", laberinto ? QRect(24, 37, 200, 150) : QRect(16, 16, 162, 145));
  PanelCofiIdioma->setColor(Qt::white);
  if (laberinto) {
    LabelIdiomaSel = crear<Label>(PanelCofiIdioma, "LabelIdiomaSel", 10, 8, 180, 20);
    LabelIdiomaSel->setCaption(QStringLiteral("Idioma"));
  } else {
    Label11 = crear<Label>(PanelCofiIdioma, "Label11", 10, 8, 140, 20);
    Label11->setCaption(QStringLiteral("Idioma"));
  }
  QRadioButton** radios[] = {&cas, &cat, &gal, &eus};
  const char* nombresRadio[] = {"cas", "cat", "gal", "eus"};
  const char* textosRadio[] = {"Castellano", laberinto ? "Català/Valencià" : "Catal./Valenc.", "Galego", "Euskera"};
  for (int k = 0; k < 4; ++k) {
    *radios[k] = crear<QRadioButton>(PanelCofiIdioma, nombresRadio[k], 16, 34 + 26 * k, PanelCofiIdioma->width() - 22, 22);
    (*radios[k])->setText(QString::fromUtf8(textosRadio[k]));
  }
  // This runs before conectar, so checking Castellano here never calls casClick.
  cas->setChecked(true);
  if (laberinto) {
    // Maze-only animation choice; neither radio is checked here.
    PanelCofigu2 = crear<Panel>(panel, "PanelCofigu2", 240, 37, 201, 25);
    PanelCofigu2->setColor(Qt::white);
    LabelAnimacion = crear<Label>(PanelCofigu2, "LabelAnimacion", 6, 4, 80, 17);
    LabelAnimacion->setCaption(QString::fromUtf8("Animación"));
    si = crear<QRadioButton>(PanelCofigu2, "si", 88, 2, 46, 21);
    si->setText(QStringLiteral("SI"));
    no = crear<QRadioButton>(PanelCofigu2, "no", 140, 2, 56, 21);
    no->setText(QStringLiteral("NO"));
    LabelSINO = crear<Label>(panel, "LabelSINO", 449, 41, 50, 17);
    ButtonGrabar = crear<QPushButton>(panel, "ButtonGrabar", 240, 250, 120, 33);
    ButtonGrabar->setText(QStringLiteral("Grabar"));
    ButtonRetroConf = crear<QPushButton>(panel, "ButtonRetroConf", 376, 250, 120, 33);
    ButtonRetroConf->setText(QStringLiteral("Retro"));
  } else {
    ButtonGrabar = crear<QPushButton>(panel, "ButtonGrabar", 192, 40, 136, 33);
    ButtonGrabar->setText(QStringLiteral("Grabar cambios"));
    ButtonRetroConf = crear<QPushButton>(panel, "ButtonRetroConf", 192, 96, 136, 33);
    ButtonRetroConf->setText(QStringLiteral("Retroceder"));
    Label12 = crear<Label>(panel, "Label12", 16, 178, 312, 100);
    Label12->setWordWrap(true);
    Label12->setCaption(QString::fromUtf8("Habrá que reinciar el programa para que los cambios...."));
  }
  for (QPushButton* b : {ButtonGrabar, ButtonRetroConf}) b->setCursor(Qt::PointingHandCursor);
}

void Tform0::conectar() {
  using platform::Label;
  piloto->OnTimer = [this] { pilotoTimer(piloto); };
  TimerTexto->OnTimer = [this] { TimerTextoTimer(TimerTexto); };
  TimerPuerta->OnTimer = [this] { TimerPuertaTimer(TimerPuerta); };
  TimerZoom->OnTimer = [this] { TimerZoomTimer(TimerZoom); };
  TimerAyuda->OnTimer = [this] { TimerAyudaTimer(TimerAyuda); };

  const std::pair<Label*, void (Tform0::*)(QObject*)> clics[] = {
      {LabelCarreras, &Tform0::LabelCarrerasClick}, {LabelCat, &Tform0::LabelCatClick},
      {LabelFpS, &Tform0::LabelFpSClick},           {LabelIti, &Tform0::LabelItiClick},
      {LabelFPM, &Tform0::LabelFPMClick},           {LabelFPip, &Tform0::LabelFPipClick},
      {LabelProfe, &Tform0::LabelProfeClick},       {LabelCuesB, &Tform0::LabelCuesBClick},
      {LabelCuesE, &Tform0::LabelCuesEClick},       {LabelAsistente, &Tform0::LabelAsistenteClick},
      {LabelDejar, &Tform0::LabelDejarClick},       {LabelConfig, &Tform0::LabelConfigClick},
      {LabelCurEsp, &Tform0::LabelCurEspClick},
  };
  for (const auto& [l, h] : clics) {
    // Structured bindings cannot be captured directly before C++20, so each pair is copied into
    // the lambda.
    connect(l, &Label::clicked, this, [this, l = l, h = h] { (this->*h)(l); });
    connect(l, &Label::mouseMoved, this, [this, l = l] { EtiquetaMouseMove(l); });
  }
  connect(ImageDejar, &platform::PictureBox::mouseReleased, this, [this] { ImageDejarMouseUp(ImageDejar); });
  connect(mosaico, &platform::PictureBox::mouseMoved, this, [this] { mosaicoMouseMove(mosaico); });
  connect(ImageTodo, &platform::PictureBox::mouseMoved, this, [this] { ImageTodoMouseMove(ImageTodo); });
  connect(BotRetroce, &QAbstractButton::clicked, this, [this] { BotRetroceClick(BotRetroce); });
  connect(ButtonGrabar, &QPushButton::clicked, this, [this] { ButtonGrabarClick(ButtonGrabar); });
  connect(ButtonRetroConf, &QPushButton::clicked, this, [this] { ButtonRetroConfClick(ButtonRetroConf); });
  // The radio handlers exist only in the maze edition. toggled fires for both the button turned on
  // and the one turned off, so only the one turned on runs its handler.
  if (EdicionLaberinto()) {
    for (QRadioButton* b : {si, no})
      connect(b, &QRadioButton::toggled, this, [this, b](bool marcado) {
        if (marcado) siClick(b);
      });
    for (QRadioButton* b : {cas, cat, gal, eus})
      connect(b, &QRadioButton::toggled, this, [this, b](bool marcado) {
        if (marcado) casClick(b);
      });
  }
  connect(ButtonRetroEspe, &QPushButton::clicked, this, [this] { ButtonRetroEspeClick(ButtonRetroEspe); });
  reja->OnDrawCell = [this](int c, int r, const QRect& rc, platform::EstadoCelda e) { rejaDrawCell(c, r, rc, e); };
  reja2->OnDrawCell = [this](int c, int r, const QRect& rc, platform::EstadoCelda e) { reja2DrawCell(c, r, rc, e); };
  connect(reja, &platform::StringGrid::mouseReleased, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
    rejaMouseUp(p);
  });
  connect(reja2, &platform::StringGrid::mouseReleased, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
    reja2MouseUp(p);
  });
  connect(reja, &platform::StringGrid::mouseMoved, this, [this](Qt::KeyboardModifiers, QPoint p) { rejaMouseMove(p); });
  connect(reja2, &platform::StringGrid::mouseMoved, this, [this](Qt::KeyboardModifiers, QPoint p) { reja2MouseMove(p); });
}

void Tform0::FormCreate() {
  // Small screens, centring.
  AjustesDeVentana(this);
  // Cleared here and tested after the images are prepared; a set value ends the program.
  ErrorArranque = 0;
  move(0, 0);
  setTamanoCliente(1024, 768);
  // A screen shorter than the minimum gets a scrolling client.
  if (AltoPantalla < AltoMinimo) usarDesplazamiento(true);
  mosaico->setGeometry(0, 0, 1024, 768);
  // Black around the corridor; only the background: the client's controls keep their
  // own button colour, which a black one would turn into black boxes with black text.
  {
    QPalette p = cliente()->palette();
    p.setColor(QPalette::Window, Qt::black);
    cliente()->setPalette(p);
    cliente()->setAutoFillBackground(true);
  }
  if (CentrarVentanas) centrar();

  // The sign board.
  const QString rotulo = RutaDatos + QStringLiteral("rotulon.bmp");
  // Loading is tried only when the file exists; either failure goes to FaltaImagen.
  if (!QFileInfo::exists(rotulo) || !ImageDejar->loadPicture(rotulo)) FaltaImagen(rotulo);

  *ImagenPuerta = QImage(ImageListPuerta->width(), ImageListPuerta->height(), QImage::Format_ARGB32);
  ImagenPuerta->fill(Qt::transparent);
  *ImagenFigura = QImage(ImageList1->width(), ImageList1->height(), QImage::Format_ARGB32);
  ImagenFigura->fill(Qt::transparent);
  // Taken from the corridor tile for the zoom's rectangle.
  AltoParte = ImagenParte->height();
  AnchoParte = ImagenParte->width();

  // On failure the program ends before any captions are set.
  if (ErrorArranque) {
    platform::App::instancia().terminate();
    return;
  }

  // The walk-in and the door climb start from step 0 and frame 0.
  PasoPuerta = 0;
  FotogramaMenu = 0;
  ComprobarModoPantalla(0);
  if (CentrarVentanas) centrar();

  ImageTodo->hide();
  mosaico->show();
  mosaico->setGeometry(cliente()->rect());
  // The corridor is the tile repeated across the whole client.
  RellenarMosaico(mosaico, *ImagenParte);

  // Captions and hints.
  const QString nl = QStringLiteral("\n");
  LabelCarreras->setCaption(txt[84]);
  LabelCarreras->setHint(txt[306] + nl + txt[551] + nl);
  LabelCat->setCaption(txt[103]);
  LabelCat->setHint(txt[224]);
  LabelFpS->setCaption(txt[513]);
  LabelFpS->setHint(txt[318] + nl + txt[316] + nl + txt[317]);
  LabelIti->setCaption(txt[21]);
  LabelIti->setHint(txt[179] + nl + txt[180]);
  LabelFPM->setCaption(txt[512]);
  LabelFPM->setHint(txt[113] + nl + txt[154] + nl + txt[155] + nl + txt[156] + nl + txt[157] + nl + txt[158] + nl +
                    txt[159]);
  LabelFPip->setCaption(txt[263]);
  LabelFPip->setHint(txt[263] + nl + txt[584]);
  LabelProfe->setCaption(txt[622] + QStringLiteral(" ") + txt[623]);
  LabelProfe->setHint(txt[641]);
  LabelCuesB->setCaption(txt[8] + nl + txt[9] + nl + txt[10] + nl + txt[11]);
  LabelCuesB->setHint(txt[305] + nl + txt[301] + nl + txt[302]);
  LabelCuesE->setCaption(txt[8] + nl + txt[9] + nl + txt[10] + nl + txt[12]);
  LabelCuesE->setHint(txt[305] + nl + txt[509] + QStringLiteral(" ") + txt[510]);
  LabelAsistente->setCaption(txt[6]);
  BotRetroce->setCaption(txt[222]);
  LabelDejar->setCaption(txt[587] + nl + txt[588]);
  LabelDejar->setHint(txt[580]);
  ImageDejar->setToolTip(platform::HtmlDeHint(txt[580]));
  LabelConfig->setCaption(txt[121] + nl + txt[396]);
  LabelCurEsp->setCaption(txt[514] + QStringLiteral(" - ") + txt[572]);
  // School name, two spaces, then the course, shared by both copies of the line.
  const QString centro = NombreCentro + QStringLiteral("  ") + QString::fromLatin1(kCurso);
  LabelCentro->setCaption(centro);
  LabelCentro1->setCaption(centro);
  LabelBocadillo1->setCaption(txt[264] + nl + QStringLiteral("Sendara.") + nl + txt[175] + QStringLiteral(" ") +
                              QString::fromLatin1(kCurso) + QStringLiteral("."));
  labelBocadillo2->setCaption(txt[16] + nl + txt[265] + nl + txt[266] + nl + txt[267]);

  // Fonts and colours.
  LabelDejar->setFontColor(tcolor(ColorAzul));
  LabelCentro->setFontColor(tcolor(ColorMarino));
  LabelCentro1->setFontColor(Qt::white);
  for (platform::Label* l : {LabelCarreras, LabelCat, LabelFpS, LabelIti, LabelFPM, LabelFPip, LabelCuesE, LabelCuesB,
                             LabelProfe, LabelAsistente, LabelConfig, LabelCurEsp}) {
    l->setColor(Qt::white);
    l->setFontColor(tcolor(ColorMarino));
  }
  EstilarVentana(this, {.puntosDegradado = 8, .rotulo = {FuenteRotulos, 10, true}});
  // The plain buttons take the family only and keep the arrow.
  for (QPushButton* b : {ButtonRetroEspe, ButtonGrabar, ButtonRetroConf}) PonerLetra(b, {.familia = FuenteRotulos});
  PonerLetra(LabelProfe, {FuenteRotulos, 9, true});
  PonerLetra(BotRetroce, {.negrita = true});
  // The button's normal-state font is made bold as well.
  BotRetroce->normal.fuente->setBold(true);
  for (platform::Label* l : {LabelBocadillo1, labelBocadillo2}) PonerLetra(l, {.puntos = 9});
  for (platform::Label* l : {LabelCentro, LabelCentro1}) PonerLetra(l, {FuenteRotulos, 15, true});
  // Gives the white copy its 2-pixel offset up and left under the navy text.
  LabelCentro1->move(LabelCentro->x() - 2, LabelCentro->y() - 2);
  // The sign for leaving school has a fixed size on its picture: its caption is made to fit.
  LabelDejar->encajarLetra();
  // A word wider than its door label widens the label about its middle, so that no
  // word is cut.
  for (platform::Label* l : {LabelCarreras, LabelCat, LabelFpS, LabelIti, LabelFPM, LabelFPip, LabelProfe, LabelCuesB,
                             LabelCuesE, LabelAsistente, LabelConfig, LabelCurEsp}) {
    // Example: a label 83 wide at x 48 whose longest word needs 95 + 6 = 101 pixels moves left by
    // (101 − 83 + 1) / 2 = 9, to x 39 with width 101; the + 1 rounds an odd difference up.
    int ancho = 0;
    for (const QString& palabra : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      ancho = qMax(ancho, l->fontMetrics().horizontalAdvance(palabra) + 6);
    if (ancho > l->width()) {
      l->setGeometry(l->x() - (ancho - l->width() + 1) / 2, l->y(), ancho, l->height());
      l->ajustar();
    }
  }

  BotRetroce->show();
  BotRetroce->setCaption(txt[222]);
  // The back button's caption changes while IndicadorVuelta is set.
  if (IndicadorVuelta) BotRetroce->setCaption(txt[82]);

  DesdeAsistenteGM = 1;
  PanelAyuda->setColor(tcolor(ColorAzulClaro));
  panelAjustes()->setColor(tcolor(ColorAzulClaro));

  // Screens above 100 dots per inch get a font adjustment of −2.
  AjusteFuente = platform::PuntosPorPulgada() > 100 ? -2 : 0;
  ModoAsistente = 0;
  platform::App::instancia().setPausaPistas(30000);

  // The walk-in starts at (50, 235); piloto moves the figure 8 pixels per tick.
  anda->setGeometry(50, 235, ImageList1->width(), ImageList1->height());
  // With the animated start on, the guide does not walk in.
  if (!ConAnimacion) piloto->setEnabled(true);
}

void Tform0::FormShow() {
  // Hiding the canvas makes the next zoom start on a fresh transparent picture, so the last zoom
  // never shows on return.
  lienzoZoom_->hide();
  const bool primera = !mostrada_;
  mostrada_ = true;
  // While the maze exists every showing starts the help girl again.
  if (ConAnimacion) TimerAyuda->setEnabled(true);
  if (!primera) return;
  // A data file that a window could not read while the splash was up ends the program
  // here, at the first showing only.
  if (ErrorArranque) QTimer::singleShot(0, this, [this] { close(); });
  if (Bienvenida) Bienvenida->close();
  raise();
  activateWindow();
}

// ---------------------------------------------------------------------------
// The guide, the bubble and the doors
// ---------------------------------------------------------------------------

void Tform0::pilotoTimer(QObject*) {
  // The figure moves before the loop test. From x 50: frames 0–4 bring it to 90; frame 5 leaves it
  // at 98, below 120, so frame 0 comes back; the second frame 5 leaves it at 146, so frames 6 and
  // 7 follow and it stops at 162 after 14 ticks.
  anda->setPicture(ImageList1->frame(FotogramaMenu));
  anda->move(anda->x() + 8, anda->y());
  const int anterior = FotogramaMenu;
  FotogramaMenu += 1;
  if (anterior == 5 && anda->x() < 120) FotogramaMenu = 0;
  // At frame 8 the walk ends and the bubble appears with its first text.
  if (FotogramaMenu == 8) {
    piloto->setEnabled(false);
    TimerTexto->setEnabled(true);
    LabelCarreras->setShowHint(true);
    LabelCat->setShowHint(true);
    Bocadillo1->setPicture(QImage(QStringLiteral(":/menu/bocadillo.png")));
    Bocadillo1->show();
    LabelBocadillo1->show();
    labelBocadillo2->hide();
  }
}

// Fires once: second text in, first out, timer off.
void Tform0::TimerTextoTimer(QObject*) {
  labelBocadillo2->show();
  LabelBocadillo1->hide();
  TimerTexto->setEnabled(false);
}

void Tform0::AbrirPuerta(platform::Label* l) {
  piloto->setEnabled(false);
  l->setColor(tcolor(ColorAzulClaro));
  TimerTexto->setEnabled(false);
  Bocadillo1->hide();
  LabelBocadillo1->hide();
  labelBocadillo2->hide();
  l->setShowHint(false);
  const QVariant izquierda = l->property("izquierdaDiseno");
  // The design left is used because FormCreate may have widened and moved the label. For example
  // LabelFpS gives 395 + 4 = 399.
  PuertaX = (izquierda.isValid() ? izquierda.toInt() : l->x()) + 4;
  // Doors above 6 are on the lower row.
  PuertaY = PuertaElegida > 6 ? 510 : 170;
  if (ConAnimacion) {
    // While the maze exists the door's window opens at the zoom's next tick, without the
    // door frames or the zoom.
    PasoPuerta = 110;
    // PasoPuerta is already above 100, so the zoom's first tick opens the module.
    TimerZoom->setEnabled(true);
    return;
  }
  // Otherwise the climb starts at step 0, frame 0.
  TimerPuerta->setEnabled(true);
  PasoPuerta = 0;
  FotogramaMenu = 0;
}

void Tform0::LabelCarrerasClick(QObject*) {
  LabelCarreras->setShowHint(true);
  LabelCat->setShowHint(true);
  // The door numbers match etiquetaDePuerta and EntradaDePuerta; no door uses 10.
  PuertaElegida = 1;
  AbrirPuerta(LabelCarreras);
}
void Tform0::LabelCatClick(QObject*) {
  LabelCarreras->setShowHint(true);
  LabelCat->setShowHint(true);
  PuertaElegida = 2;
  AbrirPuerta(LabelCat);
}
void Tform0::LabelFpSClick(QObject*) {
  PuertaElegida = 3;
  AbrirPuerta(LabelFpS);
}
void Tform0::LabelItiClick(QObject*) {
  PuertaElegida = 4;
  AbrirPuerta(LabelIti);
}
void Tform0::LabelFPMClick(QObject*) {
  PuertaElegida = 5;
  AbrirPuerta(LabelFPM);
}
void Tform0::LabelFPipClick(QObject*) {
  PuertaElegida = 6;
  AbrirPuerta(LabelFPip);
}
void Tform0::LabelProfeClick(QObject*) {
  PuertaElegida = 7;
  AbrirPuerta(LabelProfe);
}
void Tform0::LabelCuesBClick(QObject*) {
  PuertaElegida = 8;
  AbrirPuerta(LabelCuesB);
}
void Tform0::LabelCuesEClick(QObject*) {
  PuertaElegida = 9;
  AbrirPuerta(LabelCuesE);
}
void Tform0::LabelAsistenteClick(QObject*) {
  PuertaElegida = 11;
  AbrirPuerta(LabelAsistente);
}

void Tform0::TimerPuertaTimer(QObject*) {
  LabelBocadillo1->hide();
  labelBocadillo2->hide();
  anda->show();
  // The figure climbs 10 pixels per tick: on the upper row y goes 170, 160, 150, 140, 130.
  anda->move(PuertaX, PuertaY - 10 * PasoPuerta);
  anda->setPicture(ImageListPuerta->frame(FotogramaMenu));
  // ImagenPuerta takes the frame only when the index is inside the strip.
  if (FotogramaMenu >= 0 && FotogramaMenu < ImageListPuerta->count()) *ImagenPuerta = ImageListPuerta->frame(FotogramaMenu);
  AlturaFigura = anda->y();
  PasoPuerta += 1;
  FotogramaMenu += 1;
  // After frames 0–4 the zoom takes over with PasoPuerta at 5, so it draws with p from 15 to 105
  // and opens the module on the next tick.
  if (FotogramaMenu == 5) {
    TimerPuerta->setEnabled(false);
    TimerZoom->setEnabled(true);
    anda->hide();
  }
}

void Tform0::TimerZoomTimer(QObject*) {
  if (PasoPuerta < 100) {
    PasoPuerta += 10;
    const bool abajo = PuertaElegida > 6;
    // Lower doors 7, 8, 9 and 11 fall in columns 2, 3, 4 and 6, under the upper doors of those
    // columns.
    const int col = abajo ? PuertaElegida - 5 : PuertaElegida;
    const int y0 = abajo ? 305 : 0;
    const int p = PasoPuerta;
    // The tile's column widens by p/2 on each side and grows p downwards. For example column 3
    // with p 15 spans 2·AnchoParte − 7 to 3·AnchoParte + 7.
    ultimoZoom_ = QRect(QPoint((col - 1) * AnchoParte - p / 2, y0), QPoint(col * AnchoParte + p / 2, y0 + AltoParte + p));
    ++pasosZoom_;
    // Later ticks draw over the earlier ones on the same canvas.
    if (lienzoZoom_->picture().isNull() || lienzoZoom_->isHidden()) {
      QImage vacia(1024, 768, QImage::Format_ARGB32);
      vacia.fill(Qt::transparent);
      lienzoZoom_->setPicture(vacia);
    }
    lienzoZoom_->show();
    lienzoZoom_->raise();
    platform::Canvas& lienzo = lienzoZoom_->canvas();
    lienzo.stretchDraw(ultimoZoom_.left(), ultimoZoom_.top(), ultimoZoom_.right(), ultimoZoom_.bottom(), *ImagenParte);
    // Frame 4 is the last one the climb showed, drawn where the figure stopped.
    ImageListPuerta->draw(lienzo, PuertaX, AlturaFigura, 4);
  } else {
    TimerZoom->setEnabled(false);
    abrirModulo(PuertaElegida);
  }
}

// Numbers without a door, 10 included, give null.
platform::Label* Tform0::etiquetaDePuerta(int puerta) const {
  switch (puerta) {
    case 1: return LabelCarreras;
    case 2: return LabelCat;
    case 3: return LabelFpS;
    case 4: return LabelIti;
    case 5: return LabelFPM;
    case 6: return LabelFPip;
    case 7: return LabelProfe;
    case 8: return LabelCuesB;
    case 9: return LabelCuesE;
    case 11: return LabelAsistente;
    default: return nullptr;
  }
}

// Opens the module behind a door: the door's hint comes back, the menu hides and the
// module is entered.
void Tform0::abrirModulo(int puerta) {
  // Brings back the hint AbrirPuerta turned off; an unknown door returns with the menu still
  // shown.
  if (platform::Label* l = etiquetaDePuerta(puerta)) l->setShowHint(true);
  const Entrada entrar = EntradaDePuerta(puerta);
  if (!entrar) return;
  hide();
  entrar(Origen::Menu);
}

// The leave-school sign opens its module at once, with no climb or zoom.
void Tform0::LabelDejarClick(QObject*) {
  hide();
  EntrarEnCertificados(Origen::Menu);
}

void Tform0::ImageDejarMouseUp(QObject*) { LabelDejarClick(ImageDejar); }

// ---------------------------------------------------------------------------
// Highlight, help animation, quitting
// ---------------------------------------------------------------------------

void Tform0::EtiquetaMouseMove(QObject* Sender) {
  // Hovering a door highlights it; moving over the mosaic turns every door back to navy.
  if (auto* l = qobject_cast<platform::Label*>(Sender)) l->setFontColor(tcolor(ColorResaltado));
}

void Tform0::mosaicoMouseMove(QObject*) {
  LabelDejar->setFontColor(tcolor(ColorEtiqueta));
  for (platform::Label* l : {LabelCarreras, LabelCat, LabelFpS, LabelIti, LabelFPM, LabelFPip, LabelCuesB, LabelCuesE,
                             LabelProfe, LabelAsistente, LabelConfig, LabelCurEsp})
    l->setFontColor(tcolor(ColorMarino));
}

void Tform0::ImageTodoMouseMove(QObject*) {}

void Tform0::TimerAyudaTimer(QObject*) {
  // With the settings open, the help panel stays hidden and ayudaApartada_ is set instead.
  if (ajustesAbiertos())
    ayudaApartada_ = true;
  else
    PanelAyuda->show();
  BotRetroce->show();
  PasoAyuda += 1;
  platform::Label* lineas[] = {LabelAyu1, LabelAyu2, nullptr, LabelAyu3, nullptr, LabelAyu4, nullptr, LabelAyu5};
  const int captions[] = {14, 15, 0, 16, 0, 17, 0, 18};
  if (PasoAyuda >= 1 && PasoAyuda <= 8 && lineas[PasoAyuda - 1]) lineas[PasoAyuda - 1]->setCaption(txt[captions[PasoAyuda - 1]]);
  const QImage cuadro = ImageList1->frame(PasoAyuda - 1);
  // A frame missing from the strip leaves the girl's picture as it was.
  if (!cuadro.isNull()) {
    *ImagenAyuda = cuadro;
    chica->setPicture(*ImagenAyuda);
  }
  NoHacerNada(true);
  // After step 9 the timer stops and the count starts again from 0.
  if (PasoAyuda >= 9) {
    TimerAyuda->setEnabled(false);
    PasoAyuda = 0;
  }
}

// While the maze exists the back button returns to it, which is the home again; otherwise
// it closes the menu (the quit question).
void Tform0::BotRetroceClick(QObject*) {
  // Without the animated start or the maze, the button closes the menu, which asks the quit
  // question.
  if (!ConAnimacion || !form9) {
    close();
    return;
  }
  TimerAyuda->setEnabled(false);
  PasoAyuda = 0;
  PanelAyuda->hide();
  hide();
  // With IndicadorVuelta set, the way home and the menu both lead to the maze.
  IndicadorVuelta = 1;
  // Showing the maze starts its surface and frame timer again; the figure stands where
  // it was left.
  platform::App::instancia().mostrar(form9);
  form9->raise();
}

// Esc closes an open panel of the menu; on the corridor it closes the window, which asks
// the quit question.
bool Tform0::FormKeyDown(int key, Qt::KeyboardModifiers) {
  // Other keys return false and reach the controls.
  if (key != Qt::Key_Escape) return false;
  // The courses panel closes first, then the settings; only a bare corridor closes the window.
  if (PanelEspeG->isVisible()) {
    ButtonRetroEspeClick(PanelEspeG);
    return true;
  }
  if (panelAjustes()->isVisible()) {
    ButtonRetroConfClick(panelAjustes());
    return true;
  }
  close();
  return true;
}

// Closing the main menu ends the program only when the quit question is answered yes.
bool Tform0::FormCloseQuery() {
  // All animations stop before the question and stay stopped whatever the answer.
  for (platform::Timer* t : {piloto, TimerTexto, TimerPuerta, TimerZoom, TimerAyuda}) t->setEnabled(false);
  // True only on yes, after confirmarSalida has freed the resources and ended the application.
  return Programa().confirmarSalida();
}
