#pragma once
// Whether a control as drawn can be read: a body of its own light colour (not a black
// box) and, for a control with a caption, the caption in a colour that stands out of it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>

inline ::testing::AssertionResult SeVeBien(QWidget* w) {
  const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString nombre = w->objectName();
  if (img.isNull()) return ::testing::AssertionFailure() << nombre.toStdString() << ": nothing drawn";
  QHash<QRgb, int> cuenta;
  int negros = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      ++cuenta[c];
      if (qGray(c) < 40) ++negros;
    }
  const int total = img.width() * img.height();
  if (negros * 2 > total)
    return ::testing::AssertionFailure() << nombre.toStdString() << ": " << negros << " of " << total
                                         << " pixels black";
  QRgb cuerpo = 0;
  int mas = 0;
  for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
    if (it.value() > mas) {
      mas = it.value();
      cuerpo = it.key();
    }
  if (qGray(cuerpo) < 120)
    return ::testing::AssertionFailure() << nombre.toStdString() << ": dark body " << qGray(cuerpo);
  const auto* boton = qobject_cast<QAbstractButton*>(w);
  if (boton && !boton->text().isEmpty()) {
    int texto = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(cuerpo) - qGray(img.pixel(x, y)) > 100) ++texto;
    if (texto < 15)
      return ::testing::AssertionFailure() << nombre.toStdString() << ": caption not seen (" << texto << " pixels)";
  }
  return ::testing::AssertionSuccess();
}
