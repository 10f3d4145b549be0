#pragma once
// How the controls count clicks: a click is a left-button release (over the
// control, where the control checks it), except the release that ends a double click.

#include <QMouseEvent>

namespace platform {

class ContadorClic {
 public:
  // A double click came: its closing release is not a click.
  void dobleClic() { trasDoble_ = true; }
  // Called on every release; true when the release makes a click.
  bool soltar(const QMouseEvent* e, bool dentro = true) {
    if (trasDoble_) {
      trasDoble_ = false;
      return false;
    }
    return e->button() == Qt::LeftButton && dentro;
  }

 private:
  bool trasDoble_ = false;
};

}  // namespace platform
