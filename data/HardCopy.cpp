/*
 * Keeps one page model in namespace-level globals: SetupPage records the print target, its page
 * size, rounded DPI, unit scale and cell grid, and puts the pen at 0,0. The move and draw calls
 * turn unit or cell positions into device pixels through nearest and update PenX and PenY. They
 * then draw on the recorded target's canvas, and the print calls write text at the pen. Canvas
 * calls are skipped while no target is set, though the pen still moves. Reiniciar clears the model
 * and forgets the target.
 */
#include "data/HardCopy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/canvas.h"
#include "platform/printtarget.h"
#include "platform/texto.h"

namespace HardCopy {

int PageWidth = 0, PageHeight = 0;
int XDPI = 0, YDPI = 0;
double PixelsPerUnitX = 0.0, PixelsPerUnitY = 0.0;
int CellsX = 1, CellsY = 1;
int PenX = 0, PenY = 0;

namespace {

platform::PrintTarget* destino = nullptr;

// Nearest integer, halves to even; a value that would not fit 32 bits is held at the
// limit instead of overflowing.
int nearest(double v) {
  constexpr double maximo = std::numeric_limits<int>::max();
  constexpr double minimo = std::numeric_limits<int>::min();
  // NaN has no nearest integer and maps to 0; a value such as 3e10 is clamped to 2147483647 before
  // rounding.
  if (std::isnan(v)) return 0;
  return platform::Redondear(std::clamp(v, minimo, maximo));
}

void moverPluma() {
  if (destino) destino->canvas().moveTo(PenX, PenY);
}

}  // namespace

void SetupPage(platform::PrintTarget& t, int cellsX, int cellsY, double unit) {
  destino = &t;
  const QSize pagina = t.pagePx();
  const QSizeF dpi = t.dpi();
  PageWidth = pagina.width();
  PageHeight = pagina.height();
  XDPI = nearest(dpi.width());
  YDPI = nearest(dpi.height());
  // A non-positive unit falls back to 1.0 (inches); with unit 2.54 and 300 DPI the scale is 300 /
  // 2.54 ≈ 118.11 pixels per unit.
  if (unit <= 0.0) unit = 1.0;
  PixelsPerUnitX = XDPI / unit;
  PixelsPerUnitY = YDPI / unit;
  CellsX = std::max(cellsX, 1);  // a grid without cells would divide by zero
  CellsY = std::max(cellsY, 1);
  PenX = PenY = 0;
}

platform::PrintTarget* Destino() { return destino; }

platform::Canvas& Lienzo() { return destino->canvas(); }

Punto ToDevice(double x, double y) { return {nearest(x * PixelsPerUnitX), nearest(y * PixelsPerUnitY)}; }

void MoveToPoint(double x, double y) {
  const Punto p = ToDevice(x, y);
  PenX = p.x;
  PenY = p.y;
  moverPluma();
}

void MoveToCell(int columna, int fila) {
  // Computed in double, so the product cannot overflow int: column 2 of 4 cells on a 2400-pixel
  // page gives 2 * 2400 / 4 = 1200.
  PenX = nearest(static_cast<double>(columna) * PageWidth / CellsX);
  PenY = nearest(static_cast<double>(fila) * PageHeight / CellsY);
  moverPluma();
}

void DrawRectangle(double x1, double y1, double x2, double y2) {
  const Punto a = ToDevice(x1, y1), b = ToDevice(x2, y2);
  // The pen takes the first corner, but the canvas's own pen is not moved.
  PenX = a.x;
  PenY = a.y;
  if (destino) destino->canvas().rectangle(a.x, a.y, b.x, b.y);
}

void DrawEllipse(double x1, double y1, double x2, double y2) {
  const Punto a = ToDevice(x1, y1), b = ToDevice(x2, y2);
  PenX = a.x;
  PenY = a.y;
  if (destino) destino->canvas().ellipse(a.x, a.y, b.x, b.y);
}

void PrintText(const QString& texto) {
  if (destino) destino->canvas().textOut(PenX, PenY, texto);
}

void PrintCentered(const QString& texto) {
  if (!destino) return;
  platform::Canvas& c = destino->canvas();
  // Integer halving: a 300-pixel text with PenX at 1200 starts at 1050.
  c.textOut(PenX - c.textWidth(texto) / 2, PenY, texto);
}

void PrintRight(const QString& texto) {
  if (!destino) return;
  platform::Canvas& c = destino->canvas();
  c.textOut(PenX - c.textWidth(texto), PenY, texto);
}

Rectangulo RectanguloImagen(double a, double b, double c, double d) {
  // Left scales by fourteenths of the width, top by eighths of the height, right by twenty-thirds
  // and bottom by ninths; a = 7 on a 2800-pixel width gives left 1400.
  return {nearest(PageWidth * a / 14), nearest(PageHeight * b / 8), nearest(PageWidth * c / 23),
          nearest(PageHeight * d / 9)};
}

void DrawPicture(const QImage& imagen, double a, double b, double c, double d) {
  if (!destino) return;
  const Rectangulo r = RectanguloImagen(a, b, c, d);
  destino->canvas().stretchDraw(r.left, r.top, r.right, r.bottom, imagen);
}

void Reiniciar() {
  destino = nullptr;
  PageWidth = PageHeight = 0;
  XDPI = YDPI = 0;
  PixelsPerUnitX = PixelsPerUnitY = 0.0;
  // Cells return to 1, not 0, so MoveToCell never divides by zero.
  CellsX = CellsY = 1;
  PenX = PenY = 0;
}

}  // namespace HardCopy
