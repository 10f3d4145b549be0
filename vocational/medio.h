#pragma once
// The intermediate-level vocational training window.

#include "platform/formbase.h"

namespace platform {
class Timer;
}  // namespace platform

class TForm3 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm3();
  void FormCreate() override;

  // The opening flight's timer, which the shell's entry turns on or off.
  platform::Timer* heli = nullptr;

 private:
  void crearComponentes();
};

extern TForm3* Form3;
