#pragma once
// The font settings the questionnaire windows give their components.

#include <QFont>
#include <QWidget>

// Family, size (0 keeps it) and weight.
inline void FijarFuente(QWidget* w, const QString& familia, int puntos, bool negrita = false) {
  QFont f = w->font();
  f.setFamily(familia);
  if (puntos > 0) f.setPointSize(puntos);
  f.setBold(negrita);
  w->setFont(f);
}

// Size only (at least 1 point).
inline void FijarTamanoFuente(QWidget* w, int puntos) {
  QFont f = w->font();
  f.setPointSize(qMax(1, puntos));
  w->setFont(f);
}
