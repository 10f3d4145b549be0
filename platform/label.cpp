#include "platform/label.h"

#include <QAbstractButton>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QFontMetrics>
#include <QMouseEvent>

namespace platform {

QString SaltosDeLinea(const QString& texto) {
  QString t = texto;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

QString HtmlDeHint(const QString& texto) {
  if (texto.isEmpty()) return QString();
  return QStringLiteral("<p style='white-space:pre'>") + SaltosDeLinea(texto).toHtmlEscaped() +
         QStringLiteral("</p>");
}

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setMouseTracking(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  aplicarPaleta();
}

void Label::setCaption(const QString& texto) {
  // The caption it already shows, at the size it was fitted to, changes nothing: a ticker
  // that sets its caption at every step does not lay the text out again each time.
  const QString mostrado = SaltosDeLinea(texto);
  if (texto == caption_ && text() == mostrado && (!autoSize_ || size() == ajustadoA_)) return;
  caption_ = texto;
  setText(mostrado);
  ajustar();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  ajustar();
}

void Label::setWordWrap(bool on) {
  QLabel::setWordWrap(on);
  ajustar();
}

void Label::ajustar() {
  if (!autoSize_) return;
  if (wordWrap())
    resize(width(), qMax(heightForWidth(width()), fontMetrics().height()));
  else
    adjustSize();
  ajustadoA_ = size();
}

void Label::encajarLetra(int minimo) {
  QFont letra = font();
  const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
  auto cabe = [&](const QFont& f) {
    const QRect caja = QFontMetrics(f).boundingRect(contentsRect(), flags, text());
    return caja.width() <= contentsRect().width() && caja.height() <= contentsRect().height();
  };
  while (!cabe(letra) && letra.pointSize() > minimo) letra.setPointSize(letra.pointSize() - 1);
  setFont(letra);
}

void Label::setTransparent(bool on) {
  transparente_ = on;
  aplicarPaleta();
}

void Label::setColor(const QColor& c) {
  fondo_ = c;
  aplicarPaleta();
}

void Label::setFontColor(const QColor& c) {
  colorFuente_ = c;
  aplicarPaleta();
}

void Label::aplicarPaleta() {
  QPalette p = palette();
  p.setColor(QPalette::Window, fondo_);
  p.setColor(QPalette::WindowText, colorFuente_);
  setPalette(p);
  setAutoFillBackground(!transparente_);
}

void Label::setHint(const QString& texto) {
  hint_ = texto;
  aplicarHint();
}

void Label::setShowHint(bool on) {
  showHint_ = on;
  aplicarHint();
}

void Label::aplicarHint() { setToolTip(showHint_ ? HtmlDeHint(hint_) : QString()); }

void Label::changeEvent(QEvent* e) {
  QLabel::changeEvent(e);
  if (e->type() == QEvent::FontChange) ajustar();
}

void Label::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit mousePressed(e->button(), e->modifiers(), e->position().toPoint());
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const QPoint pos = e->position().toPoint();
  emit mouseReleased(e->button(), e->modifiers(), pos);
  if (clic_.soltar(e, rect().contains(pos))) emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  clic_.dobleClic();
}

void Label::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit mouseMoved(e->modifiers(), e->position().toPoint());
}

void PrepararLetras(QWidget* raiz) {
  if (!raiz) return;
  // Glyphs are kept for the place inside a pixel where they fall, so each text is written
  // in a rectangle of its control's size, aligned as the control aligns it.
  QImage hoja(raiz->size().boundedTo(QSize(1024, 768)).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  QPainter p(&hoja);
  auto escribir = [&](const QWidget* w, const QString& texto, int alineacion) {
    if (texto.isEmpty()) return;
    p.setFont(w->font());
    w->style()->drawItemText(&p, QRect(QPoint(0, 0), w->contentsRect().size()), alineacion, w->palette(), true, texto);
  };
  for (const QLabel* l : raiz->findChildren<QLabel*>())
    escribir(l, l->text(), int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0));
  p.end();
  // A button or a scroll bar is drawn whole: the style keeps the pictures of its parts for
  // their size and state.
  for (QWidget* w : raiz->findChildren<QWidget*>())
    if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w)) && !w->isHidden() &&
        w->width() <= hoja.width() && w->height() <= hoja.height())
      w->render(&hoja, QPoint(), QRegion(), {});
}

}  // namespace platform
