/*
 * Builds and runs the itineraries window, whose menu panel leads to three things: the
 * questionnaire grid, the intermediate-level window and the LOMCE diagram window. The constructor
 * creates every widget and then wires them in conectar, and FormCreate lays them out, sets their
 * captions and loads the questionnaires. A questionnaire starts in empezarCuestionario, which
 * calls PrepararCuestionario to size the grid and fill its rows through cargarPreguntas. From then
 * on clicks and Enter advance the selected row's answer through SiguienteRespuesta and
 * EtiquetasRespuestas, and CierraCuestionario brings the menu back. The global flags
 * CuestionarioEnCurso, CuestionarioCerrado, PrimeraParteSuperada and PreguntasEnCurso carry the
 * test's state between these steps. While a questionnaire runs, MuestraAyuda and TimerAyuda reveal
 * a help bubble one line per tick.
 */
#include "questionnaires/itinerarios.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "data/enlace.h"
#include "data/marco.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/crear.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "questionnaires/formlomce.h"
#include "questionnaires/fuentes.h"

using platform::crear;
using platform::tcolor;

TForm2* Form2 = nullptr;

namespace {

// Item height of the owner-drawn results list, applied to ListresCues when it is created.
constexpr int kAltoFilaResultados = 20;

// The green arrow of the continue button.
QIcon flechaContinuar() {
  // A 30x30 image to match the icon size set on BotContinuar: a shaft from x 3 to 15 between y 11
  // and 19, and a head from (15,3) to the tip (27,15) and back to (15,27), so the arrow points
  // right.
  QImage img(30, 30, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 90, 0), 1.5));
  p.setBrush(QColor(40, 170, 60));
  p.drawPolygon(QPolygonF({{3, 11}, {15, 11}, {15, 3}, {27, 15}, {15, 27}, {15, 19}, {3, 19}}));
  return QIcon(QPixmap::fromImage(img));
}

}  // namespace

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

TForm2::TForm2() {
  // The widgets must exist before conectar runs, because it connects signals on these pointers and
  // would otherwise pass it null ones.
  setObjectName(QStringLiteral("Form2"));
  crearComponentes();
  conectar();
}

void TForm2::crearComponentes() {
  using namespace platform;
  QWidget* c = cliente();

  // Frame strips: a 50 px band along the top, and 12 px columns at x 0 and x 1012 (1024 − 12) down
  // both sides.
  TilArr = crear<PictureBox>(c, "TilArr", 0, 0, 1024, 50);
  TilArr->setStretch(true);
  TilIzq = crear<PictureBox>(c, "TilIzq", 0, 0, 12, 768);
  TilDer = crear<PictureBox>(c, "TilDer", 1012, 0, 12, 768);
  // Created after the strips, this full-window panel would stack above them, hence the raise a few
  // lines below.
  PanelItiner = crear<Panel>(c, "PanelItiner", 0, 0, 1024, 768);
  PanelItiner->setBevel(false);
  degradeIti = crear<PictureBox>(PanelItiner, "degradeIti", 0, 0, 1024, 768);
  // The frame strips stay in front of the panel that fills the window.
  for (PictureBox* t : {TilArr, TilIzq, TilDer}) t->raise();

  LabelAno = crear<Label>(PanelItiner, "LabelAno", 333, 198, 128, 110);
  LabelAno->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelNom = crear<Label>(PanelItiner, "LabelNom", 223, 348, 500, 36);
  LabelNom->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  payuda = crear<Panel>(PanelItiner, "payuda", 38, 334, 217, 305);
  payuda->hide();
  Label** ayudas[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7, &LabelAyu8};
  const char* nombresAyuda[] = {"LabelAyu1", "LabelAyu2", "LabelAyu3", "LabelAyu4",
                                "LabelAyu5", "LabelAyu6", "LabelAyu7", "LabelAyu8"};
  // Eight help lines, 16 px apart from y 6 (6, 22 … 118), leaving room below for the picture at y
  // 136.
  for (int i = 0; i < 8; ++i) *ayudas[i] = crear<Label>(payuda, nombresAyuda[i], 6, 6 + 16 * i, 205, 16);
  chica = crear<PictureBox>(payuda, "chica", 80, 136, 56, 168);
  chica->setTransparent(true);

  PanelMenu = crear<Panel>(PanelItiner, "PanelMenu", 80, 64, 180, 209);
  // The three menu buttons stand 66 px apart down PanelMenu.
  botCuestio = crear<GradientButton>(PanelMenu, "botCuestio", 15, 20, 150, 37);
  BotLOMCE = crear<GradientButton>(PanelMenu, "BotLOMCE", 15, 86, 150, 37);
  BitAcabarLogse = crear<GradientButton>(PanelMenu, "BitAcabarLogse", 15, 152, 150, 37);
  PanelMenu2 = crear<Panel>(PanelItiner, "PanelMenu2", 240, 84, 400, 160);
  PanelMenu2->hide();
  BotCuestio1 = crear<GradientButton>(PanelMenu2, "BotCuestio1", 12, 10, 376, 40);
  BotCuestio2 = crear<GradientButton>(PanelMenu2, "BotCuestio2", 12, 60, 376, 40);
  BotCuestio3 = crear<GradientButton>(PanelMenu2, "BotCuestio3", 12, 110, 376, 40);

  PanelCuestio = crear<Panel>(PanelItiner, "PanelCuestio", 325, 72, 577, 593);
  PanelCuestio->hide();
  // Columns: question text (335), answer label (95), star marks (35). Row 0 is the fixed header,
  // and the row count set here is replaced in PrepararCuestionario.
  Gcuestio = crear<StringGrid>(PanelCuestio, "Gcuestio", 11, 10, 555, 515);
  Gcuestio->setColCount(3);
  Gcuestio->setRowCount(2);
  Gcuestio->setFixedRows(1);
  Gcuestio->setFixedCols(0);
  Gcuestio->setColWidth(0, 335);
  Gcuestio->setColWidth(1, 95);
  Gcuestio->setColWidth(2, 35);
  // Selects all three columns of row 1, so the first question starts as the current row.
  Gcuestio->setSelection({0, 1, 2, 1});
  Gcuestio->setCursor(Qt::PointingHandCursor);
  Gcuestio->setFocusPolicy(Qt::StrongFocus);
  BotResCues = crear<QPushButton>(PanelCuestio, "BotResCues", 25, 534, 150, 40);
  AcabarCues = crear<QPushButton>(PanelCuestio, "AcabarCues", 185, 534, 95, 40);
  ImpResul = crear<QPushButton>(PanelCuestio, "ImpResul", 287, 534, 135, 40);
  grabar = crear<QPushButton>(PanelCuestio, "grabar", 430, 534, 135, 40);
  for (QPushButton* b : {BotResCues, AcabarCues, ImpResul, grabar}) b->hide();
  // Shares the bottom button row and stays hidden until something calls show on it.
  BotContinuar = crear<QPushButton>(PanelCuestio, "BotContinuar", 290, 530, 38, 38);
  BotContinuar->setIcon(flechaContinuar());
  BotContinuar->setIconSize(QSize(30, 30));
  BotContinuar->hide();
  // Covers exactly the grid's rectangle; PrepararCuestionario hides it while the grid shows.
  ListresCues = crear<ListBox>(PanelCuestio, "ListresCues", 11, 10, 555, 515);
  ListresCues->setOwnerDraw(true);
  ListresCues->setItemHeight(kAltoFilaResultados);
  ListresCues->setMouseTracking(true);
  ListresCues->hide();
  LabelAviso = crear<Panel>(PanelCuestio, "LabelAviso", 300, 0, 222, 17);
  LabelAviso->hide();

  PanelCar = crear<Panel>(PanelItiner, "PanelCar", 40, 110, 456, 473);
  PanelCar->hide();
  ListCar = crear<ListBox>(PanelCar, "ListCar", 8, 8, 440, 405);
  ListCar->setCursor(Qt::PointingHandCursor);
  BotCerrar = crear<QPushButton>(PanelCar, "BotCerrar", 8, 425, 180, 38);
  BotImpTit = crear<QPushButton>(PanelCar, "BotImpTit", 196, 425, 252, 38);

  TimerAyuda = new Timer(this, "TimerAyuda", 200);
  ImageListIconos = new ImageStrip(30, 30, this);
  ImageListIconos->setObjectName(QStringLiteral("ImageListIconos"));
  ImageListIconos->setBkColor(Qt::white);
  ImageListIconos->cargarTira(QStringLiteral(":/menu/iconos.png"));
  // Frames of 56x168, the size of the chica picture, which TimerAyudaTimer fills with one frame
  // per help line.
  ImageList1 = new ImageStrip(56, 168, this);
  ImageList1->setObjectName(QStringLiteral("ImageList1"));
  ImageList1->cargarTira(QStringLiteral(":/menu/figura.png"));
}

void TForm2::conectar() {
  // Button/handler pairs, so that each click calls its member handler with the button as Sender.
  const std::pair<platform::GradientButton*, void (TForm2::*)(QObject*)> menu[] = {
      {botCuestio, &TForm2::botCuestioClick},   {BotCuestio1, &TForm2::BotCuestio1Click},
      {BotCuestio2, &TForm2::BotCuestio2Click}, {BotCuestio3, &TForm2::BotCuestio3Click},
      {BotLOMCE, &TForm2::BotLOMCEClick},       {BitAcabarLogse, &TForm2::BitAcabarLogseClick},
  };
  // The init-captures copy each button and handler into the lambda, so it does not refer to the
  // loop's bindings once the loop has ended.
  for (const auto& [b, h] : menu) connect(b, &QAbstractButton::clicked, this, [this, b = b, h = h] { (this->*h)(b); });
  const std::pair<QPushButton*, void (TForm2::*)(QObject*)> botones[] = {
      {BotResCues, &TForm2::BotResCuesClick}, {AcabarCues, &TForm2::acabarCuesClick},
      {ImpResul, &TForm2::ImpResulClick},     {grabar, &TForm2::grabarClick},
      {BotContinuar, &TForm2::BotContinuarClick},
  };
  for (const auto& [b, h] : botones) connect(b, &QAbstractButton::clicked, this, [this, b = b, h = h] { (this->*h)(b); });
  // These two react on release and go to their MouseUp handlers rather than to a click handler.
  connect(BotCerrar, &QAbstractButton::released, this, [this] { BotCerrarMouseUp(BotCerrar); });
  connect(BotImpTit, &QAbstractButton::released, this, [this] { BotImpTitMouseUp(BotImpTit); });
  connect(degradeIti, &platform::PictureBox::mouseMoved, this, [this] { degradeItiMouseMove(degradeIti); });
  // Maps the press to a cell and makes only a question row current; a press on the header row 0
  // leaves the selection as it was.
  connect(Gcuestio, &platform::StringGrid::mousePressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
    int col = 0, fila = 0;
    if (Gcuestio->mouseToCell(p, col, fila) && fila >= Gcuestio->fixedRows()) filaActual(fila);
  });
  // A click advances the answer of the selected row and fills in its stars (responder(true)).
  connect(Gcuestio, &platform::StringGrid::clicked, this, [this] { GcuestioClick(Gcuestio); });
  // Routes the grid's navigation and Enter keys through eventFilter below.
  Gcuestio->installEventFilter(this);
  ListresCues->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListresCuesDrawItem(i, r, e); };
  connect(ListresCues, &platform::ListBox::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { ListresCuesMouseMove(m, p); });
  connect(ListresCues, &platform::ListBox::clicked, this, [this] { ListresCuesClick(ListresCues); });
  connect(ListCar, &platform::ListBox::clicked, this, [this] { ListCarClick(ListCar); });
  TimerAyuda->OnTimer = [this] { TimerAyudaTimer(TimerAyuda); };
}

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

void TForm2::FormCreate() {
  // The score is reset before anything is loaded, and the window is placed and sized before the
  // frame is painted onto it.
  ReiniciarPuntuacion();
  AjustesDeVentana(this);
  move(0, 0);
  setTamanoCliente(1024, 768);
  if (CentrarVentanas) centrar();
  Marco(degradeIti, TilArr, TilIzq, TilDer).pintar();

  estilos();
  PonerLetra(LabelAno, {.puntos = 33});
  PonerLetra(LabelNom, {.puntos = 14});
  PonerLetra(ListresCues, {CaraMonoespaciada, 0, false});
  setKeyPreview(true);

  // Two lines: the text txt[175] above the course constant.
  LabelAno->setCaption(txt[175] + QLatin1Char('\n') + QString::fromLatin1(kCurso));
  // The course at its size is wider than the label's design: the label grows to the
  // text on both sides of its designed centre, so nothing is cut.
  const int anchoAno = qMax(128, LabelAno->fontMetrics().boundingRect(QRect(0, 0, 1024, 200), 0,
                                                                        LabelAno->caption()).width() + 8);
  // The course stands under the questionnaire sub-menu's place, which would cover its
  // first line, and the centre's name keeps its distance under it.
  const int topAno = PanelMenu2->geometry().bottom() + 9;
  // Keeps the designed centre at 333 + 64 = 397; for example anchoAno 200 gives left 297.
  LabelAno->setGeometry(333 + 64 - anchoAno / 2, topAno, anchoAno, 110);
  // The centre's name sits 150 px below the top of the course label.
  LabelNom->move(LabelNom->x(), topAno + 150);
  const QString centro = QuitarBlancosFinales(NombreCentro);
  const int largo = platform::BytesUtf8(centro);
  // Size from the UTF-8 byte length: over 45 gives 16, 36–45 gives 18, 26–35 gives 20, 1–25 gives
  // 22, and an empty name gives 14. A 30-byte name gets 20. Accented letters count two bytes each.
  puntosNombre = largo > 45 ? 16 : largo >= 36 ? 18 : largo >= 26 ? 20 : largo >= 1 ? 22 : 14;
  PonerLetra(LabelNom, {.puntos = puntosNombre});
  LabelNom->setCaption(centro);

  // Questionnaire state starts clean: nothing in course, not started, not closed, and a second
  // chance available.
  CuestionarioEnCurso = 0;
  CargarCuestionarios();
  // Here, right after the questionnaires, the intermediate-level tables load for the
  // intermediate-level window (titles, subjects, its questionnaire, places and records).
  CargarTablasMedio();
  CuestionarioIniciado = 0;
  CuestionarioCerrado = 0;
  SegundaOportunidad = 1;
}

void TForm2::CargarCuestionarios() {
  // The mode flag is cleared before the itinerary files load; BotCuestio2Click and
  // BotContinuarClick set it again on the way to the intermediate-level window.
  ModoCuestionarioGM = 0;
  CargarFicherosItinerarios();

  // Layout and colours.
  PanelMenu2->move(PanelMenu->x() + PanelMenu->width() - 20, PanelMenu2->y());
  // The panel and its gradient background follow the actual client area rather than the 1024x768
  // design.
  PanelItiner->setGeometry(cliente()->rect());
  degradeIti->setGeometry(PanelItiner->rect());
  Gcuestio->setColor(tcolor(ColorAzulClaro));
  // The grid's colour also fills the area beside its columns.
  QPalette fondo = Gcuestio->viewport()->palette();
  fondo.setColor(QPalette::Base, tcolor(ColorAzulClaro));
  fondo.setColor(QPalette::Window, tcolor(ColorAzulClaro));
  Gcuestio->viewport()->setPalette(fondo);
  Gcuestio->viewport()->setAutoFillBackground(true);
  payuda->setColor(tcolor(ColorCrema));
  LabelAno->setFontColor(tcolor(ColorMarino));
  LabelNom->setFontColor(tcolor(ColorMarino));

  // Captions.
  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);
  BotLOMCE->setCaption(txt[437]);
  botCuestio->setCaption(txt[52]);
  BitAcabarLogse->setCaption(txt[82]);
  BotCuestio1->setCaption(txt[76]);
  BotCuestio1->setToolTip(platform::HtmlDeHint(txt[3]));
  BotCuestio2->setCaption(txt[77]);
  BotCuestio2->setToolTip(platform::HtmlDeHint(txt[4]));
  BotCuestio3->setCaption(txt[91]);
  BotCuestio3->setToolTip(platform::HtmlDeHint(txt[75]));
  LabelAviso->setCaption(txt[283]);
}

void TForm2::estilos() {
  // One font for buttons, labels and lists, and the text font for the grid. BotContinuar is listed
  // apart, so it does not receive the button style.
  const Letra rotulos{FuenteRotulos, 10, false};
  EstilarVentana(this, {.puntosDegradado = 8,
                        .boton = rotulos,
                        .rotulo = rotulos,
                        .panel = {FuenteRotulos, 0, false},
                        .colorPanel = ColorCrema,
                        .lista = rotulos,
                        .colorLista = ColorCrema,
                        .rejilla = {FuenteTexto, 10, false},
                        .colorRejilla = ColorCrema,
                        .aparte = {BotContinuar}});
  // The continue button keeps the size it inherits.
  PonerLetra(BotContinuar, {FuenteRotulos, 0, false});
}

// ---------------------------------------------------------------------------
// Menu
// ---------------------------------------------------------------------------

void TForm2::botCuestioClick(QObject*) { PanelMenu2->show(); }

void TForm2::degradeItiMouseMove(QObject*) { LabelAviso->hide(); }

void TForm2::BotItinerariosClick(QObject*) {}

void TForm2::empezarCuestionario(bool corto) {
  CuestionarioIniciado = 1;
  // The menu button is disabled for as long as the questionnaire runs; CierraCuestionario enables
  // it again.
  botCuestio->setEnabled(false);
  // The course and the centre belong to the menu: the questionnaire panel and the help
  // bubble take their place.
  LabelAno->hide();
  LabelNom->hide();
  BotLOMCE->hide();
  PanelMenu2->hide();
  BitAcabarLogse->hide();
  PanelItiner->show();
  PanelCuestio->show();
  PreguntasPrimeraParte = kPrimeraParteESO;
  PrimeraParteSuperada = 0;
  // A short test asks only the first part, and fewer questions if the set holds fewer than
  // kPrimeraParteESO.
  PreguntasEnCurso = corto ? qMin(kPrimeraParteESO, NumPreguntas) : NumPreguntas;
  CuestionarioCorto = corto ? 1 : 0;
  PrepararCuestionario();
}

void TForm2::BotCuestio1Click(QObject*) { empezarCuestionario(false); }

void TForm2::BotCuestio3Click(QObject*) { empezarCuestionario(true); }

void TForm2::BotCuestio2Click(QObject*) {
  // The intermediate-level questionnaire starts with no student name carried over from this
  // window.
  NombreAlumno.clear();
  ModoCuestionarioGM = 1;
  hide();
  platform::App::instancia().mostrar(Programa().ventana(Ventana::GradoMedio));
}

void TForm2::BotLOMCEClick(QObject*) {
  hide();
  platform::App::instancia().mostrar(Flomce);
}

void TForm2::BitAcabarLogseClick(QObject*) {
  // Puts the top strip back and refits the panel, then leaves the menu clean before going home.
  TilArr->show();
  PanelItiner->setGeometry(cliente()->rect());
  dejarMenu();
  Programa().volverAInicio(this);
}

// Leaving the window: the next opening, through whichever door, starts on a menu with
// its submenu closed and no help bubble of this visit.
void TForm2::dejarMenu() {
  PanelMenu2->hide();
  LabelAviso->hide();
  TimerAyuda->setEnabled(false);
  // The help step counters are reset only when the bubble was showing.
  if (visibleFlag(payuda)) {
    payuda->hide();
    PasoAyuda = 0;
    LineaAyudaActual = 0;
  }
  colocarNombreCentro(false);
}

// The centre's name keeps clear of the help bubble, which stays for the rest of the
// visit once shown: the name's label then starts right of it, its font as large as the
// name allows up to its designed size.
void TForm2::colocarNombreCentro(bool conAyuda) {
  constexpr int kIzquierda = 223, kAncho = 500;
  // payuda spans x 38–254, so with the bubble the name starts at 263 and gets 223 + 500 − 263 =
  // 460 px. Its right edge stays at 723 either way.
  const int izquierda = conAyuda ? qMax(kIzquierda, payuda->geometry().right() + 9) : kIzquierda;
  LabelNom->setGeometry(izquierda, LabelNom->y(), kIzquierda + kAncho - izquierda, LabelNom->height());
  // The font shrinks only as far as the name needs to fit the new width, and never grows past
  // puntosNombre.
  PonerLetra(LabelNom, {.puntos = PuntosQueCaben(LabelNom, {LabelNom->caption()}, LabelNom->width(), puntosNombre)});
}

// ---------------------------------------------------------------------------
// Questionnaire
// ---------------------------------------------------------------------------

void TForm2::PrepararCuestionario() {
  ListresCues->hide();
  PanelCuestio->show();
  Gcuestio->show();
  BotResCues->show();
  AcabarCues->show();
  BotContinuar->hide();
  LabelAviso->hide();
  // Each caption is set at 10 points and shrunk to fit its button.
  PonerTextoBoton(BotResCues, txt[45]);
  PonerTextoBoton(grabar, txt[20]);
  PonerTextoBoton(BotCerrar, txt[13]);
  PonerTextoBoton(BotImpTit, txt[274]);
  PonerTextoBoton(AcabarCues, txt[222]);
  ResultadosVisibles = 0;

  // A closed test that is still in course means another student may be next. Yes clears it for a
  // new one; No goes on with the same answers as a complete test.
  if (CuestionarioCerrado && CuestionarioEnCurso) {
    if (Programa().preguntaSiNo(txt[329]) == platform::mrYes) {
      CuestionarioCerrado = 0;
      CuestionarioEnCurso = 0;
      NombreAlumno.clear();
      SegundaOportunidad = 1;
    } else {
      PreguntasEnCurso = NumPreguntas;
      CuestionarioCorto = 0;
    }
  }
  // Topic 30 has no case in PreparaAyuda, so after the first part the bubble repeats the lines
  // left by the previous topic.
  MuestraAyuda(PrimeraParteSuperada ? 30 : 31);
  // One row per question plus the header.
  Gcuestio->setRowCount(PreguntasEnCurso + 1);
  filaActual(1);
  if (CuestionarioEnCurso) {
    // Going on as a complete test after a short one: the rows not loaded yet get their
    // questions; the answers given stay.
    cargarPreguntas(preguntasCargadas + 1, PreguntasEnCurso);
    return;
  }

  CuestionarioEnCurso = 1;
  if (!ModoAsistente) Gcuestio->setFocus();
  NumGruposOrdenados = 13;
  NumGrupos = 20;
  // Header captions for the question, answer and mark columns.
  Gcuestio->setCell(0, 0, txt[52]);
  Gcuestio->setCell(1, 0, txt[37]);
  Gcuestio->setCell(2, 0, QStringLiteral("Not"));
  // With the first part passed, only the remaining questions are loaded, and the cursor starts on
  // the first of them.
  if (PrimeraParteSuperada) {
    cargarPreguntas(kPrimeraParteESO + 1, NumPreguntas);
    filaActual(kPrimeraParteESO + 1);
  } else {
    preguntasCargadas = 0;
    cargarPreguntas(1, PreguntasEnCurso);
  }
}

void TForm2::cargarPreguntas(int desde, int hasta) {
  // The range is clamped to 1..kMaxPreguntas. Answer cells are cleared, and preguntasCargadas
  // keeps the highest row loaded so PrepararCuestionario can continue from the next one.
  for (int i = qMax(desde, 1); i <= qMin(hasta, kMaxPreguntas); ++i) {
    CargarPregunta(i);
    const TPreguntaItinerario& p = PreguntasItinerario[i];
    Gcuestio->setCell(0, i, p.Texto);
    Gcuestio->setCell(1, i, QString());
    Gcuestio->setCell(2, i, QString());
    preguntasCargadas = qMax(preguntasCargadas, i);
  }
}

// The current row of the grid: the whole row selected and scrolled into view.
void TForm2::filaActual(int fila) {
  // The row is kept between 1 and the last row, and stays 1 even when the grid holds only the
  // header.
  fila = qBound(1, fila, qMax(1, Gcuestio->rowCount() - 1));
  Gcuestio->setSelection({0, fila, 2, fila});
  const int visibles = qMax(1, Gcuestio->visibleRows());
  if (fila < Gcuestio->topRow()) Gcuestio->setTopRow(fila);
  // Scrolls just enough: with 20 visible rows, top 1 and row 25, the new top is 6, showing rows
  // 6–25.
  if (fila >= Gcuestio->topRow() + visibles) Gcuestio->setTopRow(fila - visibles + 1);
}

// Scale 2 toggles between 1 and 2, and any other value becomes 1. Scales 3 and 4 both cycle
// 1→2→3→4→1. Scale 5 cycles 1..5. Other scales leave the answer unchanged.
void TForm2::SiguienteRespuesta(int fila, int escala) {
  TPreguntaItinerario& p = PreguntasItinerario[fila];
  switch (escala) {
    case 2: p.Respuesta = p.Respuesta == 1 ? 2 : 1; break;
    case 3:
    case 4: p.Respuesta = p.Respuesta >= 4 ? 1 : p.Respuesta + 1; break;
    case 5: p.Respuesta = p.Respuesta >= 5 ? 1 : p.Respuesta + 1; break;
    default: break;
  }
}

void TForm2::EtiquetasRespuestas(int escala) {
  struct Escala {
    int primera, n;
    const char* estrellas[5];
  };
  static const Escala escalas[] = {
      {140, 2, {"", "***"}},                  // scale 2
      {136, 4, {"", "*", "**", "***"}},       // scale 3
      {132, 4, {"", "*", "**", "***"}},       // scale 4
      {127, 5, {"", "*", "*", "**", "***"}},  // scales 5 and 6
  };
  // Scale 2 maps to entry 0, 3 to 1, 4 to 2, and 5 and 6 both to 3. For scale 4 the labels are
  // txt[132..135] and the first has no stars.
  if (escala < 2 || escala > 6) return;
  const Escala& e = escalas[qMin(escala, 5) - 2];
  for (int k = 1; k <= e.n; ++k) {
    // Each label is cut to 12 bytes to fit the answer column.
    EtiquetasRespuesta[k] = platform::CortarBytes(txt[e.primera + k - 1], 12);
    MarcasRespuesta[k] = QString::fromLatin1(e.estrellas[k - 1]);
  }
}

void TForm2::responder(bool conEstrellas) {
  // Acts on the top row of the selection, ignoring the header and any row beyond the questions in
  // course.
  const int i = Gcuestio->selection().Top;
  if (i < 1 || i > qMin(PreguntasEnCurso, kMaxPreguntas)) return;
  const int escala = PreguntasItinerario[i].Opciones;
  SiguienteRespuesta(i, escala);
  EtiquetasRespuestas(escala);
  // The answer is clamped to 1..5 before it indexes the label and mark arrays.
  const int r = qBound(1, PreguntasItinerario[i].Respuesta, 5);
  Gcuestio->setCell(1, i, EtiquetasRespuesta[r]);
  if (conEstrellas) Gcuestio->setCell(2, i, MarcasRespuesta[r]);
}

void TForm2::GcuestioClick(QObject*) { responder(true); }

void TForm2::GcuestioKeyPress(QObject*, char& Key) {
  // 13 is the carriage return sent by eventFilter. Enter updates the answer label but leaves the
  // stars column untouched.
  if (Key == 13) responder(false);
}

bool TForm2::eventFilter(QObject* o, QEvent* e) {
  if (o == Gcuestio && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const int fila = Gcuestio->selection().Top;
    // Navigation keys are consumed here (returning true), and filaActual clamps every move; any
    // other key goes on to the base filter.
    switch (k->key()) {
      case Qt::Key_Up: filaActual(fila - 1); return true;
      case Qt::Key_Down: filaActual(fila + 1); return true;
      case Qt::Key_PageUp: filaActual(fila - Gcuestio->visibleRows()); return true;
      case Qt::Key_PageDown: filaActual(fila + Gcuestio->visibleRows()); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: {
        char tecla = 13;
        GcuestioKeyPress(Gcuestio, tecla);
        return true;
      }
      default: break;
    }
  }
  return platform::FormBase::eventFilter(o, e);
}

void TForm2::acabarCuesClick(QObject*) {
  CierraCuestionario();
  if (ModoAsistente) {
    DesdeAsistenteBachillerato = 0;
    dejarMenu();
    // The wizard is the home in its mode: it comes back instead of leaving no window.
    Programa().volverAInicio(this);
  }
}

// With the first part passed, the flags are cleared so PrepararCuestionario takes its fresh-start
// branch and loads only the second part. Otherwise the test closes and the intermediate-level
// window opens in its questionnaire mode.
void TForm2::BotContinuarClick(QObject*) {
  if (PrimeraParteSuperada) {
    CuestionarioCerrado = 0;
    CuestionarioEnCurso = 0;
    CuestionarioCorto = 0;
    PreguntasEnCurso = NumPreguntas;
    PrepararCuestionario();
  } else {
    CierraCuestionario();
    ModoCuestionarioGM = 1;
    platform::App::instancia().mostrar(Programa().ventana(Ventana::GradoMedio));
  }
  BotContinuar->hide();
}

void TForm2::CierraCuestionario() {
  LabelAno->show();
  LabelNom->show();
  botCuestio->show();
  botCuestio->setEnabled(true);
  BitAcabarLogse->show();
  // AcabarCues becomes the cancel button again, and the results, careers and questionnaire panels
  // are all hidden.
  setCancelButton(AcabarCues);
  BotContinuar->hide();
  PanelCar->hide();
  PanelMenu2->show();
  PanelMenu->show();
  for (QWidget* w : std::initializer_list<QWidget*>{PanelCuestio, ListresCues, BotResCues, AcabarCues, ImpResul, grabar})
    w->hide();
  CuestionarioIniciado = 0;
  CuestionarioCerrado = 1;
  // In wizard mode, once the first part is passed, the window also leaves its menu clean and
  // hides.
  if (ModoAsistente && PrimeraParteSuperada) {
    DesdeAsistenteBachillerato = 0;
    dejarMenu();
    hide();
  }
}

// ---------------------------------------------------------------------------
// Help bubble
// ---------------------------------------------------------------------------

void TForm2::PreparaAyuda(int tema) {
  switch (tema) {
    // Topic 20 takes txt[22..28] plus a blank eighth line, topic 31 takes txt[207..212] with two
    // blanks, and topic 32 takes txt[213..220].
    case 20:
      for (int k = 1; k <= 7; ++k) LineasAyuda[k] = txt[21 + k];
      LineasAyuda[8] = QString();
      break;
    case 31:
      for (int k = 1; k <= 6; ++k) LineasAyuda[k] = txt[206 + k];
      LineasAyuda[7] = LineasAyuda[8] = QString();
      break;
    case 32:
      for (int k = 1; k <= 8; ++k) LineasAyuda[k] = txt[212 + k];
      break;
    default: break;  // topic 30 shows again the lines left by the previous topic
  }
}

void TForm2::MuestraAyuda(int tema) {
  // All eight labels start empty and black, so the timer fills them from scratch.
  for (platform::Label* l : {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8}) {
    l->setCaption(QString());
    l->setFontColor(Qt::black);
  }
  PreparaAyuda(tema);
  // The name moves clear of the bubble before the bubble appears, and the label size is fitted to
  // the longest line of the new topic.
  colocarNombreCentro(true);
  AjustarLineasDeAyuda({LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8});
  TimerAyuda->setEnabled(true);
  payuda->show();
}

void TForm2::TimerAyudaTimer(QObject*) {
  // Ticks 1–8 each fill one label in order; tick 9 stops the timer and resets both counters, ready
  // for the next topic.
  PasoAyuda += 1;
  if (PasoAyuda > 8) {
    TimerAyuda->setEnabled(false);
    PasoAyuda = 0;
    LineaAyudaActual = 0;
    return;
  }
  platform::Label* lineas[] = {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8};
  if (PasoAyuda < 1) return;
  // The line index never passes kLineasAyuda. It also picks the picture frame, so frame n − 1
  // appears alongside line n.
  LineaAyudaActual = qMin(LineaAyudaActual + 1, kLineasAyuda);
  if (ImagenAyuda.reservado()) {
    const QImage cuadro = ImageList1->bitmap(LineaAyudaActual - 1);
    if (!cuadro.isNull()) {
      *ImagenAyuda = cuadro;
      chica->setPicture(*ImagenAyuda);
    }
  }
  lineas[PasoAyuda - 1]->setCaption(LineasAyuda[LineaAyudaActual]);
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

bool TForm2::FormCloseQuery() { return Programa().confirmarSalida(); }

// The window is freed when it closes.
void TForm2::FormClose(platform::CloseAction& Action) { Action = platform::CloseAction::caFree; }

bool TForm2::FormKeyDown(int key, Qt::KeyboardModifiers mods) {
  // Escape while the careers list is shown closes that panel and restores AcabarCues as the cancel
  // button; any other key goes to the base handling.
  if (key == Qt::Key_Escape && platform::FormBase::visibleFlag(ListCar) && ListCar->isVisible()) {
    BotCerrarMouseUp(BotCerrar);
    setCancelButton(AcabarCues);
    return true;
  }
  return platform::FormBase::FormKeyDown(key, mods);
}
