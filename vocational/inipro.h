#pragma once
// The initial and basic vocational training window.

#include "platform/formbase.h"

class QPushButton;

namespace platform {
class ListBox;
}  // namespace platform

class TFIniPro : public platform::FormBase {
  Q_OBJECT
 public:
  TFIniPro();
  void FormCreate() override;

  // Components the shell's entry opens the window with.
  platform::ListBox* ListSelFp = nullptr;
  QPushButton* BotLug = nullptr;
  QPushButton* BotRetrocederFP = nullptr;

 private:
  void crearComponentes();
};

extern TFIniPro* FIniPro;
