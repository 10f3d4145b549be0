/*
 * Implements a read-only, plain-text log view on QTextEdit. It adds lines in a base format built
 * from the chosen point size and colour, colours and bolds ranges by character position, and reads
 * those formats back. Each line is one text block, and positions are document positions where each
 * line break counts as one character. The selection and scroll helpers move the widget's own text
 * cursor.
 */
#include "platform/richmemo.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

RichMemo::RichMemo(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
}

// The family comes from the widget's font; size and colour come from setFontSize and setFontColor,
// which affect only lines added afterwards.
QTextCharFormat RichMemo::formatoBase() const {
  QTextCharFormat f;
  f.setFontFamilies({font().family()});
  f.setFontPointSize(tamano_);
  f.setForeground(color_);
  f.setFontWeight(QFont::Normal);
  return f;
}

namespace {
// Blocks added as lines carry this state, so an empty document (one empty block) is told
// from a memo whose only line is empty, whichever way the document was cleared.
constexpr int kEsLinea = 1;
}  // namespace

int RichMemo::lineCount() const {
  const QTextDocument* d = document();
  // Example: after clearLines the one empty block has no state, so 0; after addLine with empty
  // text that block carries kEsLinea, so 1.
  if (d->blockCount() == 1 && d->firstBlock().text().isEmpty() && d->firstBlock().userState() != kEsLinea) return 0;
  return d->blockCount();
}

QString RichMemo::line(int i) const {
  if (i < 0 || i >= lineCount()) return QString();
  return document()->findBlockByNumber(i).text();
}

void RichMemo::clearLines() { document()->clear(); }

void RichMemo::addLine(const QString& texto) {
  QTextCursor c(document());
  c.movePosition(QTextCursor::End);
  const QTextCharFormat f = formatoBase();
  // The first line reuses the document's empty block, setting its block format so even an empty
  // line has the base format; later lines open a new block, and the state marks the block the text
  // went into.
  if (lineCount() > 0) {
    c.insertBlock(QTextBlockFormat(), f);
  } else {
    c.setBlockCharFormat(f);
  }
  c.insertText(texto, f);
  c.block().setUserState(kEsLinea);
}

void RichMemo::setFontSize(int puntos) { tamano_ = puntos; }

void RichMemo::setFontColor(const QColor& c) { color_ = c; }

int RichMemo::find(const QString& texto, int desde) const {
  // Empty text or a start outside the text gives -1; a match gives the document position where it
  // starts.
  if (texto.isEmpty() || desde < 0 || desde >= textLength()) return -1;
  const QTextCursor hit = document()->find(texto, desde);
  return hit.isNull() ? -1 : hit.selectionStart();
}

void RichMemo::setAttributes(int inicio, int longitud, const QColor& color, bool negrita) {
  const int total = textLength();
  if (longitud <= 0 || inicio < 0 || inicio >= total) return;
  QTextCursor c(document());
  c.setPosition(inicio);
  // The end is clamped to the text: with textLength 10, inicio 8 and longitud 5, positions 8 and 9
  // are formatted.
  c.setPosition(qMin(total, inicio + longitud), QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setForeground(color);
  f.setFontWeight(negrita ? QFont::Bold : QFont::Normal);
  // Merging changes only colour and weight, keeping family and size.
  c.mergeCharFormat(f);
}

namespace {
// Format of the character at posicion; a line break has its line's format.
QTextCharFormat formatoEn(const QTextDocument* d, int posicion) {
  const QTextBlock b = d->findBlock(posicion);
  // A position at a line break lies in no fragment of its block, so the loop ends and the block's
  // format is returned.
  for (auto it = b.begin(); !it.atEnd(); ++it)
    if (it.fragment().contains(posicion)) return it.fragment().charFormat();
  return b.charFormat();
}
}  // namespace

QColor RichMemo::colorAt(int posicion) const {
  if (posicion < 0 || posicion >= textLength()) return QColor();
  return formatoEn(document(), posicion).foreground().color();
}

bool RichMemo::boldAt(int posicion) const {
  if (posicion < 0 || posicion >= textLength()) return false;
  return formatoEn(document(), posicion).fontWeight() >= QFont::Bold;
}

int RichMemo::selStart() const { return textCursor().selectionStart(); }

void RichMemo::setSelStart(int posicion) {
  QTextCursor c = textCursor();
  c.setPosition(qBound(0, posicion, textLength()));
  setTextCursor(c);
}

int RichMemo::selLength() const {
  const QTextCursor c = textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void RichMemo::setSelLength(int longitud) {
  QTextCursor c = textCursor();
  const int inicio = c.selectionStart();
  c.setPosition(inicio);
  // The anchor is the selection's start; a negative length collapses to zero and the end never
  // passes textLength.
  c.setPosition(qBound(inicio, inicio + longitud, textLength()), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

// characterCount includes one final paragraph separator, so it is subtracted; an empty document
// gives 0.
int RichMemo::textLength() const { return qMax(0, document()->characterCount() - 1); }

// setColor sets both palettes, so the viewport's Base colour is the one shown.
QColor RichMemo::color() const { return viewport()->palette().color(QPalette::Base); }

void RichMemo::setColor(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::Base, c);
  setPalette(p);
  viewport()->setPalette(p);
}

void RichMemo::scrollToTop() {
  // The cursor goes to the start first, then the scroll bar to its minimum.
  setSelStart(0);
  verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

}  // namespace platform
