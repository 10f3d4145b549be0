/*
 * Holds the cells as rows of strings, resized together with the column widths whenever the row or
 * column count changes. Rows map onto the viewport as a band of fixed rows, followed by scrolled
 * rows whose offset is the vertical scroll bar's value. pintar serves both paintEvent and
 * rendered(). It lists the fixed rows, then the scrolled rows that fit. Each cell the paint region
 * reaches gets its grid lines, background and text, drawn through a Canvas bound to the painter,
 * and is then handed to OnDrawCell. Mouse input is passed on as signals; a release becomes
 * clicked() only when the click counter accepts it.
 */
#include "platform/stringgrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/canvas.h"

namespace platform {

// The grid owns lienzo_ and deletes it in the destructor.
StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent), lienzo_(new PainterCanvas) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
  verticalScrollBar()->setSingleStep(1);
  // The scroll bar's value is the scroll position itself, so a change only needs a repaint that
  // reads topRow() again.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { viewport()->update(); });
  anchos_ = QVector<int>(cols_, anchoCol_);
  celdas_ = QVector<QVector<QString>>(filas_, QVector<QString>(cols_));
  actualizarBarra();
}

StringGrid::~StringGrid() { delete lienzo_; }

void StringGrid::setColCount(int n) {
  cols_ = qMax(0, n);
  anchos_.resize(cols_);
  // Widths of 0, new columns included, become the default width; other widths are kept.
  for (int& w : anchos_)
    if (w <= 0) w = anchoCol_;
  for (auto& fila : celdas_) fila.resize(cols_);
  // Fixed columns are clamped so they never exceed the columns left.
  colsFijas_ = qMin(colsFijas_, cols_);
  viewport()->update();
}

void StringGrid::setRowCount(int n) {
  filas_ = qMax(0, n);
  celdas_.resize(filas_);
  for (auto& fila : celdas_) fila.resize(cols_);
  filasFijas_ = qMin(filasFijas_, filas_);
  actualizarBarra();
  viewport()->update();
}

void StringGrid::setFixedRows(int n) {
  filasFijas_ = qBound(0, n, filas_);
  actualizarBarra();
  viewport()->update();
}

void StringGrid::setFixedCols(int n) {
  colsFijas_ = qBound(0, n, cols_);
  viewport()->update();
}

void StringGrid::setDefaultRowHeight(int h) {
  altoFila_ = qMax(1, h);
  actualizarBarra();
  viewport()->update();
}

void StringGrid::setDefaultColWidth(int w) {
  anchoCol_ = qMax(0, w);
  // This overwrites every width set with setColWidth.
  anchos_.fill(anchoCol_);
  viewport()->update();
}

int StringGrid::colWidth(int c) const { return c >= 0 && c < cols_ ? anchos_[c] : 0; }

void StringGrid::setColWidth(int c, int w) {
  if (c < 0 || c >= cols_) return;
  anchos_[c] = qMax(0, w);
  viewport()->update();
}

QString StringGrid::cell(int c, int r) const {
  if (c < 0 || c >= cols_ || r < 0 || r >= filas_) return QString();
  return celdas_[r][c];
}

void StringGrid::setCell(int c, int r, const QString& texto) {
  if (c < 0 || c >= cols_ || r < 0 || r >= filas_) return;
  celdas_[r][c] = texto;
  viewport()->update();
}

// The grid's own height: the viewport learns its size only once the grid is shown.
int StringGrid::visibleRows() const { return qMax(0, (height() - filasFijas_ * altoFila_) / altoFila_); }

// Example: 20 rows, 1 fixed and 6 visible give the range 0..13; at 13 the top row is 14 and rows
// 14..19 fill the view. Before the grid is laid out, visibleRows() can be 0 and is treated as 1.
void StringGrid::actualizarBarra() {
  const int moviles = filas_ - filasFijas_;
  const int maximo = qMax(0, moviles - qMax(1, visibleRows()));
  verticalScrollBar()->setRange(0, maximo);
  verticalScrollBar()->setPageStep(qMax(1, visibleRows()));
}

int StringGrid::topRow() const { return filasFijas_ + verticalScrollBar()->value(); }

void StringGrid::setTopRow(int r) {
  actualizarBarra();
  // The range is refreshed first so the value is not clamped to a stale maximum; the bar clamps r
  // into range.
  verticalScrollBar()->setValue(r - filasFijas_);
}

void StringGrid::setSelection(const RectGrid& s) {
  seleccion_ = s;
  viewport()->update();
}

void StringGrid::setGridLines(bool on) {
  lineas_ = on;
  viewport()->update();
}
void StringGrid::setColor(const QColor& c) {
  color_ = c;
  viewport()->update();
}
void StringGrid::setFixedColor(const QColor& c) {
  colorFijo_ = c;
  viewport()->update();
}

int StringGrid::filaEnY(int y) const {
  if (y < 0) return -1;
  const int f = y / altoFila_;
  // Example: row height 24, 1 fixed row, top row 5: y 10 gives row 0, and y 30 gives row 5.
  const int r = f < filasFijas_ ? f : f - filasFijas_ + topRow();
  return r < filas_ ? r : -1;
}

int StringGrid::colEnX(int x) const {
  if (x < 0) return -1;
  // Columns have their own widths, so the column is found by adding widths from the left.
  int izq = 0;
  for (int c = 0; c < cols_; ++c) {
    if (x < izq + anchos_[c]) return c;
    izq += anchos_[c];
  }
  return -1;
}

QRect StringGrid::cellRect(int c, int r) const {
  if (c < 0 || c >= cols_ || r < 0 || r >= filas_) return QRect();
  int y;
  // Scrolled rows above the top row are not shown and get an empty rectangle.
  if (r < filasFijas_)
    y = r * altoFila_;
  else if (r >= topRow())
    y = (filasFijas_ + r - topRow()) * altoFila_;
  else
    return QRect();
  int x = 0;
  for (int k = 0; k < c; ++k) x += anchos_[k];
  const int linea = lineas_ ? 1 : 0;
  // With grid lines on, the cell gives up its last pixel column and row, where pintar draws the
  // line just outside the rectangle.
  return QRect(x, y, qMax(0, anchos_[c] - linea), altoFila_ - linea);
}

bool StringGrid::mouseToCell(QPoint p, int& c, int& r) const {
  c = colEnX(p.x());
  r = filaEnY(p.y());
  if (c < 0 || r < 0) {
    c = r = -1;
    return false;
  }
  return true;
}

Canvas& StringGrid::canvas() { return *lienzo_; }

void StringGrid::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  pintar(p, e->region());
}

QImage StringGrid::rendered() const {
  QImage img(viewport()->size(), QImage::Format_ARGB32);
  img.fill(palette().color(QPalette::Window));
  QPainter p(&img);
  pintar(p, QRegion(img.rect()));
  return img;
}

void StringGrid::pintar(QPainter& p, const QRegion& zona) const {
  // The canvas is bound to the painter only while painting, which is why canvas() is valid only
  // inside OnDrawCell.
  lienzo_->setPainter(&p);
  const int alto = height();
  QVector<int> filas;
  for (int r = 0; r < filasFijas_; ++r) filas << r;
  // Rows stop at the first one whose top lies below the grid's height.
  for (int r = topRow(); r < filas_ && (filasFijas_ + r - topRow()) * altoFila_ < alto; ++r) filas << r;
  for (int r : filas)
    for (int c = 0; c < cols_; ++c) {
      const QRect rc = cellRect(c, r);
      // Only the cells the paint reaches (with their grid lines): a strip uncovered by a
      // slide or a transition writes the texts of its own rows, not every row's again.
      if (rc.isEmpty() || !zona.intersects(rc.adjusted(0, 0, 1, 1))) continue;
      // Fixed cells are never shown selected, and Top -1 selects nothing.
      EstadoCelda e;
      e.fija = r < filasFijas_ || c < colsFijas_;
      e.seleccionada = !e.fija && seleccion_.Top >= 0 && r >= seleccion_.Top && r <= seleccion_.Bottom &&
                       c >= seleccion_.Left && c <= seleccion_.Right;
      if (lineas_) {
        p.fillRect(QRect(rc.right() + 1, rc.top(), 1, rc.height() + 1), QColor(160, 160, 160));
        p.fillRect(QRect(rc.left(), rc.bottom() + 1, rc.width() + 1, 1), QColor(160, 160, 160));
      }
      Canvas& l = *lienzo_;
      l.restablecer();
      l.setFont(font());
      if (e.seleccionada) {
        l.setBrushColor(palette().color(QPalette::Highlight));
        l.setFontColor(palette().color(QPalette::HighlightedText));
      } else {
        l.setBrushColor(e.fija ? colorFijo_ : color_);
        l.setFontColor(QColor(Qt::black));
      }
      // The clip keeps the text, and whatever OnDrawCell draws, inside the cell, and restore lifts
      // it before the next cell.
      p.save();
      p.setClipRect(rc);
      l.fillRect(rc);
      l.textOut(rc.left() + 2, rc.top() + 2, celdas_[r][c]);
      if (OnDrawCell) OnDrawCell(c, r, rc, e);
      p.restore();
    }
  lienzo_->setPainter(nullptr);
}

void StringGrid::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  actualizarBarra();
}

void StringGrid::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit mousePressed(e->button(), e->modifiers(), e->position().toPoint());
}

void StringGrid::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const QPoint pos = e->position().toPoint();
  emit mouseReleased(e->button(), e->modifiers(), pos);
  // mouseReleased is always emitted; clicked() follows only when clic_ accepts the release, told
  // whether it happened inside the viewport.
  if (clic_.soltar(e, viewport()->rect().contains(pos))) emit clicked();
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  // clic_ is told of the double click before doubleClicked() is emitted.
  clic_.dobleClic();
  emit doubleClicked();
}

void StringGrid::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit mouseMoved(e->modifiers(), e->position().toPoint());
}

void StringGrid::wheelEvent(QWheelEvent* e) {
  // One row per 120 units of angle delta; smaller deltas round to zero and do not scroll. A
  // positive delta lowers the value and shows earlier rows.
  const int pasos = e->angleDelta().y() / 120;
  if (pasos) verticalScrollBar()->setValue(verticalScrollBar()->value() - pasos);
  e->accept();
}

}  // namespace platform
