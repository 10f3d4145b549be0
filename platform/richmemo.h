#pragma once
// A read-only rich-text memo: its lines are the document's blocks; lines are added at the
// end in the memo's default character format (font size and colour), so the attributes
// given to one range never spread to the lines added after it. A search from a position
// ignores letter case; colour and bold are set on a character range; the caret position
// and selection length are the toolkit's SelStart and SelLength.
//
// Positions count characters of the whole text, one per line break.

#include <QColor>
#include <QString>
#include <QTextEdit>

namespace platform {

class RichMemo : public QTextEdit {
  Q_OBJECT
 public:
  explicit RichMemo(QWidget* parent = nullptr);

  // Lines.
  int lineCount() const;
  QString line(int i) const;
  void clearLines();
  void addLine(const QString& texto);

  // Default character format of the lines added from now on.
  int fontSize() const { return tamano_; }
  void setFontSize(int puntos);
  QColor fontColor() const { return color_; }
  void setFontColor(const QColor& c);

  // Position of the first occurrence of texto at or after desde, letter case ignored,
  // not whole words; -1 when there is none.
  int find(const QString& texto, int desde = 0) const;
  // Colour and bold (or not) on the characters inicio .. inicio + longitud - 1.
  void setAttributes(int inicio, int longitud, const QColor& color, bool negrita);
  // Colour and bold of the character at a position.
  QColor colorAt(int posicion) const;
  bool boldAt(int posicion) const;

  int selStart() const;
  void setSelStart(int posicion);
  int selLength() const;
  void setSelLength(int longitud);

  // Number of characters of the whole text (line breaks included).
  int textLength() const;

  // Background colour of the text area.
  QColor color() const;
  void setColor(const QColor& c);
  // Shows the first line at the top.
  void scrollToTop();

 private:
  QTextCharFormat formatoBase() const;
  int tamano_ = 9;
  QColor color_{Qt::black};
};

}  // namespace platform
