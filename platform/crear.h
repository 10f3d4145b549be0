#pragma once
// The one way every window builds a component: parent, object name (the member's own
// name) and geometry in client coordinates, in the order of the window's component list.

#include <QRect>
#include <QString>
#include <QWidget>

namespace platform {

template <class T, class... Extra>
T* crear(QWidget* padre, const char* nombre, const QRect& geometria, Extra&&... extra) {
  T* c = new T(std::forward<Extra>(extra)..., padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setGeometry(geometria);
  return c;
}

// The same with the four numbers of a component list row (Left, Top, Width, Height).
template <class T>
T* crear(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
  return crear<T>(padre, nombre, QRect(x, y, ancho, alto));
}

}  // namespace platform
