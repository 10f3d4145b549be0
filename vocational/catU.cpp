/*
 * The catalogue window, where choosing a family fills five level lists and clicking a row opens a
 * panel with that study's details. Each level list has a parallel index vector that gives each
 * row's study, with 0 for a row of plain text, and every handler reads the row through that
 * vector. The constructor creates and connects the widgets, FormCreate styles them and fills the
 * family list, and ListFamClick fills the levels using FamiliaCat and NumFamiliaCat. A level click
 * then runs filaElegida, the matching window-free Detalles function and abrirDetalles. The edition
 * decides whether the panel holds an owner-drawn list or a rich-text box, and the code tests which
 * of the two exists.
 */
#include "vocational/catU.h"

#include <QFontMetrics>
#include <QFrame>
#include <QToolTip>

#include "data/enlace.h"
#include "data/enlace_aspecto.h"
#include "data/enlace_basica.h"
#include "data/enlace_certificados.h"
#include "data/enlace_impresion.h"
#include "data/enlace_medio.h"
#include "data/edicion.h"
#include "data/programa.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/crear.h"
#include "platform/gradientbutton.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/richmemo.h"
#include "platform/timer.h"
#include "platform/transicion.h"
#include "vocational/certifiU.h"

using platform::CopyPas;
using platform::CortarBytes;
using platform::tcolor;
using platform::TrimPas;

TFormCat* FormCat = nullptr;

namespace {

// The hint slides from x 300 to x 100, 4 pixels a tick.
constexpr int kInicioAyuda = 300;
constexpr int kFinAyuda = 100;
// (300 − 100) / 4 = 50 ticks take the hint from its start to its rest; the timer turns itself off
// at the first tick that finds x at 100 or less.
constexpr int kPasoAyuda = 4;
// Longest certificate description kept on one line of the panel.
constexpr int kCorteDescripcion = 30;
// Jobs lines of a title's block shown in the panel.
constexpr int kLineasPuestos = 5;
// Where the text of a detail line starts (the bullet stands left of it).
constexpr int kSangriaDetalle = 18;
// How far every list of the window scrolls sideways at least.
constexpr int kAnchoScroll = 300;
// The caption that heads a certificate's description.
constexpr int kRotuloDescripcion = 749;

// The leading blank marks a section caption; EsRotuloDetalle matches captions in this same form,
// so every caption must be built through this function.
QString espacio(const QString& s) { return QLatin1Char(' ') + s; }

// Text of a familias line without its code (columns 2 to 61).
QString nombreFamilia(int f) {
  // A family number outside 1..NumFamiliasFP, or past the table size kMaxLineas, gives an empty
  // name rather than a read outside the table.
  return f >= 1 && f <= NumFamiliasFP && f <= kMaxLineas ? CopyPas((*FamiliasFP)[f].str(), 2, 60) : QString();
}

// A row of plain text: it cannot be chosen and does not look like a choice.
void filaSimple(platform::ListBox* lista, int fila) {
  // Keeping only ItemIsEnabled drops ItemIsSelectable, so the row cannot be chosen; a row number
  // with no item does nothing.
  if (QListWidgetItem* it = lista->item(fila)) it->setFlags(Qt::ItemIsEnabled);
}

// A row and its study at the end of a level list, while the list has room; a row with
// no study behind it is plain text.
void anadirFila(platform::ListBox* lista, QVector<int>& indice, const QString& texto, int estudio) {
  // A full list silently drops further rows; the row is added only together with its index entry,
  // so list rows and index entries stay paired for filaElegida and cursorDeFila.
  if (indice.size() >= kMaxFilasCatalogo) return;
  lista->addItem(texto);
  indice << estudio;
  if (estudio == 0) filaSimple(lista, lista->count() - 1);
}

}  // namespace

int LetraANumero(QChar c) {
  const char16_t u = c.unicode();
  // Only upper-case 'A'..'Q' map to a number, 'A' being 10: for example 'C' gives 12 and 'Q' gives
  // 26; lower case and anything else give 0.
  return u >= u'A' && u <= u'Q' ? u - u'A' + 10 : 0;
}

int NumeroDeFamiliaCat(QChar codigo) {
  const char16_t u = codigo.unicode();
  // Zero is not a family digit: '0' falls through to LetraANumero and gives 0.
  if (u >= u'1' && u <= u'9') return u - u'0';
  return LetraANumero(codigo);
}

// ---------------------------------------------------------------------------
// Detail lines (window-free)
// ---------------------------------------------------------------------------

QStringList DetallesTituloSuperior(int titulo) {
  QStringList r;
  // A title outside 1..kMaxTitulosNivel skips both the requirements and the subjects tables; it
  // still gets its captions and five empty jobs lines.
  const bool conRegistro = titulo >= 1 && titulo <= kMaxTitulosNivel;
  r << espacio(txt[277]);
  if (conRegistro)
    for (int c = 5; c <= 17; ++c) {
      // Columns 5 to 17 of the title's record hold line numbers into RequisitosFP, one requirement
      // each.
      const int v = DatosFPS[titulo][c];
      // A line number outside the requirement lines names nothing.
      if (v >= 1 && v <= kMaxLineas) r << (*RequisitosFP)[v].str();
    }
  r << QString();
  // Titles numbered below PrimerTituloLOMCE get an extra block: a heading cut to 60 bytes, then
  // every informa line that starts with "18", shown from column 3 so that prefix is dropped.
  if (titulo < PrimerTituloLOMCE) {
    r << CortarBytes(QStringLiteral("      **  ") + txt[438] + QStringLiteral(" LOMCE **"), 60);
    for (int i = 1; i <= NumLineasInforma && i <= kMaxLineasLom; ++i) {
      const QString l = LineasInforma[i].str();
      if (l.startsWith(QStringLiteral("18"))) r << CopyPas(l, 3, 60);
    }
    r << QString();
  }
  r << espacio(txt[271]);
  // A title beyond the subjects blocks has no jobs lines.
  for (int j = 1; j <= kLineasPuestos; ++j) r << (conRegistro ? (*AsignaturasFP)[titulo][j].str() : QString());
  return r;
}

QStringList DetallesTituloMedio(int titulo, bool conPuestos) {
  QStringList r;
  r << espacio(txt[277]);
  r << LineasPaginaGM(titulo, PaginaGM::Requisitos, false);
  r << QString();
  if (conPuestos) {
    r << espacio(txt[271]);
    // The page may hold more jobs lines; only its first five are kept.
    r << LineasPaginaGM(titulo, PaginaGM::Puestos, false).mid(0, kLineasPuestos);
  }
  return r;
}

QStringList DetallesTituloBasica(int lineaFpba) {
  QStringList r;
  r << espacio(txt[277]);
  r << TextosPaginaBasica(kCodigoRequisitosBasica);
  r << QString();
  r << espacio(txt[271]);
  for (const QString& e : EntradasTituloBasica(lineaFpba, 1, kLineasPuestos))
    if (!e.left(5).trimmed().isEmpty()) r << e;
  return r;
}

QStringList PartirDescripcion(const QString& descripcion) {
  const QString d = QuitarBlancosFinales(descripcion);
  // Searching from index 30 finds a blank at the 31st character or later. A 40-character text with
  // its first such blank at index 33 gives d.left(33) and d.mid(34). A text of 30 characters or
  // fewer, or with no later blank, stays whole.
  const int blanco = d.size() > kCorteDescripcion ? d.indexOf(QLatin1Char(' '), kCorteDescripcion) : -1;
  if (blanco < 0) return {d};
  return {d.left(blanco), d.mid(blanco + 1)};
}

QStringList DetallesCertificado(int entrada, bool enLineas) {
  QStringList r;
  r << espacio(txt[29]);
  if (enLineas) {
    r << RequisitosDeEntrada(entrada);
  } else {
    QString requisitos;
    // Every requirement, the last included, is followed by three blanks on the single line.
    for (const QString& q : RequisitosDeEntrada(entrada)) requisitos += q + QStringLiteral("   ");
    r << requisitos;
  }
  r << espacio(txt[582]);
  r << HorasCertificado(entrada);
  r << espacio(txt[kRotuloDescripcion]);
  const QString descripcion = DescripcionCertificado(entrada, AnchoLargo - 7);
  // The rich-text box wraps long lines, so in lines mode the description stays whole and only its
  // trailing blanks go.
  r << (enLineas ? QStringList{QuitarBlancosFinales(descripcion)} : PartirDescripcion(descripcion));
  return r;
}

bool EsRotuloDetalle(const QString& linea) {
  // Only exact matches with the blank-led captions count, and llenarListSelRico colours a line by
  // this test.
  for (int n : {277, 271, 29, 582, kRotuloDescripcion})
    if (linea == espacio(txt[n])) return true;
  return false;
}

QString TextoDeDetalle(const QString& linea) {
  // A "-" line is read from column 2 for 60 characters and trimmed at both ends: "-  Maths  "
  // gives "Maths". A "<" line only loses its marker.
  if (linea.startsWith(QLatin1Char('-'))) return TrimPas(CopyPas(linea, 2, 60));
  if (linea.startsWith(QLatin1Char('<'))) return linea.mid(1);
  return linea;
}

QStringList DetallesGrado(int carrera) {
  QStringList r;
  // Without the degrees window the panel opens with no lines.
  if (!Form1) return r;
  // The degrees window builds the page for the catalogue and shows nothing.
  DesdeCatalogo = 1;
  CarreraActual = carrera;
  Form1->BotReqClick(Form1);
  DesdeCatalogo = 0;
  for (int i = 1; i <= NumLineasCatalogo && i <= kMaxLineas; ++i) r << (*LineasTrabajo)[i].str();
  return r;
}

// ---------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------

TFormCat::TFormCat() {
  setObjectName(QStringLiteral("FormCat"));
  setWindowTitle(QStringLiteral("Católogo de Títulos"));
  // conectar uses the pointers made by crearComponentes, so creation must come first.
  crearComponentes();
  conectar();
}

void TFormCat::crearComponentes() {
  using namespace platform;
  QWidget* c = cliente();

  // The frame returns its four pictures in this order.
  std::tie(degradeMapa2, TilArr, TilIzq, TilDer) = marco.crear(c);

  LabelFami = crear<Label>(c, "LabelFami", 32, 85, 345, 25);
  LabelFami->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  ListFam = crear<ListBox>(c, "ListFam", 32, 109, 345, 596);
  // Rows are painted by ListFamDrawItem, which draws the family icon left of the text.
  ListFam->setOwnerDraw(true);
  ListFam->setItemHeight(30);
  ListFam->setCursor(Qt::PointingHandCursor);
  LabelAyu0 = crear<Label>(c, "LabelAyu0", 300, 59, 400, 20);
  LabelAyu0->setAutoSize(true);

  // Makes an auto-sized label at the given point and a hand-cursor list in the given rectangle;
  // the label comes back through the reference and the list as the result.
  auto nivel = [c](const char* rotulo, QPoint sitio, const char* lista, const QRect& r, Label*& l) {
    l = crear<Label>(c, rotulo, sitio.x(), sitio.y(), 100, 17);
    l->setAutoSize(true);
    auto* lb = crear<ListBox>(c, lista, r);
    lb->setCursor(Qt::PointingHandCursor);
    return lb;
  };
  ListCat1 = nivel("Label1", {464, 96}, "ListCat1", {464, 112, 416, 97}, Label1);
  ListCat2 = nivel("Label2", {552, 216}, "ListCat2", {552, 232, 376, 89}, Label2);
  ListCat3 = nivel("Label3", {425, 328}, "ListCat3", {424, 346, 392, 89}, Label3);
  ListCat4 = nivel("Label4", {552, 448}, "ListCat4", {552, 464, 376, 81}, Label4);
  ListCat5 = nivel("Label5", {432, 568}, "ListCat5", {432, 587, 432, 80}, Label5);
  ListCat5->setFrameShape(QFrame::NoFrame);

  PanListSel = crear<Panel>(c, "PanListSel", 432, 400, 408, 255);
  PanListSel->hide();
  // The edition picks which details box is made; the other pointer stays null, and every later use
  // tests ListSel or ListSelRico to choose its path.
  if (EdicionLaberinto()) {
    ListSelRico = crear<RichMemo>(PanListSel, "ListSel", 0, 1, 407, 218);
    ListSelRico->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  } else {
    ListSel = crear<ListBox>(PanListSel, "ListSel", 0, 1, 407, 218);
    ListSel->setOwnerDraw(true);
    ListSel->setItemHeight(18);
  }
  botcerrar = crear<GradientButton>(PanListSel, "botcerrar", 312, 224, 49, 25);

  BotRetroceder = crear<GradientButton>(c, "BotRetroceder", 528, 680, 101, 25);
  BotRetroceder->setCaption(QStringLiteral("Retroceder"));
  BotImprimir = crear<GradientButton>(c, "BotImprimir", 704, 680, 122, 25);
  BotImprimir->setCaption(QStringLiteral("Imprimir"));

  TimerAyu = new Timer(this, "TimerAyu", 50);
  // The hint stays still until FormCreate or FormActivate turns the timer on.
  TimerAyu->setEnabled(false);
}

void TFormCat::conectar() {
  using platform::ListBox;
  ListFam->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListFamDrawItem(i, r, e); };
  connect(ListFam, &ListBox::clicked, this, [this] { ListFamClick(ListFam); });
  using Manejador = void (TFormCat::*)(Qt::MouseButton, Qt::KeyboardModifiers, QPoint);
  const std::tuple<ListBox*, Manejador, QVector<int>*> niveles[] = {
      {ListCat1, &TFormCat::ListCat1MouseUp, &IndiceCat1}, {ListCat2, &TFormCat::ListCat2MouseUp, &IndiceCat2},
      {ListCat3, &TFormCat::ListCat3MouseUp, &IndiceCat3}, {ListCat4, &TFormCat::ListCat4MouseUp, &IndiceCat4},
      {ListCat5, &TFormCat::ListCat5MouseUp, &IndiceCat5}};
  for (const auto& [lista, manejador, indice] : niveles) {
    // The maze edition's level lists answer a click (keys included), the classic ones
    // the mouse-up.
    if (EdicionLaberinto())
      connect(lista, &ListBox::clicked, this, [this, m = manejador] { (this->*m)(Qt::LeftButton, {}, QPoint()); });
    else
      connect(lista, &ListBox::mouseReleased, this, manejador);
    connect(lista, &ListBox::mouseMoved, this,
            [this, l = lista, i = indice](Qt::KeyboardModifiers, QPoint pos) { cursorDeFila(l, *i, pos); });
  }
  // Only the classic edition has ListSel, so only it gets owner drawing and the cut-line hint.
  if (ListSel) {
    ListSel->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListSelDrawItem(i, r, e); };
    connect(ListSel, &ListBox::mouseMoved, this, &TFormCat::ListSelMouseMove);
  }
  connect(botcerrar, &QAbstractButton::clicked, this, [this] { botcerrarClick(botcerrar); });
  connect(degradeMapa2, &platform::PictureBox::clicked, this, [this] { degradeMapa2Click(degradeMapa2); });
  connect(BotRetroceder, &QAbstractButton::released, this, [this] { BotRetrocederMouseUp(BotRetroceder); });
  connect(BotImprimir, &QAbstractButton::released, this, [this] { BotImprimirMouseUp(BotImprimir); });
  TimerAyu->OnTimer = [this] { TimerAyuTimer(TimerAyu); };
}

// ---------------------------------------------------------------------------
// Creation and activation
// ---------------------------------------------------------------------------

void TFormCat::FormCreate() {
  // Cream background, the small-screen rule and centring.
  AjustesDeVentana(this);
  setTamanoCliente(1024, 768);
  marco.pintar();

  estilos();

  ListFam->clear();
  // Row i − 1 shows family i; the click handler and the printout add 1 back.
  for (int i = 1; i <= NumFamiliasFP && i <= kFamilias; ++i) ListFam->addItem(nombreFamilia(i));

  // The basic titles are read again; their family blocks come from the headers.
  CargarFpba();

  // Row 0 is family 1.
  ListFam->setItemIndex(0);

  // The six captions become opaque: garnet boxes with white text.
  for (platform::Label* l : {Label1, Label2, Label3, Label4, Label5, LabelFami}) {
    l->setTransparent(false);
    l->setColor(tcolor(ColorGranate));
    l->setFontColor(tcolor(ColorBlanco));
  }

  botcerrar->setCaption(txt[13]);
  LabelAyu0->setCaption(txt[578] + QLatin1Char(' ') + txt[442]);
  Label1->setCaption(txt[299]);
  Label2->setCaption(txt[47]);
  Label3->setCaption(txt[113]);
  Label4->setCaption(txt[263]);
  Label5->setCaption(txt[580]);
  LabelFami->setCaption(txt[575]);

  TimerAyu->setEnabled(true);
  setWindowTitle(txt[338] + QStringLiteral("  ") + NombreCentro);
  platform::PrepararLetras(this);
}

void TFormCat::estilos() {
  EstilarVentana(cliente(), {.puntosDegradado = 10,
                             .rotulo = {FuenteRotulos, 11},
                             .lista = {FuenteTexto, 8},
                             .colorLista = ColorCrema,
                             .anchoScrollLista = kAnchoScroll});
  const Letra seleccion{FuenteRotulos, 10};
  PonerLetra(ListFam, seleccion);
  if (ListSel) {
    PonerLetra(ListSel, seleccion);
    ListSel->setColor(tcolor(ColorAzulClaro));
  } else {
    PonerLetra(ListSelRico, seleccion);
    ListSelRico->setFontSize(10);
    ListSelRico->setColor(tcolor(ColorAzulClaro));
  }
  PanListSel->setColor(tcolor(ColorAzulClaro));
  // Placed right of the family list here; abrirDetalles moves it again each time it opens.
  PanListSel->move(ListFam->x() + ListFam->width() + 10, PanListSel->y());
}

void TFormCat::FormActivate() {
  // Each activation starts the slide again from x 300.
  LabelAyu0->move(kInicioAyuda, LabelAyu0->y());
  TimerAyu->setEnabled(true);
}

void TFormCat::TimerAyuTimer(QObject*) {
  if (LabelAyu0->x() > kFinAyuda)
    LabelAyu0->move(LabelAyu0->x() - kPasoAyuda, LabelAyu0->y());
  else
    TimerAyu->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Families and the five level lists
// ---------------------------------------------------------------------------

void TFormCat::ListFamDrawItem(int Index, const QRect& Rect, const platform::EstadoItem&) {
  platform::Canvas& l = ListFam->canvas();
  // The canvas brush is assumed to hold the row's background, selected or not, so filling first
  // gives each row its own background.
  l.fillRect(Rect);
  // The row is filled already: the text goes on it without a box of its own.
  l.setBrushStyle(platform::BrushStyle::Clear);
  // The text starts 32 pixels in, leaving the left part of the row to the icon; IconoFamilia takes
  // the family number, Index + 1.
  l.textOut(Rect.left() + 32, Rect.top() + 5, ListFam->itemText(Index));
  if (platform::ImageStrip* iconos = Programa().iconosFamilias())
    iconos->draw(l, Rect.left(), Rect.top(), IconoFamilia(Index + 1));
}

void TFormCat::ListFamClick(QObject*) {
  const int f = ListFam->itemIndex() + 1;
  // With no selection itemIndex is −1, so f is 0 and is rejected here before any list is touched.
  if (f < 1 || f > NumFamiliasFP || f > kMaxLineas) return;  // a click that names no family
  const QString linea = (*FamiliasFP)[f].str();
  // The family code is the first character of its line; an empty line gives a null character,
  // which NumeroDeFamiliaCat maps to 0.
  FamiliaCat = linea.isEmpty() ? QChar() : linea.at(0);
  PanListSel->hide();
  for (platform::ListBox* l : {ListCat1, ListCat2, ListCat3, ListCat4, ListCat5}) l->clear();
  // Lists and indexes are cleared before the code is checked. An unknown family therefore leaves
  // all five levels blank, without even the empty-level row, because the return comes before
  // marcarVacia.
  for (QVector<int>* v : {&IndiceCat1, &IndiceCat2, &IndiceCat3, &IndiceCat4, &IndiceCat5}) v->clear();
  NumFamiliaCat = NumeroDeFamiliaCat(FamiliaCat);
  if (NumFamiliaCat == 0) return;

  // Degrees, higher-level and intermediate-level titles in table order; after every row
  // the list's first row is selected again.
  for (int i = 1; i <= NumCarreras && i <= kMaxCarreras; ++i)
    if (DatosGrados[i][TRegistroGrado::Familia] == NumFamiliaCat) {
      anadirFila(ListCat1, IndiceCat1, TrimPas((*NombresCarreras)[i].str()), i);
      ListCat1->setItemIndex(0);
    }
  for (int i = 1; i <= NumTitulosFP && i <= kMaxTitulosNivel; ++i)
    if (DatosFPS[i][24] == NumFamiliaCat) {
      anadirFila(ListCat2, IndiceCat2, TrimPas((*TitulosFP)[i].str()), i);
      ListCat2->setItemIndex(0);
    }
  for (int i = 1; i <= NumLineasFp2 && i <= kMaxTitulosNivel; ++i)
    if (DatosFPM[i][4] == NumFamiliaCat) {
      anadirFila(ListCat3, IndiceCat3, TrimPas((*LineasFp2)[i].str()), i);
      ListCat3->setItemIndex(0);
    }

  // The sports and the artistic families point to their own studies after their titles;
  // no title stands behind these rows, which are plain text.
  auto senal = [](platform::ListBox* l, QVector<int>& indice, const QString& texto) {
    anadirFila(l, indice, texto, 0);
    // The first row is selected again only when titles stand before the pointer row; a pointer row
    // alone stays unselected, and its non-empty index keeps marcarVacia from adding the empty row.
    if (indice.size() > 1) l->setItemIndex(0);
  };
  if (FamiliaCat == QLatin1Char('1')) {
    senal(ListCat2, IndiceCat2, txt[181]);
    senal(ListCat3, IndiceCat3, txt[182]);
  } else if (FamiliaCat == QLatin1Char('5')) {
    senal(ListCat2, IndiceCat2, txt[176]);
    senal(ListCat3, IndiceCat3, txt[177]);
  }

  int n = 0;
  // FiltrarCatalogo resets n and writes LineasLista[1..n] and IndiceCat4 together, so row k − 1 of
  // the list matches entry k − 1 of the index.
  FiltrarCatalogo(3, n);
  for (int k = 1; k <= n; ++k) ListCat4->addItem(TrimPas((*LineasLista)[k].str()));
  if (n > 0) ListCat4->setItemIndex(0);
  n = 0;
  FiltrarCatalogo(4, n);
  for (int k = 1; k <= n; ++k) ListCat5->addItem(TrimPas((*LineasLista)[k].str()));
  if (n > 0) ListCat5->setItemIndex(0);

  // Only a level whose index is still empty gets the empty row.
  marcarVacia(ListCat1, IndiceCat1);
  marcarVacia(ListCat2, IndiceCat2);
  marcarVacia(ListCat3, IndiceCat3);
  marcarVacia(ListCat4, IndiceCat4);
  marcarVacia(ListCat5, IndiceCat5);
}

void TFormCat::marcarVacia(platform::ListBox* lista, const QVector<int>& indice) {
  if (!indice.isEmpty()) return;
  lista->addItem(txt[292]);
  filaSimple(lista, 0);
  // The empty row is not added to the index, so filaElegida gives 0 for it and the printout skips
  // the level; the selection is cleared.
  lista->setItemIndex(-1);
}

void TFormCat::cursorDeFila(platform::ListBox* lista, const QVector<int>& indice, QPoint pos) {
  const int fila = lista->itemAtY(pos.y());
  // A position below the last row, the empty-level row (its index is empty) and a pointer row
  // (entry 0) all get the arrow.
  const bool estudio = fila >= 0 && fila < indice.size() && indice[fila] != 0;
  lista->viewport()->setCursor(estudio ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFormCat::FiltrarCatalogo(int tipo, int& n) {
  QVector<int> estudios;
  QVector<int>* indice = nullptr;
  if (tipo == 3) {
    indice = &IndiceCat4;
    estudios = TitulosDeFamiliaBasica(NumFamiliaCat);
  } else if (tipo == 4) {
    indice = &IndiceCat5;
    // Any entry of the family names its code; its certificates follow from it.
    for (int L = 1; L <= NumLineasCertifica; ++L)
      if ((*LineasCertifica)[L].str().startsWith(FamiliaCat)) {
        estudios = CertificadosDeFamiliaCert(L, kMaxFilasCatalogo);
        break;
      }
  } else {
    return;
  }
  // n is reset only for kinds 3 and 4; an unknown kind has already returned, leaving it unchanged.
  n = 0;
  indice->clear();
  for (int L : estudios) {
    // Filling stops at 600 rows or at the end of LineasLista, whichever comes first.
    if (n >= kMaxFilasCatalogo || n >= kMaxLineas) break;
    ++n;
    (*LineasLista)[n] = tipo == 3 ? (*LineasFpba)[L].str() : CopyPas((*LineasCertifica)[L].str(), 2, 60);
    *indice << L;
  }
}

// ---------------------------------------------------------------------------
// The details panel
// ---------------------------------------------------------------------------

int TFormCat::filaElegida(const platform::ListBox* lista, const QVector<int>& indice) {
  const int i = lista->itemIndex();
  // No selection (−1), or a row with no index entry, gives 0; the level handlers then close the
  // panel instead of opening it.
  return i >= 0 && i < indice.size() ? indice[i] : 0;
}

void TFormCat::abrirDetalles(const QStringList& lineas) {
  // The panel stands over the family list, left of the level lists, so it covers none of
  // them nor the buttons; it takes the half of the family list away from the chosen
  // family, which stays in sight.
  int izquierda = ListCat1->x();
  // The panel's right edge is set to the leftmost x of the five level lists.
  for (const platform::ListBox* l : {ListCat2, ListCat3, ListCat4, ListCat5}) izquierda = qMin(izquierda, l->x());
  const int alto = PanListSel->height();
  const QListWidgetItem* elegida = ListFam->item(ListFam->itemIndex());
  const int yElegida =
      elegida ? ListFam->viewport()->mapTo(cliente(), ListFam->visualItemRect(elegida).center()).y() : ListFam->y();
  // Example with the list at y 109, height 596 and a panel 255 high: a family centred at y 200 is
  // in the upper half (below 407), so the panel goes to 109 + 596 − 255 = 450.
  const bool abajo = yElegida < ListFam->y() + ListFam->height() / 2;
  const int y = abajo ? ListFam->y() + ListFam->height() - alto : ListFam->y();
  const bool rollo = EdicionLaberinto();
  // In the maze edition the move and refill happen between the TransicionRollo calls with 0 and 1,
  // which take the place of show().
  if (rollo) platform::TransicionRollo(PanListSel, 0);
  PanListSel->move(izquierda - PanListSel->width(), y);
  if (ListSel)
    llenarListSel(lineas);
  else
    llenarListSelRico(lineas);
  if (rollo)
    platform::TransicionRollo(PanListSel, 1);
  else
    PanListSel->show();
  // Raising keeps the panel above the family list it overlaps.
  PanListSel->raise();
}

void TFormCat::llenarListSel(const QStringList& lineas) {
  ListSel->clear();
  // The widest line can be scrolled to: the list scrolls sideways as far as it reaches.
  int ancho = 0;
  const QFontMetrics m(ListSel->font());
  for (const QString& l : lineas) {
    ListSel->addItem(l);
    // Each line counts its indent, its text without trailing blanks and 4 spare pixels: a
    // 350-pixel line needs 18 + 350 + 4 = 372.
    ancho = qMax(ancho, kSangriaDetalle + m.horizontalAdvance(QuitarBlancosFinales(l)) + 4);
  }
  ListSel->setScrollWidth(qMax(ancho, kAnchoScroll));
  ListSel->setTopIndex(0);
  // The hint state is reset, so the first move over a cut row of the new content shows its hint.
  UltimaFilaPista = -1;
  ListSel->setToolTip(QString());
}

void TFormCat::llenarListSelRico(const QStringList& lineas) {
  // Caption lines in navy, the rest in black, no icons: the lines the list marks with
  // the bullet are led by a dash. The box wraps long lines.
  ListSelRico->setUpdatesEnabled(false);
  ListSelRico->clearLines();
  for (const QString& l : lineas) {
    ListSelRico->setFontColor(EsRotuloDetalle(l) ? tcolor(ColorMarino) : QColor(Qt::black));
    const bool vineta = l.startsWith(QLatin1Char('-')) || l.startsWith(QLatin1Char('<'));
    // With no icons, a bullet line is led by "- " in place of its marker.
    ListSelRico->addLine((vineta ? QStringLiteral("- ") : QString()) + QuitarBlancosFinales(TextoDeDetalle(l)));
  }
  // The colour is reset, so later text does not keep the last line's colour.
  ListSelRico->setFontColor(Qt::black);
  ListSelRico->setUpdatesEnabled(true);
  ListSelRico->scrollToTop();
}

void TFormCat::ListCat1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  const int d = filaElegida(ListCat1, IndiceCat1);
  // A row with no study behind it closes the panel instead of opening an empty one; the other four
  // level handlers do the same.
  if (d == 0) return botcerrarClick(ListCat1);
  abrirDetalles(DetallesGrado(d));
}

void TFormCat::ListCat2MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  const int t = filaElegida(ListCat2, IndiceCat2);
  if (t == 0) return botcerrarClick(ListCat2);
  abrirDetalles(DetallesTituloSuperior(t));
}

void TFormCat::ListCat3MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  const int t = filaElegida(ListCat3, IndiceCat3);
  if (t == 0) return botcerrarClick(ListCat3);
  // The artistic family's intermediate studies have no jobs lines of their own.
  abrirDetalles(DetallesTituloMedio(t, FamiliaCat != QLatin1Char('5')));
}

void TFormCat::ListCat4MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  const int L = filaElegida(ListCat4, IndiceCat4);
  if (L == 0) return botcerrarClick(ListCat4);
  abrirDetalles(DetallesTituloBasica(L));
}

void TFormCat::ListCat5MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
  const int L = filaElegida(ListCat5, IndiceCat5);
  if (L == 0) return botcerrarClick(ListCat5);
  // Lines mode is used exactly when the rich-text box exists, because that box wraps long lines
  // itself.
  abrirDetalles(DetallesCertificado(L, ListSelRico != nullptr));
}

void TFormCat::ListSelDrawItem(int Index, const QRect& Rect, const platform::EstadoItem&) {
  platform::Canvas& c = ListSel->canvas();
  const QString linea = ListSel->itemText(Index);
  // Lines led by two blanks are drawn in blue.
  if (linea.startsWith(QStringLiteral("  "))) c.setFontColor(ColorAzul);
  c.fillRect(Rect);
  // Headings ("-") and the degree page's key subjects ("<") get the bullet and lose
  // their marker.
  if (linea.startsWith(QLatin1Char('-')) || linea.startsWith(QLatin1Char('<')))
    if (platform::ImageStrip* iconos = Programa().iconosGrados()) iconos->draw(c, Rect.left(), Rect.top(), 3);
  c.textOut(Rect.left() + kSangriaDetalle, Rect.top(), TextoDeDetalle(linea));
}

void TFormCat::ListSelMouseMove(Qt::KeyboardModifiers, QPoint pos) {
  const int fila = ListSel->itemAtY(pos.y());
  const QString texto = fila >= 0 ? QuitarBlancosFinales(TextoDeDetalle(ListSel->itemText(fila))) : QString();
  // A line counts as cut when the indent plus its text width is wider than the visible area.
  const bool cortado = !texto.isEmpty() && kSangriaDetalle + QFontMetrics(ListSel->font()).horizontalAdvance(texto) >
                                               ListSel->viewport()->width();
  ListSel->setToolTip(cortado ? platform::HtmlDeHint(texto.trimmed()) : QString());
  // The shown hint is hidden when the line is not cut or the pointer has moved to another row, so
  // a hint never stays over the wrong line.
  if (!cortado || fila != UltimaFilaPista) QToolTip::hideText();
  UltimaFilaPista = cortado ? fila : -1;
}

void TFormCat::botcerrarClick(QObject*) {
  // The animated hiding is used only on a visible panel in the maze edition; in every other case
  // the panel is simply hidden.
  if (EdicionLaberinto() && PanListSel->isVisible())
    platform::OcultarPanelRollo(PanListSel);
  else
    PanListSel->hide();
}

// A click on the frame picture hides the panel at once, with no animation in either edition.
void TFormCat::degradeMapa2Click(QObject*) { PanListSel->hide(); }

// ---------------------------------------------------------------------------
// Printout, back button and close box
// ---------------------------------------------------------------------------

void TFormCat::BotImprimirMouseUp(QObject*) {
  tipoarrayI& b = *BufferImpresion;
  int p = 0;
  // The bold-line count is cleared before and after the printout, so no marks carry over to
  // another one.
  NumLineasNegrita = 0;
  b[0] = QuitarBlancosFinales(txt[103]) + QStringLiteral(": ") +
         QuitarBlancosFinales(nombreFamilia(qMax(ListFam->itemIndex(), 0) + 1));
  const std::tuple<platform::Label*, platform::ListBox*, const QVector<int>*> niveles[] = {
      {Label1, ListCat1, &IndiceCat1}, {Label2, ListCat2, &IndiceCat2}, {Label3, ListCat3, &IndiceCat3},
      {Label4, ListCat4, &IndiceCat4}, {Label5, ListCat5, &IndiceCat5}};
  for (const auto& [rotulo, lista, indice] : niveles) {
    // A level without rows prints nothing, not even its heading (nor the row that says
    // it is empty).
    const int filas = qMin<int>(indice->size(), lista->count());
    if (filas == 0) continue;
    AnadirLineaImpresion(b, p, QString());
    // Only a heading that actually went into the buffer is marked bold, at its position p.
    if (AnadirLineaImpresion(b, p, rotulo->text())) MarcarNegrita(p);
    for (int i = 0; i < filas; ++i) AnadirLineaImpresion(b, p, QStringLiteral(" -") + lista->itemText(i));
  }
  Imprimir(Impreso::Columna(b, p, false, 12));
  NumLineasNegrita = 0;
}

void TFormCat::BotRetrocederMouseUp(QObject*) { Programa().volverAInicio(this); }

bool TFormCat::FormCloseQuery() {
  // The hint's timer is stopped before the window hides; the query always agrees to close.
  TimerAyu->setEnabled(false);
  hide();
  // The close box ends on the main menu (the maze while it is the home window).
  Programa().irAlMenu(this);
  return true;
}
