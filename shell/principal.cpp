#include "shell/principal.h"

#include <QTimer>

#include "data/enlace.h"
#include "shell/aviso.h"
#include "shell/bienvenidaU.h"

Tform0* form0 = nullptr;

Tform0::Tform0() {
  setObjectName(QStringLiteral("form0"));
  crearComponentes();
  // The window sees Esc before its controls.
  setKeyPreview(true);
}

void Tform0::crearComponentes() {}

void Tform0::FormCreate() { AjustesDeVentana(this); }

void Tform0::FormShow() {
  const bool primera = !mostrada_;
  mostrada_ = true;
  if (!primera) return;
  // A data file that a window could not read while the splash was up ends the program
  // here, at the first showing only.
  if (ErrorArranque) QTimer::singleShot(0, this, [this] { close(); });
  if (Bienvenida) Bienvenida->close();
}

// Esc closes the window, which asks the quit question.
bool Tform0::FormKeyDown(int key, Qt::KeyboardModifiers) {
  if (key != Qt::Key_Escape) return false;
  close();
  return true;
}

// Closing the main menu ends the program only when the quit question is answered yes.
bool Tform0::FormCloseQuery() { return ConfirmarSalida(); }
