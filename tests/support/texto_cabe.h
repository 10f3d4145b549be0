/*
 * TextoDeControl picks the shown text by control kind, and TextoCabe measures it with that
 * control's own font and geometry, returning a gtest assertion result so a test can write
 * EXPECT_TRUE(TextoCabe(w)). A failure names the object, its text, what overflowed, and the pixels
 * needed against the pixels available. Blank text passes at once, and so does a control of any
 * kind not checked below.
 */
#pragma once
// Whether a control's text, as the control draws it at its own font, fits inside it:
// labels (wrapped or not), gradient buttons, push and radio buttons and captioned panels.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/panel.h"

// The text a control shows, empty for a control that shows none.
inline QString TextoDeControl(const QWidget* w) {
  if (auto* l = qobject_cast<const platform::Label*>(w)) return l->caption();
  // A button shows "&&" as a single "&", so it is collapsed before measuring: "Q&&A" is measured
  // as "Q&A".
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return QString(b->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
  if (auto* p = qobject_cast<const platform::Panel*>(w)) return p->caption();
  return {};
}

inline ::testing::AssertionResult TextoCabe(const QWidget* w) {
  const QString texto = TextoDeControl(w);
  const std::string nombre = w->objectName().toStdString() + " \"" + texto.toStdString() + "\"";
  if (texto.trimmed().isEmpty()) return ::testing::AssertionSuccess();
  const auto falla = [&](int necesita, int tiene, const char* que) {
    return ::testing::AssertionFailure() << nombre << ": " << que << " " << necesita << " > " << tiene;
  };
  if (auto* l = qobject_cast<const platform::Label*>(w)) {
    const QFontMetrics m(l->font());
    const int ancho = l->contentsRect().width(), alto = l->contentsRect().height();
    if (l->wordWrap()) {
      // A wrapped label cannot break inside a word, so each word alone must fit the width. The
      // wrapped block is then measured inside a rectangle 100000 pixels tall, so the rectangle
      // never limits the height, and that height must fit the label.
      for (const QString& palabra : texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (m.horizontalAdvance(palabra) > ancho) return falla(m.horizontalAdvance(palabra), ancho, "word wider");
      const int h = m.boundingRect(QRect(0, 0, ancho, 100000), Qt::TextWordWrap | int(l->alignment()), texto).height();
      if (h > alto) return falla(h, alto, "text taller");
    } else {
      // Without wrapping, lines break only at '\n'. Each line must fit the width, and the line
      // count times the font height may exceed the height by up to 2 pixels. For example, 3 lines
      // at 15 pixels need 45, which passes at height 43 and fails at 42.
      const QStringList lineas = texto.split(QLatin1Char('\n'));
      for (const QString& linea : lineas)
        if (m.horizontalAdvance(linea) > ancho) return falla(m.horizontalAdvance(linea), ancho, "line wider");
      if (int(lineas.size()) * m.height() > alto + 2) return falla(int(lineas.size()) * m.height(), alto, "lines taller");
    }
    return ::testing::AssertionSuccess();
  }
  if (auto* g = qobject_cast<const platform::GradientButton*>(w)) {
    // The measure uses the normal-state font when one is set, else the widget's font, and 4 pixels
    // of the width are left out of the room for the text.
    const QFontMetrics m(g->normal.fuente ? *g->normal.fuente : g->font());
    if (m.horizontalAdvance(texto) > g->width() - 4) return falla(m.horizontalAdvance(texto), g->width() - 4, "wider");
    if (m.height() > g->height()) return falla(m.height(), g->height(), "taller");
    return ::testing::AssertionSuccess();
  }
  if (auto* r = qobject_cast<const QRadioButton*>(w)) {
    // The size hint of a radio button includes its indicator, so that hint, not the bare text, is
    // compared with the width. Its height is not checked.
    if (r->sizeHint().width() > r->width()) return falla(r->sizeHint().width(), r->width(), "wider");
    return ::testing::AssertionSuccess();
  }
  if (auto* b = qobject_cast<const QPushButton*>(w)) {
    const QStyle* e = b->style();
    // The free width is the width minus, on each side, the style's button margin and frame width.
    // For example, width 100 with margin 6 and frame 2 leaves 84.
    const int libre = b->width() - 2 * (e->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                                        e->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
    const QFontMetrics m(b->font());
    if (m.horizontalAdvance(texto) > libre) return falla(m.horizontalAdvance(texto), libre, "wider");
    return ::testing::AssertionSuccess();
  }
  if (auto* p = qobject_cast<const platform::Panel*>(w)) {
    const QFontMetrics m(p->font());
    // A panel's caption is checked against the whole width only; its height is never compared.
    if (m.horizontalAdvance(texto) > p->width()) return falla(m.horizontalAdvance(texto), p->width(), "wider");
  }
  return ::testing::AssertionSuccess();
}
