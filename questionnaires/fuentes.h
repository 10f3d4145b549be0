#pragma once
// Fitting texts: the sizes at which the questionnaire windows' captions fit their components.

#include <QFont>
#include <QPushButton>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

#include "data/enlace.h"
#include "data/enlace_aspecto.h"
#include "data/enlace_cuestionarios.h"

// A push button's caption at the button's size `puntos`, smaller when it would not fit
// the button's width otherwise.
inline void PonerTextoBoton(QPushButton* b, const QString& texto, int puntos = 10) {
  PonerLetra(b, {.puntos = puntos});
  b->setText(texto);
  EncajarTexto(b);
}

// The largest size, up to `puntos` and down to 6, at which every text fits `ancho`
// pixels in w's font: the lines of a help bubble all at one size.
inline int PuntosQueCaben(const QWidget* w, const QStringList& textos, int ancho, int puntos) {
  QFont f = w->font();
  for (; puntos > 6; --puntos) {
    f.setPointSize(puntos);
    const QFontMetrics fm(f);
    bool caben = true;
    for (const QString& t : textos) caben = caben && fm.horizontalAdvance(t) <= ancho;
    if (caben) break;
  }
  return qMax(1, puntos);
}

// The help bubble's labels at one size that lets the longest line of the topic in
// LineasAyuda fit its label, at most the designed size AjusteFuente + 10.
inline void AjustarLineasDeAyuda(std::initializer_list<QWidget*> etiquetas) {
  QStringList lineas;
  for (int k = 1; k <= kLineasAyuda; ++k) lineas << LineasAyuda[k].str();
  const QWidget* primera = *etiquetas.begin();
  const int puntos = PuntosQueCaben(primera, lineas, primera->width(), AjusteFuente + 10);
  for (QWidget* l : etiquetas) PonerLetra(l, {.puntos = puntos});
}
