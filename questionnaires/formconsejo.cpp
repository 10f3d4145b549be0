/*
 * Builds the advice questionnaire window and runs its answering screens. Widgets are created at
 * fixed places on the client area: background and frame, menu panel, work panel with two check
 * lists, results grid and buttons, help bubble, centre name, then a timer and two image strips.
 * conectar routes their signals to the Click and MouseMove handlers. FormCreate loads the advice
 * files and sets captions, colours and fonts. The menu opens one of two check lists, filled from
 * LineasCualidad or LineasInteres only on the first opening per pupil; the flags ClicEnCasilla and
 * ClicDeTecla, shared by the list handlers, decide whether a click ticks an item.
 */
#include "questionnaires/formconsejo.h"

#include <QPushButton>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/marco.h"
#include "data/programa.h"
#include "platform/checklistbox.h"
#include "platform/crear.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "platform/transicion.h"
#include "questionnaires/fuentes.h"

using platform::crear;
using platform::tcolor;

TFormCon* FormCon = nullptr;

namespace {

constexpr TColor ColorAviso = 0x0080FFFF;  // the yellow hint over the grid

// The font colour and style of a menu button in all its bodies.
void pintarBoton(platform::GradientButton* b, const QColor& color, bool cursiva) {
  // Each of the three bodies gets the colour; italics are set only on bodies that have their own
  // font, then on the widget font, and update repaints the button.
  for (platform::CuerpoBoton* c : {&b->normal, &b->hover, &b->pressed}) {
    c->colorFuente = color;
    if (c->fuente) c->fuente->setItalic(cursiva);
  }
  QFont f = b->font();
  f.setItalic(cursiva);
  b->setFont(f);
  b->update();
}

}  // namespace

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

TFormCon::TFormCon() {
  setObjectName(QStringLiteral("FormCon"));
  crearComponentes();
  conectar();
}

void TFormCon::crearComponentes() {
  // Siblings created later lie above earlier ones in Qt, so the background comes first and the
  // panels made afterwards are drawn over it.
  crearFondo();
  crearPanelMenu();
  crearPanelListas();
  crearPanelAyuda();
  crearNombreCentro();
  crearComponentesSinLugar();
}

void TFormCon::crearFondo() {
  using namespace platform;
  QWidget* c = cliente();

  // The two 23 px side strips and the 50 px top strip frame the window; degradecon is created
  // after them and covers all 1024x768, hence the raise below.
  TilArr = crear<PictureBox>(c, "TilArr", 0, 0, 1024, 50);
  TilArr->setStretch(true);
  TilIzqC = crear<PictureBox>(c, "TilIzqC", 0, 0, 23, 768);
  TilDerC = crear<PictureBox>(c, "TilDerC", 1001, 0, 23, 768);
  degradecon = crear<PictureBox>(c, "degradecon", 0, 0, 1024, 768);
  degradecon->setMouseTracking(true);
  // The frame strips stay in front of the background that fills the window.
  for (PictureBox* t : {TilArr, TilIzqC, TilDerC}) t->raise();
}

void TFormCon::crearPanelMenu() {
  using namespace platform;
  QWidget* c = cliente();

  PanelMenuCon = crear<Panel>(c, "PanelMenuCon", 72, 80, 281, 200);
  // The four menu buttons step down the panel 43 px apart.
  Menucua = crear<GradientButton>(PanelMenuCon, "Menucua", 20, 24, 240, 33);
  MenuGus = crear<GradientButton>(PanelMenuCon, "MenuGus", 20, 67, 240, 33);
  MenuMedia = crear<GradientButton>(PanelMenuCon, "MenuMedia", 20, 110, 240, 33);
  MenuRetroCon = crear<GradientButton>(PanelMenuCon, "MenuRetroCon", 20, 153, 240, 33);
}

void TFormCon::crearPanelListas() {
  using namespace platform;
  QWidget* c = cliente();

  PanelListCon = crear<Panel>(c, "PanelListCon", 422, 92, 499, 509);
  PanelListCon->setMouseTracking(true);
  // Both lists take the same place; abrirLista shows one and hides the other.
  ListCua = crear<CheckListBox>(PanelListCon, "ListCua", 10, 30, 475, 364);
  Listint = crear<CheckListBox>(PanelListCon, "Listint", 10, 30, 475, 379);
  for (CheckListBox* l : {ListCua, Listint}) {
    l->setCursor(Qt::PointingHandCursor);
    l->hide();
  }
  PanelResCon = crear<Panel>(PanelListCon, "PanelResCon", 14, 18, 467, 25);
  PanelResCon->hide();
  ListResul = crear<StringGrid>(PanelListCon, "ListResul", 14, 42, 467, 390);
  ListResul->setColCount(2);
  // One grid row per advice group, in a text column of 360 and a value column of 60.
  ListResul->setRowCount(kGruposConsejo);
  ListResul->setFixedRows(0);
  ListResul->setFixedCols(0);
  ListResul->setColWidth(0, 360);
  ListResul->setColWidth(1, 60);
  ListResul->setDefaultRowHeight(32);
  ListResul->setMouseTracking(true);
  ListResul->viewport()->setMouseTracking(true);
  ListResul->hide();
  if (EdicionLaberinto()) {
    // The maze edition lays a group's list over the grid in a panel of its own, rolled in
    // and out, with a button to close it; the list keeps its place in the work panel.
    PanelResul = crear<Panel>(PanelListCon, "PanelResul", 14, 42, 467, 390);
    PanelResul->hide();
    ListCarreras = crear<ListBox>(PanelResul, "ListCarreras", 28, 2, 416, 352);
    BotCerrar = crear<QPushButton>(PanelResul, "BotCerrar", 369, 359, 75, 25);
  } else {
    ListCarreras = crear<ListBox>(PanelListCon, "ListCarreras", 42, 44, 416, 384);
    ListCarreras->hide();
  }
  ListCarreras->setFrameShape(QFrame::NoFrame);
  ListCarreras->setCursor(Qt::ArrowCursor);
  // The buttons share one row and overlap in pairs, VerResul with ImpResul and grabar with revisa;
  // abrirLista shows VerResul alone of them.
  VerResul = crear<QPushButton>(PanelListCon, "VerResul", 13, 438, 126, 33);
  ImpResul = crear<QPushButton>(PanelListCon, "ImpResul", 20, 438, 113, 33);
  grabar = crear<QPushButton>(PanelListCon, "grabar", 153, 438, 194, 33);
  revisa = crear<QPushButton>(PanelListCon, "revisa", 165, 438, 125, 33);
  acabarCua = crear<QPushButton>(PanelListCon, "acabarCua", 359, 438, 106, 33);
  for (QPushButton* b : {VerResul, ImpResul, grabar, revisa, acabarCua}) b->hide();
  // The hint is hidden by any mouse move over the work panel or the background.
  LabelAviso = crear<Panel>(PanelListCon, "LabelAviso", 180, 104, 222, 17);
  LabelAviso->hide();
}

void TFormCon::crearPanelAyuda() {
  using namespace platform;
  QWidget* c = cliente();

  payuda = crear<Panel>(c, "payuda", 72, 398, 289, 225);
  payuda->hide();
  Label** ayudas[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7, &LabelAyu8};
  const char* nombresAyuda[] = {"LabelAyu1", "LabelAyu2", "LabelAyu3", "LabelAyu4",
                                "LabelAyu5", "LabelAyu6", "LabelAyu7", "LabelAyu8"};
  const int yAyuda[] = {16, 39, 62, 85, 108, 130, 153, 176};
  // The eight help lines sit about 23 px apart to the right of the figure, which takes the
  // bubble's lower left.
  for (int i = 0; i < 8; ++i) *ayudas[i] = crear<Label>(payuda, nombresAyuda[i], 92, yAyuda[i], 192, 22);
  chica = crear<PictureBox>(payuda, "chica", 0, 80, 73, 137);
  chica->setTransparent(true);
}

void TFormCon::crearNombreCentro() {
  using namespace platform;
  QWidget* c = cliente();

  // The second label lies 2 px lower and to the right and is created later, so it is drawn on top;
  // FormCreate gives it the dark colour and the one beneath white.
  labelCentro1 = crear<Label>(c, "labelCentro1", 100, 630, 800, 40);
  labelCentro = crear<Label>(c, "labelCentro", 102, 632, 800, 40);
  for (Label* l : {labelCentro1, labelCentro}) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setTransparent(true);
  }
}

void TFormCon::crearComponentesSinLugar() {
  using namespace platform;
  TimerAyuda = new Timer(this, "TimerAyuda", 200);
  // ImageListIconos holds 30x30 frames; ImageList1 holds 56x168 frames of the figure, one per help
  // step.
  ImageListIconos = new ImageStrip(30, 30, this);
  ImageListIconos->setObjectName(QStringLiteral("ImageListIconos"));
  ImageListIconos->setBkColor(Qt::white);
  ImageListIconos->cargarTira(QStringLiteral(":/menu/iconos.png"));
  ImageList1 = new ImageStrip(56, 168, this);
  ImageList1->setObjectName(QStringLiteral("ImageList1"));
  ImageList1->cargarTira(QStringLiteral(":/menu/figura.png"));
}

void TFormCon::conectar() {
  using platform::CheckListBox;
  // The init-captures copy each pair's button and handler into its lambda; structured bindings
  // themselves cannot be captured before C++20.
  const std::pair<platform::GradientButton*, void (TFormCon::*)(QObject*)> menu[] = {
      {Menucua, &TFormCon::MenucuaClick},
      {MenuGus, &TFormCon::MenuGusClick},
      {MenuMedia, &TFormCon::MenuMediaClick},
      {MenuRetroCon, &TFormCon::MenuRetroConClick},
  };
  for (const auto& [b, h] : menu) connect(b, &QAbstractButton::clicked, this, [this, b = b, h = h] { (this->*h)(b); });
  const std::pair<QPushButton*, void (TFormCon::*)(QObject*)> botones[] = {
      {VerResul, &TFormCon::VerResulClick}, {revisa, &TFormCon::revisaClick}, {acabarCua, &TFormCon::acabarCuaClick},
      {ImpResul, &TFormCon::ImpResulClick}, {grabar, &TFormCon::grabarClick},
  };
  for (const auto& [b, h] : botones) connect(b, &QAbstractButton::clicked, this, [this, b = b, h = h] { (this->*h)(b); });
  connect(ListCua, &platform::ListBox::clicked, this, [this] { ListCuaClick(ListCua); });
  connect(ListCua, &CheckListBox::clickCheck, this, [this] { ListCuaClickCheck(ListCua); });
  connect(ListCua, &CheckListBox::keyDown, this, [this] { ListCuaKeyDown(ListCua); });
  connect(Listint, &platform::ListBox::clicked, this, [this] { ListintClick(Listint); });
  connect(Listint, &CheckListBox::clickCheck, this, [this] { ListintClickCheck(Listint); });
  connect(Listint, &CheckListBox::keyDown, this, [this] { ListintKeyDown(Listint); });
  // The cell state the grid passes is dropped; only column, row and rectangle reach the handler.
  ListResul->OnDrawCell = [this](int c, int r, const QRect& rect, platform::EstadoCelda) {
    ListResulDrawCell(c, r, rect);
  };
  connect(ListResul, &platform::StringGrid::mouseMoved, this,
          [this](Qt::KeyboardModifiers m, QPoint p) { ListResulMouseMove(m, p); });
  // A press selects the cell under the pointer.
  connect(ListResul, &platform::StringGrid::mousePressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) {
    int col = 0, fila = 0;
    // A press outside every cell leaves the selection as it was.
    if (ListResul->mouseToCell(p, col, fila)) ListResul->setSelection({col, fila, col, fila});
  });
  // Only a double click on the grid runs ListResulClick.
  connect(ListResul, &platform::StringGrid::doubleClicked, this, [this] { ListResulClick(ListResul); });
  connect(ListCarreras, &platform::ListBox::clicked, this, [this] { ListCarrerasClick(ListCarreras); });
  // BotCerrar is created only in the maze edition, hence the check.
  if (BotCerrar) connect(BotCerrar, &QAbstractButton::clicked, this, [this] { BotCerrarClick(BotCerrar); });
  connect(PanelListCon, &platform::Panel::mouseMoved, this, [this] { PanelListConMouseMove(PanelListCon); });
  connect(degradecon, &platform::PictureBox::mouseMoved, this, [this] { degradeconMouseMove(degradecon); });
  TimerAyuda->OnTimer = [this] { TimerAyudaTimer(TimerAyuda); };
}

// ---------------------------------------------------------------------------
// Creation and showing
// ---------------------------------------------------------------------------

void TFormCon::FormCreate() {
  // The window goes to the origin with a 1024x768 client area and is centred afterwards only when
  // CentrarVentanas asks for it; the frame is painted from the background and the three strips.
  AjustesDeVentana(this);
  move(0, 0);
  setTamanoCliente(1024, 768);
  if (CentrarVentanas) centrar();
  Marco(degradecon, TilArr, TilIzqC, TilDerC).pintar();

  CargarFicherosConsejo();

  NombreConsejo.clear();
  Menucua->setCaption(txt[301]);
  MenuGus->setCaption(txt[302]);
  MenuMedia->setCaption(txt[303]);
  MenuRetroCon->setCaption(txt[82]);
  acabarCua->setText(txt[511]);
  revisa->setText(txt[328]);
  VerResul->setText(txt[287]);
  ImpResul->setText(txt[36]);  // "Imprimir" in the four languages
  revisa->hide();
  VerResul->hide();
  // Zero flags make the first opening of each list fill it from the loaded lines.
  CualidadesIniciadas = InteresesIniciados = 0;
  ClicEnCasilla = ClicDeTecla = 0;

  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);

  estilos();
  // A caption longer than its button at the house font takes a smaller one.
  for (QPushButton* b : {acabarCua, revisa, VerResul, ImpResul}) EncajarTexto(b);
  const QColor crema = tcolor(ColorCrema);
  PanelListCon->setColor(crema);
  PanelListCon->setFontColor(tcolor(ColorGranate));
  ListResul->setColor(crema);
  ListCua->setColor(crema);
  Listint->setColor(crema);
  payuda->setColor(crema);
  ListCarreras->setColor(tcolor(ColorAzulClaro));
  if (PanelResul) {
    PanelResul->setColor(tcolor(ColorAzulClaro));
    BotCerrar->setText(txt[13]);
  }
  PanelMenuCon->setColor(tcolor(ColorAzulClaro));
  PanelResCon->setColor(tcolor(ColorVerde));
  PanelResCon->setFontColor(tcolor(ColorMarino));
  PonerLetra(PanelResCon, {FuenteRotulos, 10, true});
  LabelAviso->setColor(tcolor(ColorAviso));
  PonerLetra(LabelAviso, {FuenteRotulos, 8, true});
  LabelAviso->setCaption(txt[283]);

  // Trailing blanks of the centre name are trimmed before the course is appended; both labels show
  // the same text.
  const QString centro = QuitarBlancosFinales(NombreCentro) + QStringLiteral(" - ") + QString::fromLatin1(kCurso);
  for (platform::Label* l : {labelCentro1, labelCentro}) {
    PonerLetra(l, {FuenteRotulos, 15, true});
    l->setCaption(centro);
  }
  labelCentro->setFontColor(tcolor(ColorMarino));
  labelCentro1->setFontColor(Qt::white);

  ListCarreras->setScrollWidth(360);
  // The figure strip gets the same cream as the help panel that shows its frames.
  ImageList1->setBkColor(crema);
}

void TFormCon::estilos() {
  const Letra rotulos{FuenteRotulos, 10, false};
  const Letra texto{FuenteTexto, 11, false};
  EstilarVentana(this, {.puntosDegradado = 10, .boton = rotulos, .rotulo = rotulos, .lista = texto, .rejilla = texto});
}

void TFormCon::FormShow() {
  NombreConsejo.clear();
  // With neither list ever opened there is nothing to discard and no question is asked.
  if (!CualidadesIniciadas && !InteresesIniciados) return;
  if (Programa().preguntaSiNo(txt[329]) != platform::mrYes) return;
  // On yes the three buttons lose their visited look, and the zeroed flags make the next opening
  // of each list fill it again.
  for (platform::GradientButton* b : {Menucua, MenuGus, MenuMedia}) pintarBoton(b, Qt::black, false);
  CualidadesIniciadas = InteresesIniciados = 0;
  // The next pupil starts from nothing: no marks or ranked lines of the one before.
  OlvidarResultadosConsejo();
}

void TFormCon::MarcarBotonVisitado(platform::GradientButton* boton) {
  pintarBoton(boton, tcolor(ColorVisitado), true);
}

// ---------------------------------------------------------------------------
// Menu and answering
// ---------------------------------------------------------------------------

void TFormCon::abrirLista(bool cualidades) {
  // The same routine serves both lists: cualidades picks the button, the list to show and the one
  // to hide, and help topic 4 or 5.
  platform::GradientButton* boton = cualidades ? Menucua : MenuGus;
  platform::CheckListBox* lista = cualidades ? ListCua : Listint;
  platform::CheckListBox* otra = cualidades ? Listint : ListCua;
  MarcarBotonVisitado(boton);
  MuestraAyudaConsejo(cualidades ? 4 : 5);
  // These mode flags are what revisaClick reads to choose the list to bring back.
  ModoCualidades = cualidades ? 1 : 0;
  ModoIntereses = cualidades ? 0 : 1;
  for (QWidget* w : std::initializer_list<QWidget*>{Menucua, MenuGus, MenuMedia, MenuRetroCon, revisa, ListResul,
                                                    PanelResCon, otra, cajaCarreras(), acabarCua, ImpResul, grabar})
    w->setVisible(w == boton);
  boton->show();
  VerResul->show();
  lista->show();
  lista->setFocus();
  Byte& iniciada = cualidades ? CualidadesIniciadas : InteresesIniciados;
  // A list already filled for this pupil keeps its items and ticks.
  if (iniciada) return;
  const tipoarray& lineas = cualidades ? *LineasCualidad : *LineasInteres;
  const int n = cualidades ? NumCualidades : NumIntereses;
  lista->clear();
  // The lines are read from index 1 to n inclusive.
  for (int i = 1; i <= n; ++i) lista->addItem(lineas[i].str());
  iniciada = 1;
}

void TFormCon::MenucuaClick(QObject*) { abrirLista(true); }

void TFormCon::MenuGusClick(QObject*) { abrirLista(false); }

void TFormCon::MenuRetroConClick(QObject*) {
  payuda->hide();
  Programa().volverAInicio(this);
}

// A click on an item's text ticks or unticks it; the click that follows a tick made on the
// box, or a selection moved from the keyboard, changes nothing more.
void TFormCon::clicEnLista(platform::CheckListBox* lista) {
  // The key flag is checked first: when both flags are set, one click clears only the key flag and
  // the next clears the box flag, so two clicks change nothing.
  if (ClicDeTecla) {
    ClicDeTecla = 0;
    return;
  }
  if (ClicEnCasilla) {
    ClicEnCasilla = 0;
    return;
  }
  const int i = lista->itemIndex();
  // With no current item the index is negative and nothing is ticked.
  if (i >= 0) {
    lista->setChecked(i, !lista->checked(i));
    lista->viewport()->update();
  }
}

void TFormCon::ListCuaClick(QObject*) { clicEnLista(ListCua); }
void TFormCon::ListintClick(QObject*) { clicEnLista(Listint); }
void TFormCon::ListCuaClickCheck(QObject*) { ClicEnCasilla = 1; }
void TFormCon::ListintClickCheck(QObject*) { ClicEnCasilla = 1; }
void TFormCon::ListCuaKeyDown(QObject*) { ClicDeTecla = 1; }
void TFormCon::ListintKeyDown(QObject*) { ClicDeTecla = 1; }

void TFormCon::PanelListConMouseMove(QObject*) { LabelAviso->hide(); }

void TFormCon::degradeconMouseMove(QObject*) { LabelAviso->hide(); }

void TFormCon::revisaClick(QObject*) {
  // The maze edition rolls the work panel in again with the test's list.
  if (EdicionLaberinto()) platform::TransicionRollo(PanelListCon, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{revisa, PanelResCon, acabarCua, ListResul, cajaCarreras()})
    w->hide();
  VerResul->show();
  platform::CheckListBox* lista = ModoCualidades ? ListCua : Listint;
  lista->show();
  if (EdicionLaberinto()) platform::TransicionRollo(PanelListCon, 1);
  lista->setFocus();
}

void TFormCon::acabarCuaClick(QObject*) {
  // The group's list in the work panel goes back to the grid first; the maze edition's
  // panel over the grid has its own close button, so there the menu comes back at once.
  if (!PanelResul && ListCarreras->isVisible()) {
    ListCarreras->hide();
    ListResul->show();
    return;
  }
  // Otherwise the menu buttons come back and every result widget and the hint are hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{Menucua, MenuGus, MenuMedia, MenuRetroCon}) w->show();
  for (QWidget* w : std::initializer_list<QWidget*>{revisa, VerResul, ListResul, PanelResCon, acabarCua, cajaCarreras(),
                                                    ImpResul, grabar, LabelAviso})
    w->hide();
}

// ---------------------------------------------------------------------------
// Help bubble
// ---------------------------------------------------------------------------

void TFormCon::PreparaAyudaConsejo(int tema) {
  // The first line comes first, then txt[desde..hasta], then `vacias` empty lines inserted right
  // after the first; topic 18 gives an empty line, another empty line, and txt[415], txt[416],
  // txt[417].
  auto lineas = [](const QString& primera, int desde, int hasta, int vacias) {
    QStringList l{primera};
    for (int n = desde; n <= hasta; ++n) l << txt[n];
    for (int k = 0; k < vacias; ++k) l.insert(1, QString());
    return l;
  };
  QStringList l;
  switch (tema) {
    case 4: l = lineas(txt[355], 357, 363, 0); break;
    case 5: l = lineas(txt[356], 357, 363, 0); break;
    case 6: l = lineas(txt[364], 365, 371, 0); break;
    case 8: l = lineas(txt[378], 379, 384, 0); break;
    case 17: l = lineas(QString(), 410, 413, 0); break;
    case 18: l = lineas(QString(), 415, 417, 1); break;
    case 19: l = lineas(txt[22], 23, 28, 0); break;
    default: return;  // any other topic leaves the lines as they were
  }
  // LineasAyuda is read from index 1; slots past the prepared lines are emptied.
  for (int k = 1; k <= kLineasAyuda; ++k) LineasAyuda[k] = k <= l.size() ? l[k - 1] : QString();
}

void TFormCon::MuestraAyudaConsejo(int tema) {
  // The labels are emptied before the topic is prepared, so even an unknown topic, which keeps the
  // old lines, is shown again line by line by the timer.
  for (platform::Label* l : {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8}) {
    l->setCaption(QString());
    l->setFontColor(Qt::black);
  }
  PreparaAyudaConsejo(tema);
  AjustarLineasDeAyuda({LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8});
  TimerAyuda->setEnabled(true);
  payuda->show();
}

void TFormCon::TimerAyudaTimer(QObject*) {
  // Tick k shows line k in label k−1 with figure frame k−1; one tick after the last line the timer
  // stops and the step returns to 0.
  PasoAyuda += 1;
  if (PasoAyuda > kLineasAyuda) {
    TimerAyuda->setEnabled(false);
    PasoAyuda = 0;
    return;
  }
  if (PasoAyuda < 1) return;
  platform::Label* lineas[] = {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7, LabelAyu8};
  lineas[PasoAyuda - 1]->setCaption(LineasAyuda[PasoAyuda]);
  const QImage cuadro = ImageList1->bitmap(PasoAyuda - 1);
  // An empty frame, or an unreserved ImagenAyuda, leaves the figure showing its previous picture.
  if (!cuadro.isNull() && ImagenAyuda.reservado()) {
    *ImagenAyuda = cuadro;
    chica->setPicture(*ImagenAyuda);
  }
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

bool TFormCon::FormCloseQuery() {
  // The timer is stopped first and stays stopped even if the exit is declined.
  TimerAyuda->setEnabled(false);
  return Programa().confirmarSalida();
}

void TFormCon::FormClose(platform::CloseAction& Action) { Action = platform::CloseAction::caFree; }

// Esc leaves the window from its menu, as the back button does; while a test or its
// results are on screen it does nothing (they are left through their own buttons).
bool TFormCon::FormKeyDown(int key, Qt::KeyboardModifiers mods) {
  // Keys other than Esc go to the base handler; Esc is always reported handled, even when the back
  // button is hidden and nothing happens.
  if (key != Qt::Key_Escape) return platform::FormBase::FormKeyDown(key, mods);
  if (platform::FormBase::visibleFlag(MenuRetroCon)) MenuRetroConClick(MenuRetroCon);
  return true;
}
