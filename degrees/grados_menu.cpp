// The degrees window's module menu, the degree finder (branch list, grid of a branch,
// the four trees), the slide-in of the page panel, and the back and exit buttons.

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>
#include <cstring>

#include "data/programa.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/timer.h"

using platform::FormBase;
using platform::tcolor;
using platform::TrimPas;
using R = TRegistroGrado;

namespace {

// Markers of the grid's rows (its second column), staged beside LineasLista.
QStringList MarcasLista;

// True only for a degree number in 1..kMaxCarreras whose entry 0 in TitulosDistintos, a count of
// distinct titles, is at least 1. A heading row's index 0 therefore always gives false.
bool tieneTitulos(int i) { return i >= 1 && i <= kMaxCarreras && TitulosDistintos[i][0] >= 1; }

// Column c of a degree's record; every caller in this file passes a degree between 1 and
// numCarreras().
int campo(int carrera, int c) { return DatosGrados[carrera][c]; }

// NumCarreras held within 0..kMaxCarreras, so the loops 1..N here stay inside the degree tables.
int numCarreras() { return qBound(0, NumCarreras, kMaxCarreras); }

// Stores one row of the grid's staging; false when the tables are full.
bool anadirFila(int& n, const QString& texto, const QString& marca, int carrera, bool cabecera,
                QStringList* marcas) {
  // Rows are counted from 1. The check runs before the increment, so the last row written is the
  // lower of kMaxFilasLista and tipoarray::hasta, and a full table leaves n unchanged.
  if (n >= kMaxFilasLista || n >= tipoarray::hasta) return false;
  ++n;
  (*LineasLista)[n] = texto;
  // Row-to-degree map, 0 for a heading, which the grid's mouse handlers read back with row + 1.
  IndiceFilas[n] = carrera;
  FilaEsCabecera[n] = cabecera ? 1 : 0;
  // A mark is appended only when a list is given, so mark r - 1 stays paired with row r.
  if (marcas) marcas->append(marca);
  return true;
}

// Stores a node and records its degree at its position counted from 1. mostrarArbol adds nodes in
// this same order, so the position equals the tree's absolute index + 1 that TreeDblClick looks
// up.
bool anadirNodo(QVector<NodoArbolGrados>& nodos, const QString& texto, int nivel, int icono, int carrera) {
  if (nodos.size() >= kMaxFilasLista) return false;
  nodos.append({texto, nivel, icono, carrera});
  IndiceFilas[static_cast<int>(nodos.size())] = carrera;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Lists and trees
// ---------------------------------------------------------------------------

int ListaDeRama(int b, QStringList* marcas) {
  // Every heading flag is cleared first, so a heading row of the previous branch cannot mark a
  // degree row of this one.
  if (marcas) marcas->clear();
  for (int k = 1; k <= kMaxFilasLista; ++k) FilaEsCabecera[k] = 0;
  int n = 0;
  const int N = numCarreras();
  auto marca = [](int i) { return tieneTitulos(i) ? QStringLiteral("+") : QString(); };
  // Branches 1, 3, 4 and 6 are listed under group headings, and branch 6 takes every degree
  // whatever its branch. Branches 2 and 5 are a flat list; any other branch gives 0 rows.
  if (b == 1 || b == 3 || b == 4 || b == 6) {
    for (int g = 1; g <= NumGruposCarreras; ++g) {
      if (!anadirFila(n, TrimPas((*GruposCarreras)[g]), QString(), 0, true, marcas)) return n;
      bool alguna = false;
      for (int i = 1; i <= N; ++i) {
        if (campo(i, R::Grupo) != g || (b != 6 && campo(i, R::Rama) != b)) continue;
        if (!anadirFila(n, (*NombresCarreras)[i], marca(i), i, false, marcas)) return n;
        alguna = true;
      }
      // The heading's row number is reused by the next row, so its flag must be cleared here.
      // LineasLista and IndiceFilas at n are overwritten by the next row or lie past the returned
      // count.
      if (!alguna) {
        // A heading that got no degree is taken back.
        FilaEsCabecera[n] = 0;
        if (marcas) marcas->removeLast();
        --n;
      }
    }
  } else if (b == 2 || b == 5) {
    for (int i = 1; i <= N; ++i)
      if (campo(i, R::Rama) == b && !anadirFila(n, (*NombresCarreras)[i], marca(i), i, false, marcas)) return n;
  }
  // Rows 1..n of LineasLista, IndiceFilas and FilaEsCabecera now hold the list. When the tables
  // filled, the loops returned early with the count reached, which can end on a heading.
  return n;
}

// Degrees are walked in order. The first degree of a group emits the group node followed by all
// that group's degrees; a degree whose group lies outside 1..grupos becomes a top-level node of
// its own.
QVector<NodoArbolGrados> NodosPorGrupos() {
  QVector<NodoArbolGrados> nodos;
  const int N = numCarreras();
  const int grupos = qMin(NumGruposCarreras, kMaxGruposCarreras);
  // Indexed by group number, hence grupos + 1 entries.
  QVector<bool> visto(grupos + 1, false);
  for (int i = 1; i <= N; ++i) {
    const int g = campo(i, R::Grupo);
    if (g >= 1 && g <= grupos) {
      if (visto[g]) continue;
      visto[g] = true;
      const QString nombre = TrimPas((*GruposCarreras)[g]);
      if (!anadirNodo(nodos, nombre, 0, 4, 0)) break;
      const qsizetype grupo = nodos.size() - 1;
      int hijos = 0;
      // Starting at i is enough: i is the first degree of group g, since visto[g] was still false.
      for (int k = i; k <= N; ++k)
        if (campo(k, R::Grupo) == g && anadirNodo(nodos, NombreCarrera(k), 1, 1, k)) ++hijos;
      // The count is of children actually added, so a full table shows fewer. For example, a group
      // with 4 degrees becomes "Name (4)".
      nodos[grupo].texto = nombre + QStringLiteral(" (") + QString::number(hijos) + QStringLiteral(")");
    } else if (!anadirNodo(nodos, NombreCarrera(i), 0, 1, i)) {
      break;
    }
  }
  return nodos;
}

// Each activity except 23 and 24 gets a folder node. A degree enters it when any of its four
// profession fields names a profession whose first or second code equals the activity's code, so
// one degree can appear under several activities.
QVector<NodoArbolGrados> NodosPorActividades() {
  QVector<NodoArbolGrados> nodos;
  const int N = numCarreras();
  const int profesiones = qBound(0, NumProfesiones, kMaxProfesiones);
  for (int a = 1; a <= qMin(NumActividades, kMaxActividades); ++a) {
    if (a == 23 || a == 24) continue;
    if (!anadirNodo(nodos, QuitarBlancosFinales((*Actividades)[a]), 0, 4, 0)) break;
    // Rebuilt for every activity, indexed by profession number; only professions 1..profesiones
    // can be set.
    QVector<bool> deActividad(kMaxProfesiones + 1, false);
    const QString codigo = CodigosActividad[a];
    for (int p = 1; p <= profesiones; ++p)
      if (CodigosProfesion[p] == codigo || CodigosProfesion2[p] == codigo) deActividad[p] = true;
    for (int i = 1; i <= N; ++i) {
      bool entra = false;
      for (int c = R::Profesion1; c <= R::Profesion4; ++c) {
        const int p = campo(i, c);
        if (p >= 1 && p <= kMaxProfesiones && deActividad[p]) entra = true;
      }
      // A full table ends the whole build at once, not only this activity.
      if (entra && !anadirNodo(nodos, NombreCarrera(i), 1, 1, i)) return nodos;
    }
  }
  return nodos;
}

// For itinerary t, the degrees whose Itinerario1 is t come first, then those whose Itinerario2 is
// t. Because itinerary 12 adds no node, its degrees follow 11's children and mostrarArbol hangs
// them under 11's folder.
QVector<NodoArbolGrados> NodosPorItinerarios() {
  QVector<NodoArbolGrados> nodos;
  const int N = numCarreras();
  const int itinerarios = qBound(0, NumItinerarios, kItinerarios);
  for (int t = 1; t <= itinerarios; ++t) {
    // Itinerary 12 has no node of its own: its degrees go under itinerary 11.
    if (t != 12 && !anadirNodo(nodos, QuitarBlancosFinales((*NombresItinerarios)[t]), 0, 4, 0)) break;
    for (int c : {int(R::Itinerario1), int(R::Itinerario2)})
      for (int i = 1; i <= N; ++i)
        if (campo(i, c) == t && !anadirNodo(nodos, NombreCarrera(i), nodos.isEmpty() ? 0 : 1, 1, i)) return nodos;
  }
  return nodos;
}

// Sorts names 1..n in place with indice moved in step; indice is reset to 1..n first, so
// afterwards indice[k] is the original position of the k-th name. n is cut to the names available.
void OrdenarPorNombre(QVector<QString>& nombres, QVector<int>& indice, int n) {
  n = qMin<int>(n, static_cast<int>(nombres.size()) - 1);
  indice.resize(qMax<qsizetype>(indice.size(), n + 1));
  for (int k = 1; k <= n; ++k) indice[k] = k;
  // The first 10 bytes of each name as stored (UTF-8), compared as unsigned bytes.
  QVector<QByteArray> claves(n + 1);
  for (int k = 1; k <= n; ++k) claves[k] = nombres[k].toUtf8().left(10);
  // Strictly greater only, so equal keys are never swapped and keep their order. For example,
  // "Derecho" (7 bytes) against "Derecho y " (the first 10 bytes) is equal over 7 bytes and
  // shorter, so it stays first. Byte order puts capitals before small letters and multi-byte
  // accented letters after every ASCII letter.
  auto mayor = [](const QByteArray& a, const QByteArray& b) {
    const int m = static_cast<int>(qMin(a.size(), b.size()));
    const int c = std::memcmp(a.constData(), b.constData(), static_cast<size_t>(m));
    return c > 0 || (c == 0 && a.size() > b.size());
  };
  // Each outer pass carries the smallest remaining key from the end down to position i.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = n; j >= i + 1; --j)
      if (mayor(claves[j - 1], claves[j])) {
        std::swap(claves[j - 1], claves[j]);
        std::swap(nombres[j - 1], nombres[j]);
        std::swap(indice[j - 1], indice[j]);
      }
}

// Names keep their stored order when IdiomaActual is 0 and are sorted otherwise. Each node carries
// the original degree number from indice, not its sorted position.
QVector<NodoArbolGrados> NodosAlfabeticos() {
  const int N = numCarreras();
  QVector<QString> nombres(N + 1);
  QVector<int> indice(N + 1, 0);
  for (int i = 1; i <= N; ++i) {
    nombres[i] = (*NombresCarreras)[i];
    indice[i] = i;
  }
  if (IdiomaActual != 0) OrdenarPorNombre(nombres, indice, N);
  QVector<NodoArbolGrados> nodos;
  for (int k = 1; k <= N; ++k)
    if (!anadirNodo(nodos, TrimPas(nombres[k]), 0, 1, indice[k])) break;
  return nodos;
}

// ---------------------------------------------------------------------------
// Entry and module menu
// ---------------------------------------------------------------------------

void TForm1::botinformacionClick(QObject*) { PanelMenu->show(); }

// The two submenus exclude each other: showing one raises it and hides the other.
void TForm1::BotMenuInfoButtonClick(QObject*) {
  PanelMenu2->show();
  PanelMenu2->raise();
  PanelMenu4->hide();
}

void TForm1::BotMenuArtesButtonClick(QObject*) {
  PanelMenu4->show();
  PanelMenu4->raise();
  PanelMenu2->hide();
}

// The forbidden cursor tells ListSelMouseMove that the page list holds no links, so no opening
// hint is given.
void TForm1::VolverMenuGrados() {
  ListSel->setCursor(Qt::ForbiddenCursor);
  PanelCarSel->hide();
  PanelSelTit->setCaption(QString());
  ListSel->clear();
  PanelSel->hide();
  PanelSelTit->hide();
  ListSel->hide();
  PanelMenu->show();
}

void TForm1::BotMenuRetroClick(QObject*) {
  PanelMenu->hide();
  // A degree left pending in this window is not taken by the next visit or by another
  // window's call of the requirements page.
  HayCarreraPendiente = false;
  Programa().volverAInicio(this);
}

// ---------------------------------------------------------------------------
// Degree finder
// ---------------------------------------------------------------------------

void TForm1::BotMenuGradosClick(QObject*) {
  // The page panels are shifted 100 pixels below their stored tops while the finder is open;
  // BotRetrocederClick moves them back to those tops.
  PanelSel->move(PanelSel->x(), TopPanelSel + 100);
  PanelSelTit->move(PanelSelTit->x(), TopPanelSelTit + 100);
  PanelCarSel->move(PanelCarSel->x(), TopPanelCarSel + 100);
  RichSalidas->move(RichSalidas->x(), LabelMaster->y());
  VistaGrados = 1;
  VistaCarrera = 1;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelMenu4->hide();
  // The page panel and its title bar stand beside the finder once they hold a degree's page
  // (coming back to the branches from a degree keeps that page); until then an empty panel
  // under an empty title would only puzzle.
  const bool hayPagina = !PanelSelTit->caption().isEmpty();
  PanelSel->setVisible(hayPagina);
  PanelSelTit->setVisible(hayPagina);
  PanelTree->show();
  Listramas->show();
  listgrados->hide();
  Tree->hide();
  Listramas->clear();
  // Read by ButtonRetroNClick to tell the branch list from a branch's grid; ListramasClick resets
  // it.
  EnListaRamas = 1;
  // The -1 makes the change handler return at once, so this reset rebuilds no tree.
  ComboAgru->setCurrentIndex(-1);  // the branch list is on show: the combo names no tree
  for (int r = 1; r <= kRamas; ++r) Listramas->addItem(NombresRamas[r]);
  Listramas->addItem(txt[523]);
}

void TForm1::ListramasDrawItem(int Index, const QRect& Rect, platform::EstadoItem) {
  // List row k shows picture kIconoRama[k], the order given beside DibujarIconosRamas; rows past 5
  // get no picture, and their text starts 65 pixels in, clear of the 40-pixel picture.
  static const int kIconoRama[6] = {0, 5, 1, 4, 2, 3};
  platform::Canvas& c = Listramas->canvas();
  c.fillRect(Rect);
  c.setBrushStyle(platform::BrushStyle::Clear);
  c.textOut(Rect.left() + 65, Rect.top() + 10, Listramas->itemText(Index));
  if (Index >= 0 && Index < 6) ImageListRamas->draw(c, Rect.left() + 10, Rect.top(), kIconoRama[Index]);
}

void TForm1::ListramasClick(QObject*) {
  // Branch numbers start at 1; no selection gives 0 and is refused.
  const int b = Listramas->itemIndex() + 1;
  if (b < 1 || b > 6) return;
  vaciarListaGrados();
  // Staging row r goes to grid row r - 1; value() gives an empty mark for a missing index.
  const int n = ListaDeRama(b, &MarcasLista);
  listgrados->setRowCount(n);
  for (int r = 1; r <= n; ++r) {
    listgrados->setCell(0, r - 1, (*LineasLista)[r]);
    listgrados->setCell(1, r - 1, MarcasLista.value(r - 1));
  }
  listgrados->setTopRow(0);
  EnListaRamas = 0;
  // -1 matches no row, so the next hover over any row hides a stale hint first.
  UltimaFilaPista = -1;
  listgrados->setFocus();
}

void TForm1::listgradosDrawCell(int ACol, int ARow, const QRect& Rect, platform::EstadoCelda) {
  platform::Canvas& c = listgrados->canvas();
  const QString texto = listgrados->cell(ACol, ARow);
  if (ACol == 1) {
    c.setBrushColor(tcolor(ColorAzul));
    c.setFontColor(Qt::white);
    c.textOut(Rect.left(), Rect.top(), texto);
    return;
  }
  // Grid rows start at 0, the staging tables at 1.
  const int fila = ARow + 1;
  if (fila <= kMaxFilasLista && FilaEsCabecera[fila]) {
    c.setBrushColor(tcolor(ColorCabecera));
    c.setFontColor(Qt::white);
    c.setBold(true);
    c.fillRect(Rect);
    TextoEnFila(c, Rect, Rect.left(), texto);
    return;
  }
  c.fillRect(Rect);
  // Degree rows carry the bullet picture and start their text 20 pixels in; headings start at the
  // left edge. listgradosMouseMove adds the same 20 when it measures width.
  ImageList1->draw(c, Rect.left() + 2, Rect.top(), 3);
  TextoEnFila(c, Rect, Rect.left() + 20, texto);
}

// A hint appears when the name is wider than column 0 or the degree has distinct titles. For
// example, in a 200-pixel column a degree name 190 pixels wide measures 190 + 20 = 210 and counts
// as cut; headings are measured bold, with no offset.
void TForm1::listgradosMouseMove(Qt::KeyboardModifiers, QPoint pos) {
  int col = -1, fila = -1;
  const bool enCelda = listgrados->mouseToCell(pos, col, fila);
  const int r = fila + 1;
  const bool cabecera = enCelda && r >= 1 && r <= kMaxFilasLista && FilaEsCabecera[r];
  // Headings and points outside the grid give degree 0, which has no titles.
  const int carrera = enCelda && !cabecera && r >= 1 && r <= kMaxFilasLista ? IndiceFilas[r] : 0;
  // A name wider than its column (a degree's follows its icon) is given whole in the hint.
  const QString nombre = enCelda ? platform::TrimRightPas(listgrados->cell(0, fila)) : QString();
  QFont letra = listgrados->font();
  letra.setBold(cabecera);
  const bool cortado =
      enCelda && QFontMetrics(letra).horizontalAdvance(nombre) + (cabecera ? 0 : 20) > listgrados->colWidth(0);
  if (!cortado && !tieneTitulos(carrera)) {
    QToolTip::hideText();
    listgrados->setToolTip(QString());
    return;
  }
  const QString fin = QStringLiteral("\n");
  QString pista = cortado ? nombre + fin : QString();
  if (tieneTitulos(carrera)) {
    pista += QStringLiteral("    ") + txt[538] + fin;
    // The stored count is capped at kMaxTitulosDistintos, and title numbers outside
    // 1..kMaxTitulosUniv are skipped.
    const int n = qMin(TitulosDistintos[carrera][0], kMaxTitulosDistintos);
    for (int k = 1; k <= n; ++k) {
      const int t = TitulosDistintos[carrera][k];
      if (t >= 1 && t <= kMaxTitulosUniv) pista += QStringLiteral("-") + TitulosUniversitarios[t].str() + fin;
    }
  }
  listgrados->setToolTip(platform::HtmlDeHint(pista));
  // The hint is hidden only when the row changes, so it stays up while the pointer moves within
  // one row.
  if (fila != UltimaFilaPista) {
    QToolTip::hideText();
    UltimaFilaPista = fila;
  }
}

void TForm1::mostrarBotonesPagina() {
  for (QWidget* b : std::initializer_list<QWidget*>{BotUni, BotReq, BotSal, BotDoblesCar, BotPonde, BotCorte,
                                                    BotMaster, BotImprimirN})
    b->show();
  PanelSelTit->show();
  // A university's web button stands where the page buttons do; a degree's pages have none.
  BotIntUni->hide();
}

// The whole row is selected, both columns. A heading row gives degree 0, yet BotUniClick still
// runs before the check below takes the page away.
void TForm1::listgradosMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
  int col = -1, fila = -1;
  if (!listgrados->mouseToCell(pos, col, fila)) return;
  listgrados->setSelection({0, fila, 1, fila});
  const int r = fila + 1;
  CarreraActual = r >= 1 && r <= kMaxFilasLista ? IndiceFilas[r] : 0;
  VistaDobles = 0;
  HayCarreraPendiente = false;
  mostrarBotonesPagina();
  PanelSelTit->setCaption(NombreCarrera(CarreraActual));
  BotUniClick(listgrados);
  // A heading row is no degree: it leaves no page to show.
  if (CarreraActual < 1 || CarreraActual > numCarreras()) sinPagina();
}

// Hands the page panel to the slide with mode 0 and hides its title bar.
void TForm1::sinPagina() {
  DeslizarPanel(this, PanelSel, 0);
  PanelSelTit->hide();
}

// Index 0 goes back to the branch list; BotMenuGradosClick hides the tree just shown and resets
// the combo to -1, which returns here at once.
void TForm1::ComboAgruChange(QObject*) {
  const int i = ComboAgru->currentIndex();
  if (i < 0) return;
  listgrados->hide();
  Listramas->hide();
  Tree->show();
  switch (i) {
    case 0:
      BotMenuGradosClick(ComboAgru);
      break;
    case 1:
      ArbolPorGrupos();
      break;
    case 2:
      ArbolPorActividades();
      break;
    case 3:
      ArbolPorItinerarios();
      break;
    case 4:
      ArbolAlfabetico();
      break;
    default:
      break;
  }
}

// Updates are held off while the tree is rebuilt. A level-0 node becomes a root and a level-1 node
// a child of the latest root; a child with no root yet stands as a root.
void TForm1::mostrarArbol(const QVector<NodoArbolGrados>& nodos) {
  Tree->setUpdatesEnabled(false);
  Tree->clearNodes();
  platform::Nodo* padre = nullptr;
  for (const NodoArbolGrados& n : nodos) {
    if (n.nivel == 0 || !padre)
      padre = Tree->add(n.texto, n.icono);
    else
      Tree->addChild(padre, n.texto, n.icono);
  }
  Tree->setUpdatesEnabled(true);
}

void TForm1::ArbolPorGrupos() {
  // Tells TreeClick that a top-level node with no children is a degree, not a folder.
  ArbolDeGrupos = 1;
  mostrarArbol(NodosPorGrupos());
}

void TForm1::ArbolPorActividades() {
  ArbolDeGrupos = 0;
  mostrarArbol(NodosPorActividades());
}

void TForm1::ArbolPorItinerarios() {
  ArbolDeGrupos = 0;
  mostrarArbol(NodosPorItinerarios());
}

void TForm1::ArbolAlfabetico() {
  ArbolDeGrupos = 0;
  mostrarArbol(NodosAlfabeticos());
}

// Picture 2 marks a chosen degree and 0 an open folder. The click then goes on to TreeDblClick, so
// one click opens the page.
void TForm1::TreeClick(QObject*) {
  platform::Nodo* n = Tree->selected();
  if (!n) return;
  const int nivel = platform::TreeView::level(n);
  if (ArbolDeGrupos) {
    if (nivel == 1 || (nivel == 0 && !platform::TreeView::hasChildren(n))) platform::TreeView::setSelectedIndex(n, 2);
  } else if (nivel == 1) {
    platform::TreeView::setSelectedIndex(n, 2);
  } else if (nivel == 0) {
    platform::TreeView::setSelectedIndex(n, 0);
  }
  Tree->viewport()->update();
  TreeDblClick(Tree);
}

void TForm1::TreeDblClick(QObject*) {
  platform::Nodo* n = Tree->selected();
  if (!n) return;
  // absoluteIndex counts from 0, while anadirNodo stored from 1.
  const int idx = Tree->absoluteIndex(n) + 1;
  HayCarreraPendiente = false;
  listgrados->hide();
  Listramas->hide();
  Tree->show();
  const int carrera = idx >= 1 && idx <= kMaxFilasLista ? IndiceFilas[idx] : 0;
  // A folder node has no degree: the page list, text and grid are emptied, the grid keeping one
  // blank row, and the star map and page title go.
  if (carrera == 0) {
    ListSel->clear();
    RichSalidas->clear();
    GridNotas->setRowCount(1);
    GridNotas->setCell(0, 0, QString());
    GridNotas->setCell(1, 0, QString());
    if (Form7) Form7->hide();
    PanelSelTit->setCaption(QString());
    sinPagina();
    return;
  }
  CarreraActual = carrera;
  mostrarBotonesPagina();
  PanelSelTit->setCaption(NombreCarrera(CarreraActual));
  BotUniClick(Tree);
}

// Folders, meaning top-level nodes with children, are blue; other nodes are highlighted under the
// pointer and navy otherwise. The focused node is white above either.
void TForm1::TreeCustomDrawItem(platform::Nodo* Node, platform::EstadoNodo State, platform::Canvas& lienzo) {
  if (platform::TreeView::level(Node) == 0 && platform::TreeView::hasChildren(Node))
    lienzo.setFontColor(tcolor(ColorAzul));
  else
    lienzo.setFontColor(State.caliente ? tcolor(ColorResaltado) : tcolor(ColorMarino));
  if (State.foco) lienzo.setFontColor(Qt::white);
}

void TForm1::ButtonRetroNClick(QObject* Sender) {
  // Only on the branch list with the tree hidden does this leave the finder; from a grid or tree
  // it returns to the branch list.
  if (EnListaRamas && !FormBase::visibleFlag(Tree)) {
    HayCarreraPendiente = false;
    PanelTree->hide();
    if (Form7) Form7->hide();
    BotRetrocederClick(Sender);
  } else {
    BotMenuGradosClick(Sender);
  }
}

// ---------------------------------------------------------------------------
// The window's general back button
// ---------------------------------------------------------------------------

void TForm1::BotRetrocederClick(QObject*) {
  // Every step back leaves the page that the star map goes with, and the map's label.
  mapaEstrellas(false);
  PanelMapa->hide();
  if (VistaMaster) {
    VistaMaster = 0;
    LabelMaster->hide();
    LabelMaster2->hide();
    PanelMenu->show();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, RichSalidas, BotRetroceder, BotImprimir})
      w->hide();
    // The module menu has no page title: the next view that shows the bar starts empty.
    PanelSelTit->setCaption(QString());
    return;
  }
  ModoImpresion = 0;
  ListSel->setCursor(Qt::ForbiddenCursor);
  // Undoes the 100-pixel shift made by BotMenuGradosClick.
  PanelSel->move(PanelSel->x(), TopPanelSel);
  PanelSelTit->move(PanelSelTit->x(), TopPanelSelTit);
  PanelCarSel->move(PanelCarSel->x(), TopPanelCarSel);
  // There is no return after leaving the arts view, so the checks below still run.
  if (VistaArtes) {
    VistaArtes = VistaMusica = VistaDanza = VistaDramatico = VistaArtesPlasticas = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{BotImprimirN, BotRetroceder, ListComunidad, BotArtesTit,
                                                      BotArtesEsp, BotArtesLug})
      w->hide();
    VolverMenuGrados();
  }
  if (VistaGrados) {
    // Outside a degree view, an open region list steps back only to the star panel.
    if (!FormBase::visibleFlag(ListComunidad) || VistaCarrera) {
      for (QWidget* w : std::initializer_list<QWidget*>{BotIntUni, BotImprimir, BotUni, BotReq, BotSal, BotDoblesCar,
                                                        BotPonde, BotCorte, BotImprimirN})
        w->hide();
      PanelMenu->show();
      for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, PanelCarSel, ListSel, GridNotas,
                                                        RichSalidas, BotRetroceder, ListComunidad, PanelEstrellas})
        w->hide();
      ListSel->clear();
      // The page's contents are hidden with it: its title goes too, so the degree finder
      // opened from the menu waits for a degree instead of showing an empty page under it.
      PanelSelTit->setCaption(QString());
      VistaGrados = 0;
    } else {
      ListComunidad->hide();
      PanelEstrellas->show();
    }
    return;
  }
  // In the double-degrees view, a shown region list steps back to the star panel and no further.
  if (VistaDobles && FormBase::visibleFlag(ListComunidad) && !VistaCarrera) {
    ListComunidad->hide();
    PanelEstrellas->show();
    return;
  }
  ListSel->setCursor(Qt::ForbiddenCursor);
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, PanelSelTit, ListSel, GridNotas, BotIntUni}) w->hide();
  PanelSelTit->setCaption(QString());
  ListSel->clear();
  BotImprimir->hide();
  if (VistaDobles) {
    VistaDobles = 0;
    PanelEstrellas->hide();
    ListComunidad->hide();
    PanelMenu->show();
    listSel2->hide();
    BotRetroceder->hide();
  } else if (VistaDeportes) {
    VistaDeportes = 0;
    ListComunidad->hide();
    PanelMenu->show();
    ListSel->clear();
    BotRetroceder->hide();
  } else {
    // The star panel is checked before the region list. From stars alone the view returns to the
    // menu, and from the list alone it returns to the stars, one step per click.
    if (FormBase::visibleFlag(PanelEstrellas)) {
      PanelEstrellas->hide();
      BotRetroceder->hide();
      PanelMenu->show();
    }
    if (FormBase::visibleFlag(ListComunidad)) {
      ListComunidad->hide();
      PanelEstrellas->show();
    }
  }
}

// ---------------------------------------------------------------------------
// Slide-in
// ---------------------------------------------------------------------------

void DeslizarPanel(TForm1* form, QWidget* panel, int modo) {
  // With no form nothing slides.
  if (form) form->deslizamiento.deslizar(panel, modo);
}

// Each timer tick moves the slide on by one step.
void TForm1::TimerSlideTimer(QObject*) { deslizamiento.paso(); }
