#pragma once
// The page model of every printout: the printable page divided into a grid of cells,
// positions in units (inches, with unit 1.0) from the printable area's top-left corner
// turned into device pixels, and a pen position from which texts are written.
//
// SetupPage reads the page of a print target whose document has already begun; the
// other operations draw on that target's canvas with its current pen, brush and font.

#include <QImage>
#include <QString>

namespace platform {
class PrintTarget;
class Canvas;
}  // namespace platform

namespace HardCopy {

// The one page model (valid from SetupPage to the next SetupPage).
extern int PageWidth, PageHeight;  // printable page in device pixels
extern int XDPI, YDPI;             // device pixels per inch
extern double PixelsPerUnitX, PixelsPerUnitY;
extern int CellsX, CellsY;  // the page grid
extern int PenX, PenY;      // current position in device pixels

void SetupPage(platform::PrintTarget& destino, int cellsX, int cellsY, double unit);

// The target SetupPage read (nullptr before the first page setup).
platform::PrintTarget* Destino();
platform::Canvas& Lienzo();

struct Punto {
  int x = 0, y = 0;
  friend bool operator==(const Punto&, const Punto&) = default;
};
// (nearest(x * PixelsPerUnitX), nearest(y * PixelsPerUnitY)), halves to even.
Punto ToDevice(double x, double y);

void MoveToPoint(double x, double y);
void MoveToCell(int columna, int fila);
void DrawRectangle(double x1, double y1, double x2, double y2);
void DrawEllipse(double x1, double y1, double x2, double y2);
void PrintText(const QString& texto);
void PrintCentered(const QString& texto);
void PrintRight(const QString& texto);

// The pixel rectangle DrawPicture stretches a picture into, exactly as computed: its
// right and bottom may fall before its left and top, and the picture is then drawn
// mirrored over the area between them.
struct Rectangulo {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Rectangulo&, const Rectangulo&) = default;
};
Rectangulo RectanguloImagen(double a, double b, double c, double d);
void DrawPicture(const QImage& imagen, double a, double b, double c, double d);

// Back to the state before any page setup (tests).
void Reiniciar();

}  // namespace HardCopy
