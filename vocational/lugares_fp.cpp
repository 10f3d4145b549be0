/*
 * Helpers shared by the places pages of the intermediate and higher levels, working on global
 * state. PrepararProvincias fills the region's province tables and PrimerCodigoRegion, which
 * MostrarProvincias and CodigoProvincia then read. GuardarListado copies a listing into the two
 * print buffers, whose columns UnirColumnasLugar later joins into one line. The two hint helpers
 * give a row or cell its whole text as a hint when the text is wider than the space left.
 */
#include "vocational/lugares_fp.h"

#include <QFontMetrics>
#include <QToolTip>
#include <QWidget>

#include "data/enlace.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/stringgrid.h"
#include "platform/texto.h"

void PrepararProvincias(int region) {
  const ProvinciasDeRegion p = ProvinciasDe(region);
  PrimerCodigoRegion = p.primerCodigo;
  NumProvincias = static_cast<int>(p.nombres.size());
  // Only ProvinciasRegion is emptied first; LineasLista keeps any lines past the new count.
  ProvinciasRegion.vaciar();
  for (int i = 1; i <= NumProvincias; ++i) {
    (*LineasLista)[i] = platform::CopyPas(p.nombres.at(i - 1), 1, AnchoLinea - 5);
    ProvinciasRegion[i] = p.nombres.at(i - 1);
  }
}

void MostrarProvincias(platform::ListBox* lista, QWidget* mapac, QWidget* mapam, bool comarcas, bool zonas) {
  if (!comarcas && !zonas) lista->show();
  lista->clear();
  for (int i = 1; i <= NumProvincias; ++i) lista->addItem((*LineasLista)[i]);
  if (comarcas) mapac->show();
  if (zonas) mapam->show();
}

QString CodigoProvincia(int k) {
  // k is 1-based: with first code 20, k 3 reads code 22. A first code of 0 or less gives an empty
  // string.
  const int indice = PrimerCodigoRegion + k - 1;
  return PrimerCodigoRegion > 0 && CodigosFP.dentro(indice) ? CodigosFP[indice].str() : QString();
}

bool AbrirSubcomarcas(int comarca, QWidget* lista, QWidget* cerrar) {
  if (comarca != kComarcaConSubcomarcas) return false;
  lista->show();
  cerrar->show();
  lista->raise();
  cerrar->raise();
  return true;
}

void GuardarListado(const Listado& l, int base, Tabla<int, 1, kMaxLineasListado>& titulos) {
  titulos.vaciar();
  for (int i = 0; i < l.lineas.size(); ++i) {
    // Line i of the listing lands at base + i + 1; its title is kept only where that line lies
    // within the table.
    const int linea = base + i + 1;
    (*BufferImpresion)[linea] = l.lineas[i].texto;
    (*BufferImpresion2)[linea] = l.lineas[i].columna2;
    if (titulos.dentro(linea)) titulos[linea] = l.lineas[i].titulo;
  }
}

QString UnirColumnasLugar(const QString& primera, const QString& segunda) {
  // A second column that is blank after trimming keeps the first column whole. Otherwise a
  // 50-character first column is cut to 44 characters and the second is appended.
  if (platform::TrimRightPas(segunda).isEmpty()) return primera;
  return primera.left(44) + segunda;
}

namespace {

// The whole text as a hint when it is wider than `ancho` pixels in the font; else none.
QString pistaSiCortado(const QFont& fuente, const QString& texto, int ancho) {
  const QString limpio = platform::TrimRightPas(texto);
  // Empty text never gets a hint, however narrow the space.
  const bool cortado = !limpio.isEmpty() && QFontMetrics(fuente).horizontalAdvance(limpio) > ancho;
  return cortado ? platform::HtmlDeHint(limpio) : QString();
}

}  // namespace

// A list view shows the hint of the item under the pointer, so the row carries it.
void PistaFilaCortada(platform::ListBox* lista, QPoint p, int sangria) {
  const int fila = lista->itemAtY(p.y());
  // No hint is set when the pointer is over no row.
  if (fila < 0 || !lista->item(fila)) return;
  lista->item(fila)->setToolTip(pistaSiCortado(lista->font(), lista->itemText(fila), lista->viewport()->width() - sangria));
}

// The grid shows its own hint; a hint on show for another cell goes, so that this one's
// appears.
void PistaCeldaCortada(platform::StringGrid* reja, QPoint p, int sangria) {
  int c = -1, r = -1;
  const QString pista =
      reja->mouseToCell(p, c, r) ? pistaSiCortado(reja->font(), reja->cell(0, r), reja->colWidth(0) - sangria) : QString();
  // An unchanged hint returns early, so the hint on show is not hidden and set again on every
  // move.
  if (pista == reja->toolTip()) return;
  QToolTip::hideText();
  reja->setToolTip(pista);
}
