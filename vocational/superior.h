#pragma once
// The higher-level vocational training window.

#include "platform/formbase.h"

namespace platform {
class Label;
class Panel;
}  // namespace platform

class TForm8 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm8();
  void FormCreate() override;

  // Components the shell's entry opens the window with.
  platform::Label* LabelFP1 = nullptr;
  platform::Panel* PanelFP = nullptr;

 private:
  void crearComponentes();
};

extern TForm8* Form8;
