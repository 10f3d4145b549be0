#pragma once
// The pupil's mouse on a row of a list, a grid or a tree, through the control's viewport
// and its own mouse handling, so a test of what a click does fails when the control's
// clicks are broken.
//
// A click is a press and a release; a double click is what the window system gives for
// one: a press, a release, a second press, the double click and its release. The row is
// scrolled into view first, as the pupil scrolls to it; a row that is not there, or a
// control hidden in its window, fails the test and gets no click.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>
#include <optional>

#include "platform/checklistbox.h"
#include "platform/stringgrid.h"
#include "platform/treeview.h"

namespace raton {

inline void Enviar(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButtons botones) {
  QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton, botones, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The middle of the visible part of a row's rectangle (on a check list, its text).
inline QPoint DentroDe(QWidget* viewport, QRect fila) {
  const QRect visible = fila.intersected(viewport->rect());
  return visible.isEmpty() ? QPoint(-1, -1) : visible.center();
}

// On show, or, in a window a test never shows, not hidden within it.
inline bool Visible(const QWidget* w) {
  return w->window()->isVisible() ? w->isVisible() : w->isVisibleTo(w->window());
}

inline bool Mostrado(QWidget* control) {
  if (Visible(control)) return true;
  ADD_FAILURE() << control->objectName().toStdString() << " is hidden: no pupil can click it";
  return false;
}

}  // namespace raton

// A left click at a point of a widget (a control's viewport).
inline void ClicEn(QWidget* w, QPoint p) {
  raton::Enviar(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
  raton::Enviar(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

// A double click at a point of a widget. When the first click hides the widget (it opened
// another page) the second press lands elsewhere, so it is not sent.
inline void DobleClicEn(QWidget* w, QPoint p) {
  QPointer<QWidget> vivo(w);
  ClicEn(w, p);
  if (!vivo || !raton::Visible(vivo)) return;
  raton::Enviar(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
  raton::Enviar(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton);
  raton::Enviar(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

// Where row `fila` of a list is on its viewport, scrolled into view.
inline std::optional<QPoint> PuntoDeFila(QListWidget* l, int fila) {
  if (!raton::Mostrado(l)) return std::nullopt;
  if (fila < 0 || fila >= l->count()) {
    ADD_FAILURE() << l->objectName().toStdString() << " has no row " << fila << " (" << l->count() << " rows)";
    return std::nullopt;
  }
  l->scrollToItem(l->item(fila));
  const QPoint p = raton::DentroDe(l->viewport(), l->visualItemRect(l->item(fila)));
  if (p.x() < 0) {
    ADD_FAILURE() << l->objectName().toStdString() << " does not show row " << fila;
    return std::nullopt;
  }
  return p;
}

// Where cell (`col`, `fila`) of a grid is on its viewport, its row scrolled into view.
inline std::optional<QPoint> PuntoDeFila(platform::StringGrid* g, int fila, int col = 0) {
  if (!raton::Mostrado(g)) return std::nullopt;
  if (fila < 0 || fila >= g->rowCount() || col < 0 || col >= g->colCount()) {
    ADD_FAILURE() << g->objectName().toStdString() << " has no cell (" << col << ", " << fila << ")";
    return std::nullopt;
  }
  const QRect celda = g->cellRect(col, fila);
  if (fila >= g->fixedRows() && (celda.isEmpty() || !g->viewport()->rect().contains(celda))) g->setTopRow(fila);
  const QPoint p = raton::DentroDe(g->viewport(), g->cellRect(col, fila));
  if (p.x() < 0) {
    ADD_FAILURE() << g->objectName().toStdString() << " does not show row " << fila;
    return std::nullopt;
  }
  return p;
}

// Where a node of a tree is on its viewport, scrolled into view. A node under a collapsed
// parent is not on show, and fails: the pupil opens the parent first.
inline std::optional<QPoint> PuntoDeNodo(QTreeWidget* t, QTreeWidgetItem* n) {
  if (!raton::Mostrado(t)) return std::nullopt;
  if (!n) {
    ADD_FAILURE() << t->objectName().toStdString() << ": no such node";
    return std::nullopt;
  }
  for (QTreeWidgetItem* p = n->parent(); p; p = p->parent())
    if (!p->isExpanded()) {
      ADD_FAILURE() << t->objectName().toStdString() << ": node \"" << n->text(0).toStdString()
                    << "\" is under a collapsed node";
      return std::nullopt;
    }
  t->scrollToItem(n);
  const QPoint p = raton::DentroDe(t->viewport(), t->visualItemRect(n));
  if (p.x() < 0) {
    ADD_FAILURE() << t->objectName().toStdString() << " does not show node \"" << n->text(0).toStdString() << '"';
    return std::nullopt;
  }
  return p;
}

inline void ClicFila(QListWidget* l, int fila) {
  if (const auto p = PuntoDeFila(l, fila)) ClicEn(l->viewport(), *p);
}
inline void DobleClicFila(QListWidget* l, int fila) {
  if (const auto p = PuntoDeFila(l, fila)) DobleClicEn(l->viewport(), *p);
}
inline void ClicFila(platform::StringGrid* g, int fila, int col = 0) {
  if (const auto p = PuntoDeFila(g, fila, col)) ClicEn(g->viewport(), *p);
}
inline void DobleClicFila(platform::StringGrid* g, int fila, int col = 0) {
  if (const auto p = PuntoDeFila(g, fila, col)) DobleClicEn(g->viewport(), *p);
}
// The node at pre-order position `absoluto` (collapsed children counted).
inline void ClicNodo(platform::TreeView* t, int absoluto) {
  if (const auto p = PuntoDeNodo(t, t->nodeAt(absoluto))) ClicEn(t->viewport(), *p);
}
inline void DobleClicNodo(platform::TreeView* t, int absoluto) {
  if (const auto p = PuntoDeNodo(t, t->nodeAt(absoluto))) DobleClicEn(t->viewport(), *p);
}

// A click on the tick box of row `fila` of a check list (ClicFila clicks its text).
inline void ClicCasilla(platform::CheckListBox* l, int fila) {
  if (const auto p = PuntoDeFila(l, fila)) ClicEn(l->viewport(), QPoint(platform::CheckListBox::kAnchoCasilla / 2, p->y()));
}

// A click on the empty part of a list, below its last row.
inline void ClicBajoLasFilas(QListWidget* l) {
  if (!raton::Mostrado(l)) return;
  const int bajo = l->count() ? l->visualItemRect(l->item(l->count() - 1)).bottom() + 2 : 2;
  if (bajo >= l->viewport()->height()) {
    ADD_FAILURE() << l->objectName().toStdString() << " has no room below its rows";
    return;
  }
  ClicEn(l->viewport(), QPoint(qMin(20, l->viewport()->width() / 2), bajo));
}

// A click at the place where row `fila` of a list shows, given to whatever the window
// shows there (a panel laid over the list takes it).
inline void ClicSobreFila(QListWidget* l, int fila) {
  const auto p = PuntoDeFila(l, fila);
  if (!p) return;
  QWidget* ventana = l->window();
  const QPoint enVentana = l->viewport()->mapTo(ventana, *p);
  QWidget* w = ventana->childAt(enVentana);
  if (!w) {
    ADD_FAILURE() << "nothing at the place of row " << fila << " of " << l->objectName().toStdString();
    return;
  }
  ClicEn(w, w->mapFrom(ventana, enVentana));
}
