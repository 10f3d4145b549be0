#pragma once
// A grid of text cells: cells addressed (column, row), row and column counts that include
// the fixed ones, fixed rows and columns that do not scroll, a top row, a selection
// rectangle that may be "none" (0, -1, 0, -1), and owner drawing: each cell is first
// painted by default (background and text at 2, 2) and then handed to the drawing
// handler, whose canvas is prepared with the cell's brush and the grid's font.
//
// Rows scroll vertically, one row a step; columns wider than the grid are clipped.

#include <QAbstractScrollArea>
#include <QColor>
#include <QRect>
#include <QVector>
#include <functional>

#include "platform/clic.h"

namespace platform {

class Canvas;
class PainterCanvas;

struct EstadoCelda {
  bool seleccionada = false;
  bool fija = false;
};

// A cell rectangle in cell coordinates; Top = -1 is no selection.
struct RectGrid {
  int Left = 0, Top = -1, Right = 0, Bottom = -1;
  bool operator==(const RectGrid&) const = default;
};

class StringGrid : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit StringGrid(QWidget* parent = nullptr);
  ~StringGrid() override;

  int colCount() const { return cols_; }
  void setColCount(int n);
  int rowCount() const { return filas_; }
  void setRowCount(int n);
  int fixedRows() const { return filasFijas_; }
  void setFixedRows(int n);
  int fixedCols() const { return colsFijas_; }
  void setFixedCols(int n);
  int defaultRowHeight() const { return altoFila_; }
  void setDefaultRowHeight(int h);
  int defaultColWidth() const { return anchoCol_; }
  void setDefaultColWidth(int w);
  int colWidth(int c) const;
  void setColWidth(int c, int w);

  QString cell(int c, int r) const;
  void setCell(int c, int r, const QString& texto);

  int topRow() const;
  void setTopRow(int r);
  // Rows that fit below the fixed rows.
  int visibleRows() const;

  RectGrid selection() const { return seleccion_; }
  void setSelection(const RectGrid& s);

  // Grid lines between the cells (fixed and scrolling); off draws none.
  bool gridLines() const { return lineas_; }
  void setGridLines(bool on);
  QColor color() const { return color_; }
  void setColor(const QColor& c);
  QColor fixedColor() const { return colorFijo_; }
  void setFixedColor(const QColor& c);

  // Rectangle of a cell in the viewport's coordinates (grid line excluded); empty when
  // the cell is not shown.
  QRect cellRect(int c, int r) const;
  // The cell under a viewport point; false (and -1, -1) outside the cells.
  bool mouseToCell(QPoint p, int& c, int& r) const;

  // Owner drawing (OnDrawCell): called after the default painting of each cell.
  std::function<void(int c, int r, const QRect& rect, EstadoCelda estado)> OnDrawCell;
  // The canvas of the cell being drawn; valid inside OnDrawCell only.
  Canvas& canvas();

  // What the grid shows now (tests check pixels here).
  QImage rendered() const;

 signals:
  void mousePressed(Qt::MouseButton boton, Qt::KeyboardModifiers mods, QPoint pos);
  void mouseReleased(Qt::MouseButton boton, Qt::KeyboardModifiers mods, QPoint pos);
  void mouseMoved(Qt::KeyboardModifiers mods, QPoint pos);
  void clicked();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void pintar(QPainter& p, const QRegion& zona) const;
  void actualizarBarra();
  int filaEnY(int y) const;
  int colEnX(int x) const;
  int cols_ = 5, filas_ = 5, filasFijas_ = 1, colsFijas_ = 1;
  int altoFila_ = 24, anchoCol_ = 64;
  QVector<int> anchos_;
  QVector<QVector<QString>> celdas_;  // [row][col]
  RectGrid seleccion_{1, 1, 1, 1};
  bool lineas_ = true;
  QColor color_{Qt::white};
  QColor colorFijo_{QColor(240, 240, 240)};
  PainterCanvas* lienzo_;
  ContadorClic clic_;
};

}  // namespace platform
