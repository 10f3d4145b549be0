/*
 * Other units reach the splash's cover, labels and progress bar through the global Bienvenida
 * pointer; setColor takes a TColor value for the client background.
 */
#pragma once
// The splash window shown while the windows are created.

#include "platform/formbase.h"

class QLabel;
class QProgressBar;

class TBienvenida : public platform::FormBase {
  Q_OBJECT
 public:
  TBienvenida();
  void FormCreate() override;
  void setColor(unsigned int tcolor);

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label22 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

 private:
  void crearComponentes();
};

extern TBienvenida* Bienvenida;
