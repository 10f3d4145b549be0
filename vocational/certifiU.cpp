/*
 * Builds and drives a three-level browser of professional certificates: a group list, the families
 * of the clicked group, and the certificates of the family under the pointer, with a details panel
 * for a clicked certificate. The constructor runs crearComponentes, which makes every widget, and
 * then conectar, which wires their events. FormCreate then fills the captions and the group list.
 * FamiliasGrupoCert and CertificadosFamilia map each visible row to its entry, and the shared
 * LineasTrabajo buffer stages names before they enter a list. On each activation TimerAyuda
 * reveals the help step by step and then hands over to TimerAyu, which slides the headings into
 * place.
 */
#include "vocational/certifiU.h"

#include <QFrame>
#include <cstdlib>

#include "data/enlace_aspecto.h"
#include "data/enlace_certificados.h"
#include "data/enlace_impresion.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/crear.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/timer.h"

using platform::tcolor;

// Global handle to the window, starting null.
TCertifica* Certifica = nullptr;

const char* const kWebCertificados =
    "https://www.sepe.es/HomeSepe/Personas/formacion/certificados-profesionalidad.html";

namespace {

// Rows a family or certificate list can hold (its row-to-entry tables).
constexpr int kMaxFilasCert = 200;
// Icons of the nine groups in the main menu's icon list, by row.
constexpr int kIconosGrupo[kGruposCert] = {1, 2, 9, 8, 19, 5, 0, 12, 18};
// Help lines: captions 562 to 568 on steps 1 to 7.
constexpr int kPrimeraAyuda = 562;
constexpr int kUltimoPasoAyuda = 14;  // steps 9 to 14 pause before the headings slide
// Where the sliding headings stop.
constexpr int kFinTit1 = 30, kFinTit2 = 50, kFinTit3 = 80;
// Pixels a heading moves left per TimerAyu tick: LabelTit1, starting at the panel width 323, keeps
// moving while it is past 30 and stops at 27 after 74 ticks.
constexpr int kPasoDeslizar = 4;

// Separator placed after each entry requirement in the details panel.
QString SaltoDeLinea() { return QStringLiteral("\n"); }

}  // namespace

// conectar must follow crearComponentes, since it uses the widget pointers that crearComponentes
// creates.
TCertifica::TCertifica() {
  setObjectName(QStringLiteral("Certifica"));
  setWindowTitle(QStringLiteral("Certificados de Profesionalidad"));
  crearComponentes();
  conectar();
}

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

void TCertifica::crearComponentes() {
  using namespace platform;
  // Every top-level widget is placed on the client area, not on the window itself.
  QWidget* c = cliente();

  // The tuple's order decides which of the four frame pictures goes to which member.
  std::tie(degradeMapa2, TilArr, TilIzq, TilDer) = marco.crear(c);

  // The three lists: multi-select rows under the hand cursor.
  auto lista = [c](const char* nombre, const QRect& r, int altoFila) {
    auto* l = crear<ListBox>(c, nombre, r);
    l->setItemHeight(altoFila);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setCursor(Qt::PointingHandCursor);
    return l;
  };
  PanelSelTit0 = crear<Panel>(c, "PanelSelTit0", 112, 71, 323, 30);
  LabelTit1 = crear<Label>(PanelSelTit0, "LabelTit1", 30, 1, 280, 26);
  // Group rows are 30 pixels high to fit the icons, and owner draw routes their painting to
  // ListSelFpDrawItem.
  ListSelFp = lista("ListSelFp", {112, 100, 323, 300}, 30);
  ListSelFp->setOwnerDraw(true);

  PanelSelTit1 = crear<Panel>(c, "PanelSelTit1", 112, 86, 345, 29);
  PanelSelTit1->hide();
  LabelTit2 = crear<Label>(PanelSelTit1, "LabelTit2", 50, 1, 290, 26);
  // The 125-pixel height is only a start, because ListSelFpMouseUp resizes the list to its row
  // count.
  ListTitFP = lista("ListTitFP", {112, 115, 345, 125}, 20);
  ListTitFP->hide();

  PanelSelTit2 = crear<Panel>(c, "PanelSelTit2", 457, 86, 406, 29);
  PanelSelTit2->hide();
  LabelTit3 = crear<Label>(PanelSelTit2, "LabelTit3", 80, 1, 320, 26);
  // ListTitFPMouseMove moves this list vertically on each hover, so its top lines up with the
  // hovered family.
  ListFPExpli = lista("ListFPExpli", {457, 115, 406, 125}, 20);
  ListFPExpli->hide();

  // Details panel, shown by a certificate click and hidden only when the window is left.
  PanelResul = crear<Panel>(c, "PanelResul", 432, 464, 449, 169);
  PanelResul->setBevel(false);
  PanelResul->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelResul->hide();
  LabelTitulo = crear<Label>(PanelResul, "LabelTitulo", 6, 6, 437, 20);
  LabelTitulo->setAutoSize(true);
  LabelReq = crear<Label>(PanelResul, "LabelReq", 22, 32, 200, 20);
  LabelReq->setAutoSize(true);
  LabelRequisitos = crear<Label>(PanelResul, "LabelRequisitos", 6, 53, 209, 58);
  LabelRequisitos->setWordWrap(true);
  LabelHor = crear<Label>(PanelResul, "LabelHor", 262, 38, 150, 20);
  LabelHor->setAutoSize(true);
  LabelHoras = crear<Label>(PanelResul, "LabelHoras", 310, 62, 60, 20);
  LabelHoras->setAutoSize(true);
  LabelDes = crear<Label>(PanelResul, "LabelDes", 6, 114, 433, 49);
  LabelDes->setWordWrap(true);
  // The bevels split the panel into a title strip, a requirements column and an hours column, and
  // a description strip.
  Bevel1 = crear<QFrame>(PanelResul, "Bevel1", 2, 30, 445, 2);
  Bevel2 = crear<QFrame>(PanelResul, "Bevel2", 2, 110, 445, 2);
  Bevel3 = crear<QFrame>(PanelResul, "Bevel3", 230, 32, 2, 78);
  for (QFrame* b : {Bevel1, Bevel2}) b->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel3->setFrameStyle(QFrame::VLine | QFrame::Sunken);

  PanelAyuda = crear<Panel>(c, "PanelAyuda", 115, 440, 286, 184);
  chica = crear<PictureBox>(PanelAyuda, "chica", 0, 8, 56, 168);
  chica->setAutoSize(true);
  // These three parallel arrays give each help line its name, its top and its member, and the loop
  // stores each new label through the member's address.
  const char* nombresAyuda[] = {"LabelAyu1", "LabelAyu2", "LabelAyu3", "LabelAyu4", "LabelAyu5", "LabelAyu6", "LabelAyu7"};
  const int topesAyuda[] = {14, 37, 60, 83, 106, 130, 154};
  Label** lineasAyuda[] = {&LabelAyu1, &LabelAyu2, &LabelAyu3, &LabelAyu4, &LabelAyu5, &LabelAyu6, &LabelAyu7};
  for (int i = 0; i < 7; ++i) {
    *lineasAyuda[i] = crear<Label>(PanelAyuda, nombresAyuda[i], 74, topesAyuda[i], 208, 20);
    (*lineasAyuda[i])->setAutoSize(true);
  }

  // Print and Internet stay hidden until a family or a certificate is clicked.
  BotRetrocederFP = crear<GradientButton>(c, "BotRetrocederFP", 472, 400, 89, 40);
  BotImprimir = crear<GradientButton>(c, "BotImprimir", 576, 400, 89, 40);
  BotImprimir->hide();
  BotInternet = crear<GradientButton>(c, "BotInternet", 688, 400, 145, 40);
  BotInternet->setCaption(QStringLiteral("Internet"));
  BotInternet->hide();

  // FormActivate enables TimerAyuda (300 ms), and TimerAyuda enables TimerAyu (50 ms) when its
  // sequence ends.
  TimerAyu = new Timer(this, "TimerAyu", 50);
  TimerAyuda = new Timer(this, "TimerAyuda", 300);
}

void TCertifica::conectar() {
  using platform::ListBox;
  // The rows of the owner-drawn list are painted through this callback rather than through a
  // signal.
  ListSelFp->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListSelFpDrawItem(i, r, e); };
  connect(ListSelFp, &ListBox::mouseMoved, this, &TCertifica::ListSelFpMouseMove);
  connect(ListSelFp, &ListBox::mouseReleased, this, &TCertifica::ListSelFpMouseUp);
  connect(ListTitFP, &ListBox::mouseMoved, this, &TCertifica::ListTitFPMouseMove);
  connect(ListTitFP, &ListBox::mouseReleased, this, &TCertifica::ListTitFPMouseUp);
  connect(ListFPExpli, &ListBox::mouseReleased, this, &TCertifica::ListFPExpliMouseUp);
  connect(BotRetrocederFP, &QAbstractButton::clicked, this, [this] { BotRetrocederFPClick(BotRetrocederFP); });
  connect(BotImprimir, &QAbstractButton::clicked, this, [this] { BotImprimirClick(BotImprimir); });
  // The Internet button acts on release, while the other two act on click.
  connect(BotInternet, &QAbstractButton::released, this, [this] { BotInternetMouseUp(BotInternet); });
  TimerAyu->OnTimer = [this] { TimerAyuTimer(TimerAyu); };
  TimerAyuda->OnTimer = [this] { TimerAyudaTimer(TimerAyuda); };
}

// ---------------------------------------------------------------------------
// Creation and activation
// ---------------------------------------------------------------------------

void TCertifica::FormCreate() {
  // Cream background, the small-screen rule and centring.
  AjustesDeVentana(this);
  // The client area is fixed at 1024 by 768 before the frame is painted.
  setTamanoCliente(1024, 768);
  marco.pintar();


  // The certificate data must be loaded before the group list is filled from GruposFamiliaCert.
  CargarCertificados();

  LabelTit1->setCaption(txt[577]);
  LabelTit2->setCaption(txt[578]);
  LabelTit3->setCaption(txt[579]);
  LabelReq->setCaption(txt[581]);
  LabelHor->setCaption(txt[582]);
  BotRetrocederFP->setCaption(txt[82]);
  BotImprimir->setCaption(txt[36]);

  ListSelFp->clear();
  // GruposFamiliaCert is read from index 1, so list rows 0 to kGruposCert-1 hold groups 1 to
  // kGruposCert, an offset every handler relies on.
  for (int g = 1; g <= kGruposCert; ++g) ListSelFp->addItem(GruposFamiliaCert[g].nombre.str().trimmed());

  estilos();
  // These colours are applied after estilos, so they come last.
  for (platform::Label* l : {LabelTit1, LabelTit2, LabelTit3, LabelTitulo}) l->setFontColor(tcolor(ColorGranate));

  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);
}

void TCertifica::estilos() {
  EstilarVentana(cliente(), {.puntosDegradado = 8,
                             .rotulo = {FuenteRotulos, 10},
                             .panel = {FuenteTexto, 10},
                             .colorPanel = ColorAzulClaro,
                             .lista = {FuenteTexto, 10},
                             .colorLista = ColorCrema});
}

// Each activation parks the headings at their panels' right edges (LabelTit3 250 pixels further)
// and empties the help lines, so the two timers can bring them back.
void TCertifica::FormActivate() {
  PanelSelTit0->show();
  TimerAyuda->setEnabled(true);
  LabelTit1->move(PanelSelTit0->width(), LabelTit1->y());
  LabelTit2->move(PanelSelTit1->width(), LabelTit2->y());
  LabelTit3->move(PanelSelTit2->width() + 250, LabelTit3->y());
  for (platform::Label* l : {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7})
    l->setCaption(QString());
}

// Advances one help step per tick. Steps 1 to 8 each show frame step-1 of the help figure, and
// step 8 fills no line. When the count passes 14, the timer resets PasoAyuda to 0, stops itself
// and starts the heading slide.
void TCertifica::TimerAyudaTimer(QObject*) {
  PasoAyuda += 1;
  if (PasoAyuda > kUltimoPasoAyuda) {
    TimerAyuda->setEnabled(false);
    TimerAyu->setEnabled(true);
    PasoAyuda = 0;
    return;
  }
  // Past step 8, only the count advances.
  if (PasoAyuda > 8) return;
  platform::Label* lineas[] = {LabelAyu1, LabelAyu2, LabelAyu3, LabelAyu4, LabelAyu5, LabelAyu6, LabelAyu7};
  if (PasoAyuda >= 1 && PasoAyuda <= 7) lineas[PasoAyuda - 1]->setCaption(txt[kPrimeraAyuda + PasoAyuda - 1]);
  NoHacerNada(true);
  // A missing strip, an empty frame or an unreserved ImagenAyuda leaves the picture as it is.
  if (platform::ImageStrip* figura = Programa().figuraAyuda()) {
    const QImage cuadro = figura->frame(PasoAyuda - 1);
    if (!cuadro.isNull() && ImagenAyuda.reservado()) {
      *ImagenAyuda = cuadro;
      chica->setPicture(*ImagenAyuda);
    }
  }
}

// Moves each visible heading 4 pixels left until it reaches its stop, while the headings of hidden
// panels wait. Only LabelTit3 reaching its stop turns the timer off, so the timer keeps ticking
// while PanelSelTit2 is hidden.
void TCertifica::TimerAyuTimer(QObject*) {
  if (!PanelSelTit0->isHidden() && LabelTit1->x() > kFinTit1) LabelTit1->move(LabelTit1->x() - kPasoDeslizar, LabelTit1->y());
  if (!PanelSelTit1->isHidden() && LabelTit2->x() > kFinTit2) LabelTit2->move(LabelTit2->x() - kPasoDeslizar, LabelTit2->y());
  if (!PanelSelTit2->isHidden()) {
    if (LabelTit3->x() > kFinTit3)
      LabelTit3->move(LabelTit3->x() - kPasoDeslizar, LabelTit3->y());
    else
      TimerAyu->setEnabled(false);
  }
}

// ---------------------------------------------------------------------------
// The three lists
// ---------------------------------------------------------------------------

int TCertifica::altoLista(int filas, int alto) { return filas * alto + 25; }

// Clearing first makes the multi-selection list show one row, and an out-of-range i (for example
// -1 from a click on no row) leaves nothing selected.
void TCertifica::soloFila(platform::ListBox* lista, int i) {
  lista->clearSelection();
  if (i < 0 || i >= lista->count()) return;
  // NoUpdate moves the current row without letting the selection model alter the selection.
  lista->setCurrentRow(i, QItemSelectionModel::NoUpdate);
  lista->item(i)->setSelected(true);
}

// Paints a group row: the background, the name 35 pixels in, and the group's icon at the left
// edge.
void TCertifica::ListSelFpDrawItem(int Index, const QRect& Rect, const platform::EstadoItem&) {
  platform::Canvas& l = ListSelFp->canvas();
  l.fillRect(Rect);
  l.textOut(Rect.left() + 35, Rect.top() + 2, ListSelFp->itemText(Index));
  if (platform::ImageStrip* iconos = Programa().iconosFamilias()) {
    // An index outside the nine groups falls back to icon 1.
    const int k = Index >= 0 && Index < kGruposCert ? kIconosGrupo[Index] : 1;
    iconos->draw(l, Rect.left() + 2, Rect.top(), k);
  }
}

// Hover highlight. With 30-pixel rows and top index 0, a pointer at y 65 gives r = 65/30 + 0 + 1 =
// 3. The new row is selected and the previous one deselected, and nothing changes while
// GrupoElegido is set.
void TCertifica::ListSelFpMouseMove(Qt::KeyboardModifiers, QPoint pos) {
  if (GrupoElegido) return;
  const int r = pos.y() / ListSelFp->itemHeight() + ListSelFp->topIndex() + 1;
  const int n = ListSelFp->count();
  // n < FilaSobreGrupoCert keeps the old row valid before it is deselected.
  if (r == FilaSobreGrupoCert || n < FilaSobreGrupoCert || n < r || r < 1) return;
  ListSelFp->item(r - 1)->setSelected(true);
  if (FilaSobreGrupoCert > 0) ListSelFp->item(FilaSobreGrupoCert - 1)->setSelected(false);
  FilaSobreGrupoCert = r;
}

void TCertifica::ListSelFpMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  // itemIndex is 0-based, so g is the group number.
  const int g = ListSelFp->itemIndex() + 1;
  if (g < 1 || g > kGruposCert) return;  // a click that names no group
  SeleccionCert = g;
  soloFila(ListSelFp, g - 1);
  // Clearing the hover latch and the family row lets the new family list start fresh.
  GrupoElegido = 0;
  FilaSobreFamiliaCert = 0;

  // Row i of ListTitFP will show FamiliasGrupoCert[i-1], and the names pass through slots 1 to n
  // of LineasTrabajo.
  FamiliasGrupoCert = FamiliasDeGrupoCert(g, kMaxFilasCert);
  const int n = FamiliasGrupoCert.size();
  for (int i = 1; i <= n; ++i) (*LineasTrabajo)[i] = NombreEntradaCert(FamiliasGrupoCert[i - 1]);

  ListSelFp->hide();
  PanelSelTit0->hide();
  PanelSelTit1->show();
  ListTitFP->show();
  const int ih = ListTitFP->itemHeight();
  // The row pitch is the item height plus 4, or the font height plus 4 when the item height is
  // under 5. For example, 20-pixel rows and 6 families give 6*24+25 = 169 pixels.
  const int h = ih >= 5 ? ih + 4 : std::abs(ListTitFP->fontMetrics().height()) + 4;
  ListTitFP->resize(ListTitFP->width(), altoLista(n, h));
  ListTitFP->clear();
  for (int i = 1; i <= n; ++i) ListTitFP->addItem((*LineasTrabajo)[i]);
  // Emptied so the certificates of a previous family do not linger beside the new list.
  ListFPExpli->clear();
}

// Hovering a family shows its certificates beside it, and nothing changes while a clicked family
// holds GrupoElegido set.
void TCertifica::ListTitFPMouseMove(Qt::KeyboardModifiers, QPoint pos) {
  if (GrupoElegido) return;
  const int ih = ListTitFP->itemHeight();
  const int r = pos.y() / ih + ListTitFP->topIndex() + 1;
  if (ListTitFP->count() < r || r < 1 || r == FilaSobreFamiliaCert) return;
  // Keeps the index inside FamiliasGrupoCert even if the list holds more rows than the table.
  if (r > FamiliasGrupoCert.size()) return;

  ListFPExpli->show();
  PanelSelTit2->show();
  // pos.y()/ih*ih snaps to the hovered row's top: with 20-pixel rows, y 47 gives 40 below
  // ListTitFP's top. PanelSelTit2 then sits just above, overlapping by one pixel.
  ListFPExpli->move(ListFPExpli->x(), ListTitFP->y() + ih * (pos.y() / ih));
  PanelSelTit2->move(PanelSelTit2->x(), ListFPExpli->y() - PanelSelTit2->height() + 1);
  soloFila(ListTitFP, r - 1);
  FilaSobreFamiliaCert = r;

  // Rebuilt on each new hovered row, then copied into ListFPExpli in the same order.
  CertificadosFamilia = CertificadosDeFamiliaCert(FamiliasGrupoCert[r - 1], kMaxFilasCert);
  const int m = CertificadosFamilia.size();
  for (int i = 1; i <= m; ++i) (*LineasTrabajo)[i] = NombreEntradaCert(CertificadosFamilia[i - 1]);
  const int ihc = ListFPExpli->itemHeight();
  // Unlike the family list, no 4 pixels are added to a usable item height.
  const int h = ihc >= 5 ? ihc : std::abs(ListFPExpli->fontMetrics().height()) + 4;
  ListFPExpli->resize(ListFPExpli->width(), altoLista(m, h));
  ListFPExpli->clear();
  for (int i = 1; i <= m; ++i) ListFPExpli->addItem((*LineasTrabajo)[i]);
}

void TCertifica::ListTitFPMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  // The first click freezes hovering on both lists and a second click releases it.
  GrupoElegido = GrupoElegido ? 0 : 1;
  BotImprimir->show();
  BotInternet->show();
  soloFila(ListTitFP, ListTitFP->itemIndex());
}

// Fills the details panel for the clicked certificate, and clearing GrupoElegido lets hovering
// resume.
void TCertifica::ListFPExpliMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  const int s = ListFPExpli->itemIndex() + 1;
  if (s < 1 || s > CertificadosFamilia.size()) return;  // a click that names no certificate
  GrupoElegido = 0;
  SeleccionCert = s;
  soloFila(ListFPExpli, s - 1);
  const int L = CertificadosFamilia[s - 1];

  QString requisitos;
  // Each requirement is followed by a newline, the last one included.
  for (const QString& r : RequisitosDeEntrada(L)) requisitos += r + SaltoDeLinea();

  BotImprimir->show();
  BotInternet->show();
  PanelResul->show();
  LabelTitulo->setCaption(NombreEntradaCert(L));
  LabelRequisitos->setCaption(requisitos);
  LabelHoras->setCaption(HorasCertificado(L));
  LabelDes->setCaption(DescripcionCertificado(L, AnchoLargo));
}

// ---------------------------------------------------------------------------
// Buttons and the close box
// ---------------------------------------------------------------------------

void TCertifica::BotInternetMouseUp(QObject*) { platform::servicios().abrirUrl(QString::fromLatin1(kWebCertificados)); }

// Prints the family last hovered, or family 0 when that row is out of range, as it is right after
// a group click. An empty certificate list passes an empty vector.
void TCertifica::BotImprimirClick(QObject*) {
  const int familia = FilaSobreFamiliaCert >= 1 && FilaSobreFamiliaCert <= FamiliasGrupoCert.size()
                          ? FamiliasGrupoCert[FilaSobreFamiliaCert - 1]
                          : 0;
  // Only the certificates the list shows are printed.
  ConstruirImpresionCertificados(ListFPExpli->count() > 0 ? CertificadosFamilia : QVector<int>(), familia);
  Imprimir(Impreso::Columna(*BufferImpresion, LineasImpresion, false, 12));
}

// Back steps one level: from the families it restores the group list, and from the group list it
// hides the details and leaves the window.
void TCertifica::BotRetrocederFPClick(QObject*) {
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSelTit1, PanelSelTit2, ListTitFP, ListFPExpli, BotImprimir, BotInternet})
    w->hide();
  if (ListSelFp->isHidden()) {
    ListSelFp->show();
    PanelSelTit0->show();
    return;
  }
  PanelResul->hide();
  Programa().volverAInicio(this);
}

// Stops both timers before running Back. If the group list is showing, Back itself calls
// volverAInicio before volverPorCierre runs, and closing is never refused.
bool TCertifica::FormCloseQuery() {
  TimerAyu->setEnabled(false);
  TimerAyuda->setEnabled(false);
  BotRetrocederFPClick(this);
  Programa().volverPorCierre(this);
  return true;
}
